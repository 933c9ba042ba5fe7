# Helpers shared by every folder's CMakeLists.txt.

# Folders appear as the project grows; a folder without a CMakeLists.txt is skipped.
macro(brisel_add_subdirectories)
    foreach(dir ${ARGN})
        if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
            add_subdirectory(${dir})
        endif()
    endforeach()
endmacro()

# brisel_add_library(<name> SOURCES ... [LIBS ...])
# One static library per source folder; its folder's parent is on the include path,
# so code includes "common/TextConv.h", "platform/db/Database.h" and so on.
function(brisel_add_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    if(ARG_LIBS)
        target_link_libraries(${name} PUBLIC ${ARG_LIBS})
    endif()
endfunction()

# Tests and benchmarks find the sources, the fixtures and the program folder.
function(brisel_locate_tree name)
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
    target_compile_definitions(${name} PRIVATE
        BRISEL_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
        BRISEL_BINARY_DIR="${CMAKE_BINARY_DIR}"
        BRISEL_PROGRAM_DIR="${BRISEL_PROGRAM_DIR}")
endfunction()

# brisel_add_test(<name> SOURCES ... [LIBS ...])
# A GoogleTest executable under build/tests, registered with ctest. Every test runs
# offscreen and knows where the sources and the program folder are.
function(brisel_add_test name)
    cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 300)
    endif()
    add_executable(${name} ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    brisel_locate_tree(${name})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        PROPERTIES TIMEOUT ${ARG_TIMEOUT} ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# brisel_add_benchmark(<name> SOURCES ... [LIBS ...])
# A benchmark program under build/bench; not part of ctest.
function(brisel_add_benchmark name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
    brisel_locate_tree(${name})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
endfunction()
