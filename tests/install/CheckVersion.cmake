cmake_minimum_required(VERSION 3.25)

# The version is set once, in project(); the Debian changelog and the
# metainfo's release must name the same version, on the same day, and the
# man page as built (dated by the release) too.
file(STRINGS ${CHANGELOG} changelog)
list(GET changelog 0 heading)
if(NOT heading MATCHES "^tarvok \\(([^)]+)\\)")
    message(FATAL_ERROR "no version in the changelog's first line: ${heading}")
endif()
set(changelogVersion ${CMAKE_MATCH_1})

# The first trailer line: " -- Name <mail>  Sun, 13 Dec 2026 22:00:00 +0000"
list(FILTER changelog INCLUDE REGEX "^ -- ")
list(GET changelog 0 trailer)
if(NOT trailer MATCHES ", ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ")
    message(FATAL_ERROR "no date in the changelog's trailer: ${trailer}")
endif()
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months ${CMAKE_MATCH_2} month)
math(EXPR month "${month} + 1")
set(day ${CMAKE_MATCH_1})
string(LENGTH ${day} dayLength)
string(LENGTH ${month} monthLength)
if(dayLength EQUAL 1)
    set(day 0${day})
endif()
if(monthLength EQUAL 1)
    set(month 0${month})
endif()
set(changelogDate ${CMAKE_MATCH_3}-${month}-${day})

file(READ ${METAINFO} metainfo)
if(NOT metainfo MATCHES "<release version=\"([^\"]+)\" date=\"([^\"]+)\"")
    message(FATAL_ERROR "no release in the metainfo")
endif()
set(releaseVersion ${CMAKE_MATCH_1})
set(releaseDate ${CMAKE_MATCH_2})

file(STRINGS ${MANPAGE} heading REGEX "^\\.TH ")
if(NOT heading MATCHES "^\\.TH [A-Z]+ [0-9] \"([^\"]+)\" \"Tarvok ([^\"]+)\"")
    message(FATAL_ERROR "no date and version in the man page's heading: ${heading}")
endif()
set(manDate ${CMAKE_MATCH_1})
set(manVersion ${CMAKE_MATCH_2})

if(NOT changelogVersion STREQUAL VERSION OR NOT releaseVersion STREQUAL VERSION
   OR NOT releaseDate STREQUAL changelogDate OR NOT manVersion STREQUAL VERSION
   OR NOT manDate STREQUAL releaseDate)
    message(FATAL_ERROR "project ${VERSION}; debian/changelog ${changelogVersion} of "
        "${changelogDate}; metainfo release ${releaseVersion} of ${releaseDate}; "
        "man page ${manVersion} of ${manDate}")
endif()
