# Compilations go through ccache when it is installed (its settings: scripts/build).
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
    # clang's precompiled headers name the checkout's folders: ccache hashes a sum of what made
    # each one instead of its bytes, so that checkouts share the objects compiled over them. It
    # takes up such a header only without the times of the headers it read.
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_CURRENT_LIST_DIR}/lanzador-clang
            ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR} ${CCACHE_PROGRAM})
        add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
    endif()
endif()
