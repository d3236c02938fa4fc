# tarvok_include_root(target prefix): others include the target's headers
# as "prefix/Header.h", through an include root that holds the target's own
# folder and nothing else. A library so reaches only the folders of the
# libraries it links, and the compiler refuses the rest.
function(tarvok_include_root target prefix)
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${prefix} SYMBOLIC)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE ${root})
    else()
        target_include_directories(${target} PUBLIC ${root})
    endif()
endfunction()

