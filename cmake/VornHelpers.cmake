# vorn_add_library(NAME SOURCES... LINKS ...)
# One static library per module; the folder is its include root.
function(vorn_add_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
endfunction()

# vorn_add_test(NAME SOURCES... LINKS ...)
# A QtTest executable registered with CTest, running on the offscreen platform.
function(vorn_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests-bin)
    target_link_libraries(${name} PRIVATE vorn_testsupport Qt5::Test ${ARG_LINKS})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VORN_APP_DIR=${VORN_APP_DIR};ASAN_OPTIONS=detect_leaks=0"
        TIMEOUT 300)
endfunction()
