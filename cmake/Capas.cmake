# The folders of src/ stand in one order, each built on those before it: a file may include the
# headers of its own folder and of the folders before it, never of one after it. Headers are
# included by name alone, so a name must belong to one header of the whole tree: two headers of
# one name would let an include find either. Every folder must have its place in the order. Run
# by the build:
#
#   cmake -DFUENTES=<src folder> -DORDEN="platform;database;...;sales" -P cmake/Capas.cmake

cmake_minimum_required(VERSION 3.25)
cmake_path(ABSOLUTE_PATH FUENTES NORMALIZE)

set(faltas "")
file(GLOB carpetas LIST_DIRECTORIES true RELATIVE "${FUENTES}" "${FUENTES}/*")
foreach(carpeta IN LISTS carpetas)
    if(IS_DIRECTORY "${FUENTES}/${carpeta}" AND NOT carpeta IN_LIST ORDEN)
        string(APPEND faltas "\n  ${carpeta}: no tiene lugar en el orden")
    endif()
endforeach()

# The folder of every header, by its name.
file(GLOB_RECURSE cabeceras RELATIVE "${FUENTES}" "${FUENTES}/*.h")
foreach(relativa IN LISTS cabeceras)
    get_filename_component(nombre "${relativa}" NAME)
    string(REGEX REPLACE "/.*" "" carpeta "${relativa}")
    if(DEFINED carpeta_${nombre})
        string(APPEND faltas "\n  ${relativa} y ${ruta_${nombre}}: dos cabeceras con un nombre")
    else()
        set(carpeta_${nombre} "${carpeta}")
        set(ruta_${nombre} "${relativa}")
    endif()
endforeach()

set(lugar 0)
foreach(carpeta IN LISTS ORDEN)
    set(lugar_${carpeta} ${lugar})
    math(EXPR lugar "${lugar} + 1")
endforeach()

foreach(carpeta IN LISTS ORDEN)
    file(GLOB_RECURSE archivos RELATIVE "${FUENTES}" "${FUENTES}/${carpeta}/*.h"
         "${FUENTES}/${carpeta}/*.cpp")
    foreach(relativa IN LISTS archivos)
        file(STRINGS "${FUENTES}/${relativa}" lineas REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        foreach(linea IN LISTS lineas)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" incluido
                                 "${linea}")
            get_filename_component(nombre "${incluido}" NAME)
            if(NOT DEFINED carpeta_${nombre})
                continue()
            endif()
            set(suya "${carpeta_${nombre}}")
            if(lugar_${suya} GREATER lugar_${carpeta})
                string(APPEND faltas "\n  ${relativa} incluye ${ruta_${nombre}}")
            endif()
        endforeach()
    endforeach()
endforeach()

if(faltas)
    list(JOIN ORDEN " ← " orden)
    message(FATAL_ERROR "Las carpetas de src/ no respetan su orden (${orden}):${faltas}\n"
                        "Lo que necesitan dos carpetas va en una anterior a ambas (src/common, "
                        "src/records), nunca en una copia.")
endif()
