cmake_minimum_required(VERSION 3.25)

# `make monkey SEED=… EVENTS=…` plays the session asked for: the monkey is
# given that seed and that count. Read from make's dry run.
unset(ENV{MAKEFLAGS})
unset(ENV{MFLAGS})
execute_process(COMMAND ${MAKE} --dry-run --no-print-directory -C ${SOURCE_DIR} monkey
        BUILD=${BUILD_DIR} SEED=4711 EVENTS=23
    OUTPUT_VARIABLE commands ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "make --dry-run monkey failed: ${errors}")
endif()
if(NOT commands MATCHES "${BUILD_DIR}/tests/window/test_monkey [^\n]*--seed=4711 --events=23\n")
    message(FATAL_ERROR "make monkey SEED=4711 EVENTS=23 does not play that session:\n${commands}")
endif()
