cmake_minimum_required(VERSION 3.25)

# The licences a software centre shows are the package's: the metainfo
# names in SPDX what debian/copyright names the Debian way, for the game
# and for the metainfo itself, and the man page says the game's.
file(READ ${COPYRIGHT} copyright)
if(NOT copyright MATCHES "Files: \\*\nCopyright: [^\n]*\nLicense: ([^\n]+)")
    message(FATAL_ERROR "${COPYRIGHT} names no licence for the game")
endif()
set(game ${CMAKE_MATCH_1})
if(NOT copyright MATCHES "Files: resources/[^\n]*metainfo.xml\nCopyright: [^\n]*\nLicense: ([^\n]+)")
    message(FATAL_ERROR "${COPYRIGHT} names no licence for the metainfo")
endif()
set(metadata ${CMAKE_MATCH_1})

# A licence a Files paragraph names without its text has it in a
# paragraph of its own, as the copyright format asks: the installed
# copyright file is where a user reads it.
string(REGEX MATCHALL "(^|\n)Files: [^\n]*\nCopyright: [^\n]*\nLicense: [^\n]+\n?[^\n]?"
    files_paragraphs "${copyright}")
foreach(paragraph IN LISTS files_paragraphs)
    if(NOT paragraph MATCHES "License: ([^\n]+)(\n ?)?$")
        continue()
    endif()
    set(licence ${CMAKE_MATCH_1})
    if(CMAKE_MATCH_2 STREQUAL "\n ")
        continue() # its text follows in the paragraph itself
    endif()
    string(REPLACE "+" "\\+" pattern "${licence}")
    string(REPLACE "." "\\." pattern "${pattern}")
    if(NOT copyright MATCHES "(^|\n\n)License: ${pattern}\n [^\n]+")
        message(FATAL_ERROR "${COPYRIGHT} names ${licence} and gives not its text")
    endif()
endforeach()
if(NOT files_paragraphs)
    message(FATAL_ERROR "${COPYRIGHT} has no Files paragraph")
endif()

# Debian's short names and SPDX's.
set(spdx_GPL-3+ GPL-3.0-or-later)
set(spdx_GPL-3 GPL-3.0-only)
set(spdx_CC0-1.0 CC0-1.0)

file(READ ${METAINFO} metainfo)
foreach(pair "project_license|${game}" "metadata_license|${metadata}")
    string(REPLACE "|" ";" pair "${pair}")
    list(GET pair 0 element)
    list(GET pair 1 debian)
    set(expected "${spdx_${debian}}")
    if(NOT metainfo MATCHES "<${element}>${expected}</${element}>")
        message(FATAL_ERROR "${METAINFO}: <${element}> is not ${expected}, as ${debian} in ${COPYRIGHT}")
    endif()
endforeach()

file(READ ${MANPAGE} manpage)
string(REPLACE "\\-" "-" manpage "${manpage}")
if(NOT manpage MATCHES "License ${spdx_${game}}\\.")
    message(FATAL_ERROR "${MANPAGE} does not say License ${spdx_${game}}")
endif()
