# Checks the packages of scripts/paquetes.txt before anything is looked for, so that a newcomer
# reads which packages to install instead of the trace of a find_package that failed. A
# missing package of the build stops the configure step; one the programs or the tests need
# when they run is named and the configure step goes on. Machines without dpkg are not checked.
#
# Also runs alone: cmake -DARCHIVO=<list> -P cmake/Paquetes.cmake
if(CMAKE_SCRIPT_MODE_FILE)
    cmake_minimum_required(VERSION 3.25)
endif()

function(tmox_reviso_paquetes archivo)
    find_program(TMOX_DPKG_QUERY dpkg-query)
    if(NOT TMOX_DPKG_QUERY)
        return()
    endif()
    file(STRINGS "${archivo}" lineas REGEX "^[a-z]+ [^ ]+$")
    set(todos "")
    foreach(linea IN LISTS lineas)
        string(REPLACE " " ";" partes "${linea}")
        list(GET partes 0 grupo)
        list(GET partes 1 paquete)
        if(grupo STREQUAL "compilacion" OR grupo STREQUAL "ejecucion")
            list(APPEND todos "${paquete}")
            set(grupo_${paquete} "${grupo}")
        endif()
    endforeach()
    execute_process(COMMAND "${TMOX_DPKG_QUERY}" -W "-f=\${Package} \${Status}\\n" ${todos}
                    OUTPUT_VARIABLE estados ERROR_QUIET)
    string(REGEX MATCHALL "[^\n]+ install ok installed" instalados "${estados}")
    list(TRANSFORM instalados REPLACE " install ok installed$" "")
    # dpkg names a package of another architecture with its architecture.
    list(TRANSFORM instalados REPLACE ":[a-z0-9]+$" "")
    set(faltan_compilacion "")
    set(faltan_ejecucion "")
    foreach(paquete IN LISTS todos)
        if(NOT paquete IN_LIST instalados)
            list(APPEND faltan_${grupo_${paquete}} "${paquete}")
        endif()
    endforeach()
    if(faltan_ejecucion)
        list(JOIN faltan_ejecucion " " nombres)
        message(WARNING "Faltan paquetes que los programas o las pruebas usan al ejecutarse: "
                        "${nombres}\nInstálelos con: bash scripts/setup")
    endif()
    if(faltan_compilacion)
        list(JOIN faltan_compilacion " " nombres)
        message(FATAL_ERROR "Faltan paquetes para compilar: ${nombres}\n"
                            "Instálelos con: bash scripts/setup")
    endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
    tmox_reviso_paquetes("${ARCHIVO}")
endif()
