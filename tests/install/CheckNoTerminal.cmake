cmake_minimum_required(VERSION 3.25)

# The game is a window of its own: its launcher opens no terminal beside it
# (Terminal false, or left out, which means false).
file(READ ${DESKTOP} desktop)
if(desktop MATCHES "\nTerminal=([^\n]*)" AND NOT CMAKE_MATCH_1 STREQUAL "false")
    message(FATAL_ERROR "${DESKTOP} says Terminal=${CMAKE_MATCH_1}")
endif()
