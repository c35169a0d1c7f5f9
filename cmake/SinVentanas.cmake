# The libraries below the window folders compute, read and write without a window, so that
# they are tested and benchmarked without one: none of their files may include a widget header,
# neither Qt's own nor one of ours that includes one, however deep. The platform's folder holds
# its controls beside its routines, so the routines' library is checked file by file (ARCHIVOS,
# relative to BASE): its Qt Core include path still reaches <QtWidgets/...>. Run by the build:
#
#   cmake -DFUENTES=<src folder> -DCARPETAS="database;records;common" -DWIDGETS=<QtWidgets include dir>
#         [-DARCHIVOS=<sources> -DBASE=<their folder>] -P cmake/SinVentanas.cmake

cmake_minimum_required(VERSION 3.25)

file(GLOB widgets RELATIVE "${WIDGETS}" "${WIDGETS}/Q*")
file(GLOB_RECURSE propios "${FUENTES}/*.h")
foreach(ruta IN LISTS propios)
    get_filename_component(nombre "${ruta}" NAME)
    set(ruta_${nombre} "${ruta}")
endforeach()

# Whether the file includes a widget header, directly or through our headers; the chain is
# left in `cadena`.
function(incluye_widgets ruta salida cadena)
    get_filename_component(nombre "${ruta}" NAME)
    if(DEFINED visto_${nombre})
        set(${salida} "${visto_${nombre}}" PARENT_SCOPE)
        set(${cadena} "${cadena_${nombre}}" PARENT_SCOPE)
        return()
    endif()
    set(visto_${nombre} "" PARENT_SCOPE)
    file(STRINGS "${ruta}" lineas REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(linea IN LISTS lineas)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"].*" "\\1" incluido
                             "${linea}")
        string(REGEX REPLACE "^QtWidgets/" "" corto "${incluido}")
        if(corto IN_LIST widgets)
            set(visto_${nombre} TRUE PARENT_SCOPE)
            set(cadena_${nombre} "${nombre} -> ${incluido}" PARENT_SCOPE)
            set(${salida} TRUE PARENT_SCOPE)
            set(${cadena} "${nombre} -> ${incluido}" PARENT_SCOPE)
            return()
        endif()
        if(DEFINED ruta_${incluido})
            incluye_widgets("${ruta_${incluido}}" hay resto)
            if(hay)
                set(visto_${nombre} TRUE PARENT_SCOPE)
                set(cadena_${nombre} "${nombre} -> ${resto}" PARENT_SCOPE)
                set(${salida} TRUE PARENT_SCOPE)
                set(${cadena} "${nombre} -> ${resto}" PARENT_SCOPE)
                return()
            endif()
        endif()
    endforeach()
    set(${salida} FALSE PARENT_SCOPE)
endfunction()

set(archivos "")
foreach(carpeta IN LISTS CARPETAS)
    file(GLOB_RECURSE enCarpeta "${FUENTES}/${carpeta}/*.h" "${FUENTES}/${carpeta}/*.cpp")
    list(APPEND archivos ${enCarpeta})
endforeach()
foreach(archivo IN LISTS ARCHIVOS)
    # What the build itself adds (batches, the Qt code generator's, the precompiled header) is
    # named by its absolute path, and includes only the sources listed.
    if(NOT IS_ABSOLUTE "${archivo}")
        list(APPEND archivos "${BASE}/${archivo}")
    endif()
endforeach()
set(faltas "")
foreach(ruta IN LISTS archivos)
    incluye_widgets("${ruta}" hay cadena)
    if(hay)
        file(RELATIVE_PATH relativa "${FUENTES}" "${ruta}")
        string(APPEND faltas "\n  ${relativa}: ${cadena}")
    endif()
endforeach()
if(faltas)
    message(FATAL_ERROR "Estos archivos de bibliotecas sin ventanas incluyen ventanas:${faltas}\n"
                        "Lo que llena un control va junto a las ventanas (src/ui) o en tmox_platform.")
endif()
