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
