cmake_minimum_required(VERSION 3.25)

# Installs the build into an empty DESTDIR under PREFIX and fails unless
# exactly the EXPECTED files (relative to PREFIX) arrive, with PROGRAM an
# executable. EXPECTED is joined with "|".
string(REPLACE "|" ";" EXPECTED "${EXPECTED}")
file(REMOVE_RECURSE ${DESTDIR})
set(ENV{DESTDIR} ${DESTDIR})
execute_process(
    COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
    RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

file(GLOB_RECURSE found RELATIVE ${DESTDIR}${PREFIX} LIST_DIRECTORIES false ${DESTDIR}/*)
list(SORT found)
list(SORT EXPECTED)
if(NOT found STREQUAL EXPECTED)
    string(REPLACE ";" "\n  " found "${found}")
    string(REPLACE ";" "\n  " EXPECTED "${EXPECTED}")
    message(FATAL_ERROR "installed:\n  ${found}\nexpected:\n  ${EXPECTED}")
endif()

execute_process(COMMAND test -x ${DESTDIR}${PREFIX}/${PROGRAM} RESULT_VARIABLE notExecutable)
file(READ ${DESTDIR}${PREFIX}/${PROGRAM} magic LIMIT 4 HEX)
if(notExecutable OR NOT magic STREQUAL "7f454c46")
    message(FATAL_ERROR "${PROGRAM} is not an executable program")
endif()
