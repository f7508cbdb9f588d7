# Warnings that are errors apply to our own code only.
set(LOTRIX_WARNINGS -Wall -Wextra -Werror)
# GCC 12 reports false overlaps (-Wrestrict) inside std::string's operator+ at -O2 (GCC bug
# 105651); the warning stays on for every other compiler.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    list(APPEND LOTRIX_WARNINGS -Wno-restrict)
endif()

# lotrix_library(name DIRS dir... LINKS target...)
# A static library of every .cpp under the given folders (an interface library while empty).
function(lotrix_library name)
    cmake_parse_arguments(ARG "" "" "DIRS;LINKS" ${ARGN})
    set(sources)
    foreach(dir IN LISTS ARG_DIRS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
        list(APPEND sources ${found})
    endforeach()
    if(sources)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
        target_compile_options(${name} PRIVATE ${LOTRIX_WARNINGS})
        target_link_libraries(${name} PUBLIC ${ARG_LINKS})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE "${CMAKE_SOURCE_DIR}/src")
        target_link_libraries(${name} INTERFACE ${ARG_LINKS})
    endif()
endfunction()

# lotrix_executable(name DIR dir LINKS target...)
function(lotrix_executable name)
    cmake_parse_arguments(ARG "" "DIR" "LINKS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${ARG_DIR}/*.cpp")
    add_executable(${name} ${sources})
    target_compile_options(${name} PRIVATE ${LOTRIX_WARNINGS})
    target_include_directories(${name} PRIVATE "${ARG_DIR}")
    target_link_libraries(${name} PRIVATE ${ARG_LINKS})
endfunction()
