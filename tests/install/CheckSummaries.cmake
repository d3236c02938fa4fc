cmake_minimum_required(VERSION 3.25)

# The game's one-line summary is the same wherever a list shows it: the
# package's short description, the man page's NAME (what apropos shows)
# and the metainfo's English summary, which begins with a capital.
file(READ ${CONTROL} control)
if(NOT control MATCHES "\nDescription: ([^\n]+)")
    message(FATAL_ERROR "${CONTROL} has no Description")
endif()
set(package "${CMAKE_MATCH_1}")

file(READ ${MANPAGE} manpage)
if(NOT manpage MATCHES "\n\\.SH NAME\ntarvok \\\\- ([^\n]+)")
    message(FATAL_ERROR "${MANPAGE} has no NAME line")
endif()
set(name "${CMAKE_MATCH_1}")

file(READ ${METAINFO} metainfo)
if(NOT metainfo MATCHES "<summary>([^<]+)</summary>")
    message(FATAL_ERROR "${METAINFO} has no English summary")
endif()
string(SUBSTRING "${CMAKE_MATCH_1}" 0 1 first)
string(SUBSTRING "${CMAKE_MATCH_1}" 1 -1 rest)
string(TOLOWER "${first}" first)
set(summary "${first}${rest}")

if(NOT package STREQUAL summary OR NOT name STREQUAL summary)
    message(FATAL_ERROR "the summaries differ:\n  package: ${package}\n  man page: ${name}\n"
        "  metainfo: ${summary}")
endif()
