# Compiler and linker settings, and the tools that make the build fast.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
# One code model everywhere, which Qt needs and the shared precompiled header relies on.
add_compile_options(-fPIC -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)
add_link_options(-Wl,--as-needed)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_DEPEND=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

set(BRISKO_SANITIZE "" CACHE STRING "The list given to -fsanitize")
if(BRISKO_SANITIZE)
    add_compile_options(-fsanitize=${BRISKO_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    # The web engine's items carry no type information that the dynamic type check can read, so every
    # walk of the scene would stop at them. The check for dynamic types is the one left out.
    if(BRISKO_SANITIZE MATCHES undefined)
        add_compile_options(-fno-sanitize=vptr)
    endif()
    add_link_options(-fsanitize=${BRISKO_SANITIZE})
endif()

set(BRISKO_WARNINGS -Wall -Wextra -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 raises these wrongly inside std::string and std::optional when it optimises.
    list(APPEND BRISKO_WARNINGS -Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
endif()
