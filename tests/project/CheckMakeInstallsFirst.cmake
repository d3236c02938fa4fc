cmake_minimum_required(VERSION 3.25)

# Each make target that builds or packages installs what is missing before
# its first build step: on a fresh machine nothing else would. Read from
# make's dry run, which runs the nested make of configure as well.
unset(ENV{MAKEFLAGS})
unset(ENV{MFLAGS})
# target, then the first command that needs the packages
set(targets
    "run|cmake -S"
    "test|cmake -S"
    "bench|cmake -S"
    "monkey|cmake -S"
    "test-sanitize|cmake -S"
    "fuzz|cmake -S"
    "check-sources|clang-format"
    "deb|dpkg-buildpackage")
set(failed "")
foreach(row IN LISTS targets)
    string(REPLACE "|" ";" row "${row}")
    list(GET row 0 target)
    list(GET row 1 needs)
    execute_process(COMMAND ${MAKE} --dry-run --no-print-directory -C ${SOURCE_DIR} ${target}
            BUILD=${BUILD_DIR} DISPLAY=:0
        OUTPUT_VARIABLE commands ERROR_VARIABLE errors RESULT_VARIABLE result)
    string(FIND "${commands}" "scripts/install-deps" install)
    string(FIND "${commands}" "${needs}" first)
    if(NOT result EQUAL 0 OR install EQUAL -1 OR first EQUAL -1 OR NOT install LESS first)
        string(APPEND failed "make ${target} does not install what is missing before "
            "\"${needs}\":\n${commands}${errors}\n")
    endif()
endforeach()
if(failed)
    message(FATAL_ERROR "${failed}")
endif()
