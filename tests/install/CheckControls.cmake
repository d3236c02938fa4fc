cmake_minimum_required(VERSION 3.25)

# The metainfo supports pointing and keyboard, and names no control it
# requires or recommends: either one plays the whole game.
file(READ ${METAINFO} metainfo)
if(NOT metainfo MATCHES "<supports>(.*)</supports>")
    message(FATAL_ERROR "${METAINFO} names no controls it supports")
endif()
set(supported "${CMAKE_MATCH_1}")
foreach(control pointing keyboard)
    if(NOT supported MATCHES "<control>${control}</control>")
        message(FATAL_ERROR "${METAINFO} does not say it supports ${control}")
    endif()
endforeach()
string(REGEX REPLACE "<supports>.*</supports>" "" elsewhere "${metainfo}")
if(elsewhere MATCHES "<control>([^<]*)</control>")
    message(FATAL_ERROR "${METAINFO} names the control ${CMAKE_MATCH_1} outside <supports>")
endif()
