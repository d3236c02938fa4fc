cmake_minimum_required(VERSION 3.25)

# `make test` builds everything before it runs the tests: on a fresh clone
# there is nothing else to test. Read from make's dry run.
unset(ENV{MAKEFLAGS})
unset(ENV{MFLAGS})
execute_process(COMMAND ${MAKE} --dry-run --no-print-directory -C ${SOURCE_DIR} test
        BUILD=${BUILD_DIR}
    OUTPUT_VARIABLE commands ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "make --dry-run test failed: ${errors}")
endif()
string(FIND "${commands}" "cmake --build ${BUILD_DIR}" build)
string(FIND "${commands}" "ctest --test-dir ${BUILD_DIR}" test)
if(build EQUAL -1 OR test EQUAL -1 OR NOT build LESS test)
    message(FATAL_ERROR "make test does not build ${BUILD_DIR} before it tests:\n${commands}")
endif()
