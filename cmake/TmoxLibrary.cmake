# Every target links the same Qt modules, so that all of them compile with the same
# definitions and share one precompiled header, built once: a clean build stays short
# on a two-core machine.
add_library(tmox_qt INTERFACE)
target_link_libraries(tmox_qt INTERFACE Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Sql Qt6::Network
                      Qt6::PrintSupport Qt6::Charts Qt6::SerialPort)

add_library(tmox_pch_object OBJECT ${CMAKE_SOURCE_DIR}/cmake/pch.cpp)
target_link_libraries(tmox_pch_object PUBLIC tmox_qt)
target_precompile_headers(tmox_pch_object PRIVATE ${CMAKE_SOURCE_DIR}/cmake/tmox_pch.h)

function(tmox_use_pch target)
    target_precompile_headers(${target} REUSE_FROM tmox_pch_object)
endfunction()

# tmox_library(name SOURCES ... DEPENDS ...): the static library of one source folder.
function(tmox_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC tmox_qt ${ARG_DEPENDS})
    tmox_use_pch(${name})
endfunction()
