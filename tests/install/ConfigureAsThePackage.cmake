cmake_minimum_required(VERSION 3.25)

# Configures the source into an empty BUILD_DIR as the Debian package
# build does: with the options debian/rules hands to dh_auto_configure, as
# make reads them, and those dh_auto_configure adds itself for CMake. CMake's
# file API then tells the other checks what that build would install and
# compile, without building it.
execute_process(
    COMMAND ${MAKE} --no-print-directory -n -f debian/rules override_dh_auto_configure
    WORKING_DIRECTORY ${SOURCE_DIR}
    OUTPUT_VARIABLE recipe RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT recipe MATCHES "dh_auto_configure -- (.*)")
    message(FATAL_ERROR "debian/rules hands dh_auto_configure no options:\n${recipe}")
endif()
string(REGEX MATCHALL "-D[^ \t\n\\\\]+" options "${CMAKE_MATCH_1}")

file(REMOVE_RECURSE ${BUILD_DIR})
file(WRITE ${BUILD_DIR}/.cmake/api/v1/query/codemodel-v2 "")
execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BUILD_DIR}
        -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_BUILD_TYPE=None ${options}
    OUTPUT_QUIET ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the package's configure fails:\n${errors}")
endif()
message(STATUS "configured as the package: ${options}")
