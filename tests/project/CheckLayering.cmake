# Fails when a folder includes from one it may not use. Run with
#   -D SOURCE_DIR=<the tree> -D QT_INCLUDE_DIR=<the folder that holds QtCore/...>
# Each folder names the folders of the tree it may include from (as
# "prefix/Header.h", the prefix its library's include root gives it) and
# the Qt modules it may use; a header of its own folder it includes by its
# bare name. A Qt header is known by the module folder that holds it.

# folder | the prefixes it may include | the Qt modules it may use
cmake_minimum_required(VERSION 3.25)

set(rules
    "game|game|"
    "ui/board|game board|"
    "ui/paint|game board paint|QtCore QtGui"
    "ui/words|game words|QtCore"
    "ui/rules|rules|QtCore QtGui QtWidgets"
    "platform|game platform|QtCore QtGui QtWidgets"
    "ui/window|game board paint words rules platform window|QtCore QtGui QtWidgets"
    "app|game board paint words rules platform window app|QtCore QtGui QtWidgets QtSvg"
    "tests/game|game tests|"
    "tests/board|game board tests|"
)
set(qt_modules QtCore QtGui QtWidgets QtSvg QtTest QtDBus)

# The module of a Qt header such as <QWidget>, <QtWidgets/QWidget>,
# <qpa/...> or <private/...> (Gui's); empty for a header that is not Qt's.
function(qt_module_of header out)
    set(module "")
    if(header MATCHES "^(Qt[A-Za-z]+)/")
        set(module ${CMAKE_MATCH_1})
    elseif(header MATCHES "^(qpa|private)/")
        set(module QtGui)
    elseif(header MATCHES "^(Q[A-Za-z]+|q[a-z_]+\\.h)$")
        # A header of a module this check does not know, or of any module
        # where Qt is not there to look in.
        set(module Qt)
        foreach(candidate IN LISTS qt_modules)
            if(QT_INCLUDE_DIR AND EXISTS ${QT_INCLUDE_DIR}/${candidate}/${header})
                set(module ${candidate})
                break()
            endif()
        endforeach()
    endif()
    set(${out} ${module} PARENT_SCOPE)
endfunction()

set(faults "")
foreach(rule IN LISTS rules)
    string(REPLACE "|" ";" parts "${rule}")
    list(GET parts 0 folder)
    list(GET parts 1 prefixes)
    list(GET parts 2 modules)
    string(REPLACE " " ";" prefixes "${prefixes}")
    string(REPLACE " " ";" modules "${modules}")
    file(GLOB sources ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
    if(NOT sources)
        list(APPEND faults "${folder}: no sources: the rules name a folder that is gone")
    endif()
    foreach(source IN LISTS sources)
        file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include")
        file(RELATIVE_PATH where ${SOURCE_DIR} ${source})
        foreach(line IN LISTS includes)
            if(line MATCHES "\"([^\"]+)\"")
                set(header ${CMAKE_MATCH_1})
                if(header MATCHES "^moc_")
                    continue() # the source's own moc code
                endif()
                if(NOT header MATCHES "/")
                    if(NOT EXISTS ${SOURCE_DIR}/${folder}/${header})
                        list(APPEND faults "${where}: \"${header}\" is not of its own folder")
                    endif()
                    continue()
                endif()
                string(REGEX MATCH "^[^/]+" prefix ${header})
                if(NOT prefix IN_LIST prefixes)
                    list(APPEND faults "${where}: \"${header}\" is from a folder it may not use")
                endif()
            elseif(line MATCHES "<([^>]+)>")
                qt_module_of(${CMAKE_MATCH_1} module)
                if(module STREQUAL "Qt" AND modules)
                    continue()
                endif()
                if(module AND NOT module IN_LIST modules)
                    list(APPEND faults "${where}: <${CMAKE_MATCH_1}> is of ${module}, which it may not use")
                endif()
            endif()
        endforeach()
    endforeach()
endforeach()

if(faults)
    string(REPLACE ";" "\n  " faults "${faults}")
    message(FATAL_ERROR "Includes across the layers:\n  ${faults}")
endif()
message(STATUS "Every folder includes only from the folders and Qt modules it may use")
