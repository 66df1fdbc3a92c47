# How our own targets are declared.

find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(Threads REQUIRED)

set(BRISKO_COMMON_HEADERS
    <algorithm> <any> <chrono> <coroutine> <filesystem> <functional> <map> <memory> <mutex> <optional>
    <ranges> <set> <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> <nlohmann/json.hpp>)

# Gives `target` our warnings, the include root and the libraries that every layer may use.
function(brisko_own_code target)
    target_compile_options(${target} PRIVATE ${BRISKO_WARNINGS})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC fmt::fmt nlohmann_json::nlohmann_json Threads::Threads)
endfunction()

# Declares an empty target that holds a precompiled header for other targets to reuse.
function(brisko_shared_header name)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "// A target needs a source.")
    add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
    brisko_own_code(${name})
    target_precompile_headers(${name} PRIVATE ${BRISKO_COMMON_HEADERS} ${ARGN})
endfunction()
brisko_shared_header(common_header)

# brisko_layer(<name> [USES <layers>] [PRECOMPILE <headers>])
# A static library of every source below the current folder; a main.cpp is a program's own.
function(brisko_layer name)
    cmake_parse_arguments(arg "" "" "USES;PRECOMPILE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources} ${CMAKE_BINARY_DIR}/empty.cpp)
    brisko_own_code(${name})
    target_link_libraries(${name} PUBLIC ${arg_USES})
    if(arg_PRECOMPILE)
        target_precompile_headers(${name} PRIVATE ${BRISKO_COMMON_HEADERS} ${arg_PRECOMPILE})
    else()
        target_precompile_headers(${name} REUSE_FROM common_header)
    endif()
endfunction()

# brisko_program(<name> <source> <libraries>...)
function(brisko_program name source)
    add_executable(${name} ${source})
    brisko_own_code(${name})
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
