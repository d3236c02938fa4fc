cmake_minimum_required(VERSION 3.25)

# `make run` builds the game alone: the tests and benchmarks are most of the
# build, and a first run would wait for all of them. Read from make's dry
# run, which prints the commands of the target and its prerequisites
# without running them.
# Not the flags of a make that runs the tests: a dry run of that one's own.
unset(ENV{MAKEFLAGS})
unset(ENV{MFLAGS})
execute_process(COMMAND ${MAKE} --dry-run -C ${SOURCE_DIR} run BUILD=${BUILD_DIR}
    OUTPUT_VARIABLE commands ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "make --dry-run run failed: ${errors}")
endif()
string(REGEX MATCHALL "[^\n]*cmake --build[^\n]*" builds "${commands}")
if(NOT builds)
    message(FATAL_ERROR "make run builds nothing:\n${commands}")
endif()
foreach(build IN LISTS builds)
    if(NOT build MATCHES "--target tarvok( |$)")
        message(FATAL_ERROR "make run builds more than the game: ${build}")
    endif()
endforeach()
