# Helpers shared by every folder's CMakeLists.txt.

# Every folder named must be there: a misspelt or forgotten folder stops the configure step.
macro(brisel_add_subdirectories)
    foreach(dir ${ARGN})
        if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
            message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}/${dir} has no CMakeLists.txt")
        endif()
        add_subdirectory(${dir})
    endforeach()
endmacro()

# brisel_add_library(<name> SOURCES ... [LIBS ...])
# One static library per source folder. It sees the folders its layer may use
# (cmake/BriselLayout.cmake), so code includes "common/MediaId.h", "platform/db/CDatabase.h"
# and so on, and an include of a layer above does not compile.
function(brisel_add_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
    if(folder MATCHES "^\\.\\.")
        file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    brisel_layer_of(${folder} layer)
    brisel_layer_view(${name} ${layer})
    if(ARG_LIBS)
        target_link_libraries(${name} PUBLIC ${ARG_LIBS})
    endif()
endfunction()

# A library of test fixtures; tests see the whole tree.
function(brisel_add_test_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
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

# The embedded engines of the suite's tests share a lock folder of their own, so that an engine
# stuck elsewhere on the machine (in the common /tmp/firebird) cannot hold them.
set(BRISEL_TEST_FIREBIRD_LOCK ${CMAKE_BINARY_DIR}/tests/firebird-lock)
file(MAKE_DIRECTORY ${BRISEL_TEST_FIREBIRD_LOCK})

# brisel_add_test(<name> SOURCES ... [LIBS ...] [POSTGRES] [TIMEOUT seconds])
# A GoogleTest executable under build/tests, registered with ctest. Every test runs
# offscreen, on the suite's engine lock folder, and knows where the sources and the program
# folder are. Each test may take 60 s (most take well under 3 s), or TIMEOUT. POSTGRES: its
# tests need the suite's PostgreSQL server (tests/support/pg), which ctest then starts and stops.
function(brisel_add_test name)
    cmake_parse_arguments(ARG "POSTGRES" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 60)
    endif()
    # One value per property: the test discovery splits lists.
    set(properties TIMEOUT ${ARG_TIMEOUT} ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
        ENVIRONMENT_MODIFICATION "FIREBIRD_LOCK=set:${BRISEL_TEST_FIREBIRD_LOCK}")
    if(ARG_POSTGRES)
        list(APPEND properties FIXTURES_REQUIRED brisel_postgres)
    endif()
    add_executable(${name} ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    brisel_locate_tree(${name})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        PROPERTIES ${properties})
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
