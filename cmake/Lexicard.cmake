# Small helpers shared by every folder.

# lexicard_warnings(TARGET): our own code builds without warnings.
# Warnings are errors with the compiler the project builds with (GCC); clang, used
# only for the sanitizer build, warns about other things and only reports them.
function(lexicard_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# lexicard_library(NAME DIR [WIDGET_FREE] LIBS ...): one static library per folder,
# made of every .cpp/.h in DIR (not recursive).
function(lexicard_library name dir)
  cmake_parse_arguments(ARG "WIDGET_FREE" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${dir}/*.cpp" "${dir}/*.h")
  if(NOT sources)
    message(FATAL_ERROR "lexicard_library(${name}): no sources in ${dir}")
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  lexicard_warnings(${name})
  if(ARG_WIDGET_FREE)
    target_compile_definitions(${name} PRIVATE QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII
                                               QT_NO_CAST_FROM_BYTEARRAY)
  endif()
endfunction()

# lexicard_test(NAME SOURCES... LIBS ... [WINDOW]): a QtTest executable registered with
# CTest. Tests run offscreen with their own settings and data folders, and see no print
# system unless they ask for the tests' own (the machine's printers stay out of reach).
function(lexicard_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test lexicard_testsupport ${ARG_LIBS})
  lexicard_warnings(${name})
  target_compile_definitions(${name} PRIVATE
    LEXICARD_TEST_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/fixtures")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LEXICARD_DATA_DIR=${CMAKE_SOURCE_DIR}/data;CUPS_SERVER=${CMAKE_BINARY_DIR}/no-print-system;LEXICARD_CLIPART_DIR=${CMAKE_SOURCE_DIR}/tests/editors/fixtures/clipart"
    TIMEOUT 300)
endfunction()
