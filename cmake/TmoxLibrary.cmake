# Every target links the same Qt modules, so that all of them compile with the same
# definitions and share one precompiled header, built once: a clean build stays short
# on a two-core machine.
add_library(tmox_qt INTERFACE)
target_link_libraries(tmox_qt INTERFACE Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Sql Qt6::Network
                      Qt6::PrintSupport Qt6::Charts Qt6::SerialPort)

# The header is named as an include, not by its path, so that the precompiled header's own
# compilation reads the same in every checkout and ccache can hand one checkout's result to
# another (scripts/build). GCC does not write the same bytes twice for one header, so a
# checkout that compiled its own would miss the cache for every file that uses it.
target_include_directories(tmox_qt INTERFACE ${CMAKE_SOURCE_DIR}/cmake)
add_library(tmox_pch_object OBJECT ${CMAKE_SOURCE_DIR}/cmake/pch.cpp)
target_link_libraries(tmox_pch_object PUBLIC tmox_qt)
target_precompile_headers(tmox_pch_object PRIVATE [["tmox_pch.h"]])

function(tmox_use_pch target)
    target_precompile_headers(${target} REUSE_FROM tmox_pch_object)
endfunction()

# The sources of a target of many files compile in batches, each batch as one translation
# unit: the Qt and test headers are read, and their inline code compiled, once a batch instead
# of once a file. Batches stay small, so that a change to one file recompiles few others and
# two cores still have batches to share. Names a file keeps to itself (an unnamed namespace,
# a static function) must then differ between the files of one target.
# Before CMake 4.0 a batch names its files by their absolute paths, so ccache shares batches
# only between builds of one checkout; from 4.0 on they are named relative to the checkout.
set(TMOX_UNITY_BATCH 8 CACHE STRING "Sources compiled together in one translation unit")
function(tmox_use_unity target)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON
                          UNITY_BUILD_BATCH_SIZE ${TMOX_UNITY_BATCH} UNITY_BUILD_RELOCATABLE ON)
endfunction()

# tmox_library(name SOURCES ... DEPENDS ...): the static library of one source folder.
function(tmox_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC tmox_qt ${ARG_DEPENDS})
    tmox_use_pch(${name})
    tmox_use_unity(${name})
endfunction()
