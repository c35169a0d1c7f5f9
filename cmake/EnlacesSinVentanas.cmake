# The libraries below the window folders must also link no window module: a header check alone
# lets a library that links Qt Widgets, Qt Gui, Qt PrintSupport or Qt Charts (directly, or
# through a library it stands on) compile window code the day someone includes one, and it
# drags the window modules into every program that only reads and writes data.
# tmox_reviso_enlaces(target ...) stops the configure step, naming the chain, when one of them
# reaches such a module.

set(TMOX_MODULOS_DE_VENTANAS "^Qt[0-9]*::(Widgets|Gui|PrintSupport|Charts)$")

# What `target` links, as its link properties name it.
function(tmox_enlaces_de target salida)
    set(propiedades INTERFACE_LINK_LIBRARIES)
    get_target_property(tipo ${target} TYPE)
    if(NOT tipo STREQUAL "INTERFACE_LIBRARY")
        list(APPEND propiedades LINK_LIBRARIES)
    endif()
    set(enlaces "")
    foreach(propiedad IN LISTS propiedades)
        get_target_property(valor ${target} ${propiedad})
        if(valor)
            list(APPEND enlaces ${valor})
        endif()
    endforeach()
    set(nombres "")
    foreach(enlace IN LISTS enlaces)
        # A static library's private links come as $<LINK_ONLY:...>: they are linked too.
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" enlace "${enlace}")
        # What target_link_libraries() called from another folder records about that folder.
        if(enlace MATCHES "^::@")
            continue()
        endif()
        list(APPEND nombres "${enlace}")
    endforeach()
    set(${salida} "${nombres}" PARENT_SCOPE)
endfunction()

function(tmox_reviso_enlaces)
    set(faltas "")
    foreach(raiz IN LISTS ARGN)
        # How each target was reached from this root, for the message.
        set(pendientes ${raiz})
        set(cadena_${raiz}_${raiz} ${raiz})
        set(vistos "")
        while(pendientes)
            list(POP_FRONT pendientes actual)
            if(actual IN_LIST vistos)
                continue()
            endif()
            list(APPEND vistos ${actual})
            if(actual MATCHES "${TMOX_MODULOS_DE_VENTANAS}")
                string(APPEND faltas "\n  ${cadena_${raiz}_${actual}}")
                continue()
            endif()
            if(NOT TARGET ${actual})
                continue()
            endif()
            tmox_enlaces_de(${actual} enlaces)
            foreach(enlace IN LISTS enlaces)
                if(NOT DEFINED cadena_${raiz}_${enlace})
                    set(cadena_${raiz}_${enlace} "${cadena_${raiz}_${actual}} -> ${enlace}")
                endif()
                list(APPEND pendientes ${enlace})
            endforeach()
        endwhile()
    endforeach()
    if(faltas)
        message(FATAL_ERROR "Estas bibliotecas sin ventanas enlazan módulos de ventanas:${faltas}\n"
                            "Lo que necesita ventanas va en src/ui, o en tmox_platform si es un "
                            "control o una caja del sistema.")
    endif()
endfunction()
