# Every target but the libraries below the windows (tmox_qt_base, further down) links the same
# Qt modules, so that all of them compile with the same definitions and share one precompiled
# header, built once: a clean build stays short on a two-core machine. The test programs share
# one of their own, this one's with the test framework over it (tests/CMakeLists.txt).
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
target_precompile_headers(tmox_pch_object PRIVATE [["tmox_pch_ventanas.h"]])
# Nothing of theirs goes through moc: the code generator's step and its empty translation unit,
# which loads the whole header, are left out.
set_target_properties(tmox_pch_object PROPERTIES AUTOMOC OFF)

function(tmox_use_pch target)
    get_target_property(tipo ${target} TYPE)
    set(pruebas "${CMAKE_SOURCE_DIR}/tests")
    cmake_path(IS_PREFIX pruebas "${CMAKE_CURRENT_SOURCE_DIR}" NORMALIZE deLasPruebas)
    if(tipo STREQUAL "EXECUTABLE" AND deLasPruebas)
        # Decided when the folder's list file ends, once the program's links are known.
        cmake_language(EVAL CODE "cmake_language(DEFER CALL tmox_pch_de_ayudante \"${target}\")")
    else()
        target_precompile_headers(${target} REUSE_FROM tmox_pch_object)
    endif()
    tmox_moc_si_hace_falta(${target})
endfunction()

# The helper programs of the tests over the test support (captures, the other workstations of
# concurrency tests) are compiled as the test programs are: their own code at the tests' level
# (tmox_nivel_pruebas, tests/CMakeLists.txt) over the tests' header, the libraries they drive
# optimised. That header holds the test framework's definitions, which the support brings.
function(tmox_pch_de_ayudante target)
    get_target_property(enlaces ${target} LINK_LIBRARIES)
    if(tmox_test_support IN_LIST enlaces)
        target_precompile_headers(${target} REUSE_FROM tmox_pch_pruebas_object)
        target_compile_options(${target} PRIVATE ${tmox_nivel_pruebas})
    else()
        target_precompile_headers(${target} REUSE_FROM tmox_pch_object)
    endif()
endfunction()

# Qt's code generator runs on a target only when one of the files it would look at (the sources
# and the header of each source's name) declares something of Qt's object model: otherwise it
# writes a translation unit with nothing in it, which still loads the whole precompiled header.
# Looked at when the folder's list file ends, once every source is known.
function(tmox_moc_si_hace_falta target)
    cmake_language(EVAL CODE "cmake_language(DEFER CALL tmox_reviso_moc \"${target}\")")
endfunction()

function(tmox_reviso_moc target)
    get_target_property(fuentes ${target} SOURCES)
    get_target_property(carpeta ${target} SOURCE_DIR)
    foreach(fuente IN LISTS fuentes)
        cmake_path(ABSOLUTE_PATH fuente BASE_DIRECTORY ${carpeta} NORMALIZE OUTPUT_VARIABLE ruta)
        set(candidatas ${ruta})
        if(ruta MATCHES "\\.cpp$")
            string(REGEX REPLACE "\\.cpp$" ".h" cabecera "${ruta}")
            list(APPEND candidatas ${cabecera})
        endif()
        foreach(candidata IN LISTS candidatas)
            if(EXISTS ${candidata})
                file(STRINGS ${candidata} objetos REGEX "Q_(OBJECT|GADGET|NAMESPACE|PLUGIN_METADATA)"
                     LIMIT_COUNT 1)
                if(objetos)
                    return()
                endif()
            endif()
        endforeach()
    endforeach()
    set_target_properties(${target} PROPERTIES AUTOMOC OFF)
endfunction()

# The libraries below the window folders (the platform's routines, database, records, common)
# link Qt Core and Qt Sql alone, so that no window module can reach them
# (cmake/EnlacesSinVentanas.cmake): they share a precompiled header of their own, compiled
# with those two modules only, of the same header and named as an include in the same way.
add_library(tmox_qt_base INTERFACE)
target_link_libraries(tmox_qt_base INTERFACE Qt6::Core Qt6::Sql)
target_include_directories(tmox_qt_base INTERFACE ${CMAKE_SOURCE_DIR}/cmake)
add_library(tmox_pch_base_object OBJECT ${CMAKE_SOURCE_DIR}/cmake/pch.cpp)
target_link_libraries(tmox_pch_base_object PUBLIC tmox_qt_base)
target_precompile_headers(tmox_pch_base_object PRIVATE [["tmox_pch.h"]])
set_target_properties(tmox_pch_base_object PROPERTIES AUTOMOC OFF)

# The sources of a target of many files compile in batches, each batch as one translation
# unit: the Qt and test headers are read, and their inline code compiled, once a batch instead
# of once a file. Batches stay small, so that a change to one file recompiles few others and
# two cores still have batches to share. Names a file keeps to itself (an unnamed namespace,
# a static function) must then differ between the files of one target.
# The batches are our own rather than CMake's unity build, whose batch files (before CMake 4.0)
# name their sources by absolute paths: ours name them relative to the checkout, so that ccache
# hands one checkout's batches to any other, CI's clean clone included. A target leaves the
# batches with the property TMOX_LOTES OFF, a source with SKIP_UNITY_BUILD_INCLUSION; sources
# with the same TMOX_LOTE property are batched apart from the rest.
# Sizes by measurement: a library's routines in batches of sixteen compile in about a tenth
# less CPU than in batches of eight (the inline code of the headers they share is compiled once
# instead of twice); its windows (tmox_es_ventana) stay in batches of eight, so that a window
# touched recompiles in seconds. The test programs' sources are mostly the test framework's
# templates and the assertions over them, instantiated again in every translation unit: in
# batches of sixteen a test program compiles in a fifth less CPU than in batches of eight.
set(TMOX_UNITY_BATCH_RUTINAS 16 CACHE STRING
    "Sources of a library's routines compiled together in one translation unit")
set(TMOX_UNITY_BATCH_VENTANAS 8 CACHE STRING
    "Window sources of a library compiled together in one translation unit")
set(TMOX_UNITY_BATCH_PRUEBAS 16 CACHE STRING
    "Sources of a test program compiled together in one translation unit")

# The windows' own code (the sources named FRM...) waits on the user and on the database, never
# the other way round: in the development build it is optimised at -O1, which compiles in
# markedly less time than -O2, while the routines beside it, which the benchmarks and the tests
# measure, keep -O2. Windows are therefore batched apart from the other sources of their library.
# A Release build optimises everything alike. GCC takes the -O2 precompiled header under -O1.
set(tmox_nivel_ventanas $<$<CONFIG:RelWithDebInfo>:-O1>)
function(tmox_es_ventana target fuente salida)
    get_target_property(deCarpeta ${target} TMOX_CARPETA_CON_VENTANAS)
    cmake_path(GET fuente FILENAME nombre)
    if(deCarpeta AND nombre MATCHES "^FRM.*\\.cpp$")
        set(${salida} TRUE PARENT_SCOPE)
    else()
        set(${salida} FALSE PARENT_SCOPE)
    endif()
endfunction()
function(tmox_use_unity target)
    set_target_properties(${target} PROPERTIES TMOX_LOTES ON)
    # Written when the folder's list file ends, once every source and property is known.
    cmake_language(EVAL CODE "cmake_language(DEFER CALL tmox_escribo_lotes \"${target}\")")
endfunction()

function(tmox_escribo_lotes target)
    get_target_property(lotes ${target} TMOX_LOTES)
    if(NOT lotes)
        return()
    endif()
    get_target_property(fuentes ${target} SOURCES)
    list(REMOVE_DUPLICATES fuentes)
    # A source that another target of the folder compiles too stays out of the batches: what
    # keeps it from compiling on its own is a property of the file, which both targets share.
    get_directory_property(vecinos BUILDSYSTEM_TARGETS)
    set(compartidas "")
    foreach(vecino IN LISTS vecinos)
        if(NOT vecino STREQUAL target)
            get_target_property(suyas ${vecino} SOURCES)
            if(suyas)
                list(APPEND compartidas ${suyas})
            endif()
        endif()
    endforeach()
    get_target_property(carpeta ${target} SOURCE_DIR)
    # Sources with a TMOX_LOTE property of their own are batched with those of the same value
    # alone, after the others: files whose names would meet those of the rest of the target
    # still share the cost of the headers among themselves.
    # A window's group is its TMOX_LOTE, if any, marked as the windows' (tmox_nivel_ventanas).
    set(grupos "")
    set(enGrupo_ "")
    foreach(fuente IN LISTS fuentes)
        tmox_grupo_de_lote(${target} ${fuente} grupo)
        if(NOT grupo IN_LIST grupos)
            list(APPEND grupos "${grupo}")
        endif()
        list(APPEND enGrupo_${grupo} ${fuente})
    endforeach()
    set(ordenadas ${enGrupo_})
    foreach(grupo IN LISTS grupos)
        if(grupo)
            list(APPEND ordenadas ${enGrupo_${grupo}})
        endif()
    endforeach()
    get_target_property(tamano ${target} TMOX_TAMANO_LOTE)
    if(NOT tamano)
        set(tamano ${TMOX_UNITY_BATCH_PRUEBAS})
    endif()
    set(texto "")
    set(enLote 0)
    set(numero 0)
    set(archivos "")
    set(grupoDelLote "")
    foreach(fuente IN LISTS ordenadas)
        if(NOT fuente MATCHES "\\.cpp$")
            continue()
        endif()
        get_source_file_property(aparte ${fuente} SKIP_UNITY_BUILD_INCLUSION)
        if(aparte OR fuente IN_LIST compartidas)
            tmox_es_ventana(${target} ${fuente} ventana)
            if(ventana)
                set_property(SOURCE ${fuente} APPEND PROPERTY COMPILE_OPTIONS ${tmox_nivel_ventanas})
            endif()
            continue()
        endif()
        cmake_path(ABSOLUTE_PATH fuente BASE_DIRECTORY ${carpeta} NORMALIZE
                   OUTPUT_VARIABLE ruta)
        cmake_path(IS_PREFIX CMAKE_SOURCE_DIR ${ruta} NORMALIZE adentro)
        if(NOT adentro)
            continue()
        endif()
        tmox_grupo_de_lote(${target} ${fuente} grupo)
        if(enLote GREATER 0 AND NOT grupo STREQUAL grupoDelLote)
            tmox_lote(${target} ${numero} "${texto}" "${grupoDelLote}" archivos)
            math(EXPR numero "${numero} + 1")
            set(texto "")
            set(enLote 0)
        endif()
        set(grupoDelLote "${grupo}")
        file(RELATIVE_PATH relativa ${CMAKE_SOURCE_DIR} ${ruta})
        string(APPEND texto "#include \"${relativa}\"\n")
        set_source_files_properties(${fuente} PROPERTIES HEADER_FILE_ONLY ON)
        math(EXPR enLote "${enLote} + 1")
        if(grupo MATCHES "\\+ventanas$")
            set(limite ${TMOX_UNITY_BATCH_VENTANAS})
        else()
            set(limite ${tamano})
        endif()
        if(enLote EQUAL limite)
            tmox_lote(${target} ${numero} "${texto}" "${grupoDelLote}" archivos)
            math(EXPR numero "${numero} + 1")
            set(texto "")
            set(enLote 0)
        endif()
    endforeach()
    if(enLote GREATER 0)
        tmox_lote(${target} ${numero} "${texto}" "${grupoDelLote}" archivos)
    endif()
    target_sources(${target} PRIVATE ${archivos})
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
endfunction()

# The batch group of a source: its TMOX_LOTE, followed by "+ventanas" for a window.
function(tmox_grupo_de_lote target fuente salida)
    get_source_file_property(grupo ${fuente} TMOX_LOTE)
    if(NOT grupo)
        set(grupo "")
    endif()
    tmox_es_ventana(${target} ${fuente} ventana)
    if(ventana)
        string(APPEND grupo "+ventanas")
    endif()
    set(${salida} "${grupo}" PARENT_SCOPE)
endfunction()

# One batch file, rewritten only when its list of sources changes.
function(tmox_lote target numero texto grupo salida)
    set(archivo ${CMAKE_CURRENT_BINARY_DIR}/lotes/${target}_${numero}.cpp)
    file(CONFIGURE OUTPUT ${archivo} CONTENT "/* generated: a batch of ${target} */\n${texto}")
    if(grupo MATCHES "\\+ventanas$")
        set_property(SOURCE ${archivo} APPEND PROPERTY COMPILE_OPTIONS ${tmox_nivel_ventanas})
    endif()
    set(${salida} ${${salida}} ${archivo} PARENT_SCOPE)
endfunction()

# tmox_library(name [SIN_VENTANAS] [CARPETAS ...] SOURCES ... DEPENDS ...): the library of one
# source folder, shared or static after TMOX_BIBLIOTECAS_COMPARTIDAS; SIN_VENTANAS for one below
# the window folders, which links Qt Core and Qt Sql alone. CARPETAS names the subfolders its
# files are grouped in by concern: their headers are included by name alone, as the folder's own.
function(tmox_library name)
    cmake_parse_arguments(ARG "SIN_VENTANAS" "" "CARPETAS;SOURCES;DEPENDS" ${ARGN})
    if(TMOX_BIBLIOTECAS_COMPARTIDAS)
        add_library(${name} SHARED ${ARG_SOURCES})
        # A library's calls to its own functions, the inline ones its vtables name included,
        # are bound when it is linked: otherwise the loader looks each one up at every start
        # (a third of the symbol relocations of the project's libraries). Nothing replaces one
        # of its functions from outside (-fno-semantic-interposition says as much to the
        # compiler); data, type information and the statics of inline functions stay shared.
        target_link_options(${name} PRIVATE LINKER:-Bsymbolic-functions)
    else()
        add_library(${name} STATIC ${ARG_SOURCES})
    endif()
    set_target_properties(${name} PROPERTIES TMOX_BIBLIOTECA ON)
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    foreach(carpeta IN LISTS ARG_CARPETAS)
        target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/${carpeta})
    endforeach()
    if(ARG_SIN_VENTANAS)
        target_link_libraries(${name} PUBLIC tmox_qt_base ${ARG_DEPENDS})
        target_precompile_headers(${name} REUSE_FROM tmox_pch_base_object)
        tmox_moc_si_hace_falta(${name})
    else()
        target_link_libraries(${name} PUBLIC tmox_qt ${ARG_DEPENDS})
        tmox_use_pch(${name})
        set_target_properties(${name} PROPERTIES TMOX_CARPETA_CON_VENTANAS ON)
    endif()
    set_target_properties(${name} PROPERTIES TMOX_TAMANO_LOTE ${TMOX_UNITY_BATCH_RUTINAS})
    tmox_use_unity(${name})
endfunction()

# tmox_programa(target bibliotecas...): links a program with the project's libraries it names
# (and those under them). A build whose libraries are static links them as usual. Where they are
# shared, the program is linked from their objects instead, as a release build links it: at every
# start the loader otherwise mapped up to the project's sixteen libraries and looked up their
# thousands of symbols, more than half again of a bare Qt window's loader work, and the program
# needs them all anyway. The test, helper and benchmark programs keep the shared libraries: a
# change to a library's source relinks that library and Tmox7 or Tmo7Tmo7, each a link of about a
# second. A library of the program's own folder (TMOX_BIBLIOTECA set on it) is taken alike.
# The libraries the program names come first in the order the loader looks every symbol up in,
# and Qt's are bound at once, each of their thousands of imports walked along that order: the C
# and C++ libraries and Qt's three window modules, which define nearly all of them, are named
# before the libraries that only later windows call (Qt Sql, Print Support, Xml, minizip), which
# the walk otherwise passed first. That took 3.2 of Tmox7's 70.7 million instructions to its
# main window off, and 2.3 of Tmo7Tmo7's 67.7.
function(tmox_programa target)
    # Named by their files: CMake places the modules themselves after the libraries that link
    # them, and the C library's link script would name the loader second.
    target_link_libraries(${target} PRIVATE -l:libc.so.6 stdc++ $<TARGET_LINKER_FILE:Qt6::Core>
                          $<TARGET_LINKER_FILE:Qt6::Gui> $<TARGET_LINKER_FILE:Qt6::Widgets>)
    if(NOT TMOX_BIBLIOTECAS_COMPARTIDAS)
        target_link_libraries(${target} PRIVATE ${ARGN})
        return()
    endif()
    # Walked when the whole project is configured, once every library's links are known.
    cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY \"${CMAKE_SOURCE_DIR}\" CALL \
        tmox_enlazo_objetos \"${target}\" ${ARGN})")
endfunction()

function(tmox_es_propia biblioteca salida)
    set(propia OFF)
    if(TARGET ${biblioteca})
        get_target_property(propia ${biblioteca} TMOX_BIBLIOTECA)
    endif()
    set(${salida} ${propia} PARENT_SCOPE)
endfunction()

function(tmox_enlazo_objetos target)
    set(pendientes ${ARGN})
    set(vistas "")
    while(pendientes)
        list(POP_FRONT pendientes biblioteca)
        if(biblioteca IN_LIST vistas)
            continue()
        endif()
        list(APPEND vistas ${biblioteca})
        tmox_es_propia(${biblioteca} propia)
        if(NOT propia)
            target_link_libraries(${target} PRIVATE ${biblioteca})
            continue()
        endif()
        # Its objects in place of its library file, and its include folders, definitions and
        # options: the only usage requirements a library of the project's gives.
        target_sources(${target} PRIVATE $<TARGET_OBJECTS:${biblioteca}>)
        foreach(uso INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS)
            set_property(TARGET ${target} APPEND PROPERTY ${uso}
                         $<TARGET_PROPERTY:${biblioteca},INTERFACE_${uso}>)
        endforeach()
        # Its links (tmox_enlaces_de, cmake/EnlacesSinVentanas.cmake) are walked in turn: a
        # library of the project's for its objects, a public link as it is, a private one for the
        # link alone, as the library's own file would have it.
        get_target_property(publicas ${biblioteca} INTERFACE_LINK_LIBRARIES)
        tmox_enlaces_de(${biblioteca} enlaces)
        foreach(enlace IN LISTS enlaces)
            tmox_es_propia(${enlace} esPropia)
            if(esPropia OR enlace IN_LIST publicas)
                list(APPEND pendientes ${enlace})
            else()
                list(APPEND pendientes "$<LINK_ONLY:${enlace}>")
            endif()
        endforeach()
    endwhile()
endfunction()

# tmox_ruta_construida(target constante objetivo): the constant `constante` of `target` names
# where the build wrote `objetivo` (a program or a module that is loaded or run when needed). It
# is written in one generated file, compiled on its own, so that the target's other objects read
# the same in every checkout and come from the compiler cache.
function(tmox_ruta_construida target constante objetivo)
    set(archivo ${CMAKE_CURRENT_BINARY_DIR}/${constante}.cpp)
    file(GENERATE OUTPUT ${archivo}
         CONTENT "/* generated */\nextern const char ${constante}[];\nconst char ${constante}[] = \"$<TARGET_FILE:${objetivo}>\";\n")
    target_sources(${target} PRIVATE ${archivo})
    set_source_files_properties(${archivo} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON
                                                      SKIP_PRECOMPILE_HEADERS ON)
endfunction()
