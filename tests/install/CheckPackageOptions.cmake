cmake_minimum_required(VERSION 3.25)

# The package as configured by ConfigureAsThePackage.cmake in BUILD_DIR:
# the game goes where Debian keeps games, a newer compiler's new warning
# fails no package build, and the benchmarks are no part of it.
include(${CMAKE_CURRENT_LIST_DIR}/PackageCodemodel.cmake)

set(found_program FALSE)
string(JSON targets LENGTH "${codemodel}" targets)
math(EXPR last "${targets} - 1")
foreach(i RANGE ${last})
    string(JSON name GET "${codemodel}" targets ${i} name)
    string(JSON file GET "${codemodel}" targets ${i} jsonFile)
    file(READ ${codemodel_dir}/${file} target)
    if(target MATCHES "\"fragment\" : \"-Werror\"")
        message(FATAL_ERROR "the package compiles ${name} with -Werror")
    endif()
    if(name STREQUAL "tarvok")
        set(found_program TRUE)
        string(JSON prefix GET "${target}" install prefix path)
        string(JSON destination GET "${target}" install destinations 0 path)
        if(NOT "${prefix}/${destination}" STREQUAL "/usr/games")
            message(FATAL_ERROR "the package installs the game into ${prefix}/${destination}, "
                "not /usr/games")
        endif()
    endif()
endforeach()
if(NOT found_program)
    message(FATAL_ERROR "the package builds no program tarvok")
endif()

string(JSON directories LENGTH "${codemodel}" directories)
math(EXPR last "${directories} - 1")
foreach(i RANGE ${last})
    string(JSON source GET "${codemodel}" directories ${i} source)
    if(source MATCHES "^bench(/|$)")
        message(FATAL_ERROR "the package builds the benchmarks (${source})")
    endif()
endforeach()
