cmake_minimum_required(VERSION 3.25)

# A menu lists the game among the games and, where it sorts them further,
# among the board games; a software centre files it the same way.
file(READ ${DESKTOP} desktop)
if(NOT desktop MATCHES "\nCategories=([^\n]*)")
    message(FATAL_ERROR "${DESKTOP} names no categories")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL "Game;BoardGame;")
    message(FATAL_ERROR "${DESKTOP} lists the categories ${CMAKE_MATCH_1}, not Game;BoardGame;")
endif()

file(READ ${METAINFO} metainfo)
string(REGEX MATCHALL "<category>[^<]*</category>" filed "${metainfo}")
string(REGEX REPLACE "</?category>" "" filed "${filed}")
if(NOT filed STREQUAL "Game;BoardGame")
    message(FATAL_ERROR "${METAINFO} files the game under ${filed}, not Game and BoardGame")
endif()
