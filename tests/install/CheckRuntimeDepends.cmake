cmake_minimum_required(VERSION 3.25)

# The Qt plugins that the program loads only at run time are invisible to
# dpkg-shlibdeps, so the package has to name their packages by hand.
# PLUGINS (joined with "|") are paths below Qt's plugin folder; dpkg
# says which package holds each, and debian/control's binary package must
# name it in FIELD (Depends unless given).
if(NOT FIELD)
    set(FIELD Depends)
endif()
string(REPLACE "|" ";" PLUGINS "${PLUGINS}")
foreach(plugin IN LISTS PLUGINS)
    execute_process(COMMAND dpkg-query -S "*/qt6/plugins/${plugin}"
        OUTPUT_VARIABLE owner RESULT_VARIABLE result)
    if(NOT result EQUAL 0 OR NOT owner MATCHES "^([^:,]+)")
        message(FATAL_ERROR "no installed package holds the plugin ${plugin}")
    endif()
    set(package ${CMAKE_MATCH_1})
    execute_process(COMMAND ${GREP_DCTRL} -q -F Package -X tarvok -a -F ${FIELD}
            -e "(^|[[:space:],|])${package}($|[[:space:],(|:])" ${CONTROL}
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "debian/control: tarvok loads ${plugin} at run time, "
            "but its ${FIELD} do not name ${package}")
    endif()
endforeach()
