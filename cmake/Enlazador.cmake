# The linker: the first of the candidates that links a program here (lld, then mold: either
# links a program in a fifth of the CPU time of the default one, and the build links some fifty).
# A speed-up never stops the build: with none of them the default linker is used, and the
# configure step says so.
#
# tmox_elijo_enlazador(candidato ...) adds -fuse-ld=<candidato> to every target's link.
include(CheckLinkerFlag)

function(tmox_elijo_enlazador)
    foreach(candidato IN LISTS ARGN)
        string(MAKE_C_IDENTIFIER "TMOX_ENLAZA_CON_${candidato}" resultado)
        check_linker_flag(CXX "-fuse-ld=${candidato}" ${resultado})
        if(${resultado})
            add_link_options("-fuse-ld=${candidato}")
            if(candidato STREQUAL "mold")
                # mold returns while a process of its own, which nobody waits for, finishes the
                # job: the build's CPU time would leave the link out.
                add_link_options("-Wl,--no-fork")
            endif()
            message(STATUS "Enlazador: ${candidato}")
            return()
        endif()
    endforeach()
    list(JOIN ARGN " ni " nombres)
    message(STATUS "No está ${nombres}: se enlaza con el enlazador por omisión "
                   "(bash scripts/setup instala lld)")
endfunction()
