cmake_minimum_required(VERSION 3.25)

# `make run` ends by starting the program the build made, where the build
# puts it. Read from make's dry run, as make_run_builds_the_game_alone does.
unset(ENV{MAKEFLAGS})
unset(ENV{MFLAGS})
execute_process(COMMAND ${MAKE} --dry-run --no-print-directory -C ${SOURCE_DIR} run BUILD=${BUILD_DIR}
    OUTPUT_VARIABLE commands ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "make --dry-run run failed: ${errors}")
endif()
string(STRIP "${commands}" commands)
string(REGEX MATCH "[^\n]*$" last "${commands}")
file(REAL_PATH "${last}" started BASE_DIRECTORY ${SOURCE_DIR})
file(REAL_PATH "${PROGRAM}" program)
if(NOT started STREQUAL program)
    message(FATAL_ERROR "make run ends with \"${last}\", not the game the build made: ${PROGRAM}")
endif()
