# The Windows build's tests: GoogleTest built from its sources (there is no mingw-w64 GoogleTest
# package), every test program that needs no Qt, and the Win32 window's tests. Run under Wine by
# ctest through the toolchain's emulator. Included by the top CMakeLists.txt for Windows.
set(WENDRAL_GTEST_SOURCE /usr/src/googletest/googletest CACHE PATH
    "GoogleTest's sources (Debian: googletest), built for the Windows tests")
if(WENDRAL_TESTS STREQUAL "OFF")
  return()
endif()
if(NOT EXISTS ${WENDRAL_GTEST_SOURCE}/CMakeLists.txt)
  if(WENDRAL_TESTS STREQUAL "ON")
    message(FATAL_ERROR "the tests need GoogleTest's sources in ${WENDRAL_GTEST_SOURCE} (scripts/setup.sh installs them)")
  endif()
  message(STATUS "GoogleTest's sources not found: the tests are not built (scripts/setup.sh installs them)")
  return()
endif()

# GoogleTest is not held to this project's warnings.
get_directory_property(_options COMPILE_OPTIONS)
set_directory_properties(PROPERTIES COMPILE_OPTIONS "")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${WENDRAL_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)  # GTest::gtest, GTest::gtest_main
set_directory_properties(PROPERTIES COMPILE_OPTIONS "${_options}")

file(GLOB _support CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/support/*.cpp)
add_library(wendral_test_support STATIC ${_support})
target_include_directories(wendral_test_support PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/tests)
target_link_libraries(wendral_test_support PUBLIC wendral_platform)

enable_testing()
# The same test programs as on Linux, from the same sources and recorded outputs. Each runs whole, as
# one test: starting a program under Wine costs about half a second, which per test case would be
# most of the run. A failure still names its test cases in the output.
function(wendral_windows_test area)
  file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/${area}/*.cpp)
  add_executable(test_${area} ${_tests})
  target_include_directories(test_${area} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
  target_link_libraries(test_${area} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main)
  add_test(NAME windows_${area} COMMAND test_${area})
  set_tests_properties(windows_${area} PROPERTIES TIMEOUT 900)
endfunction()
wendral_windows_test(maze wendral_maze)
wendral_windows_test(platform wendral_platform wendral_test_support)
wendral_windows_test(view wendral_view wendral_test_support)
wendral_windows_test(play wendral_play wendral_test_support)
wendral_windows_test(app wendral_app wendral_test_support)
wendral_windows_test(fuzz wendral_app wendral_test_support)
# The kept fuzz inputs, as on Linux; Wine shows the Linux file system as drive Z:.
target_sources(test_fuzz PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests/fuzz/checks/untrusted_input.cpp
                                 ${CMAKE_CURRENT_SOURCE_DIR}/tools/wendral-maze/arguments.cpp)
target_include_directories(test_fuzz PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tools)
target_compile_definitions(test_fuzz PRIVATE WENDRAL_FUZZ_INPUTS="Z:${CMAKE_CURRENT_SOURCE_DIR}/tests/fuzz")

# The tool's tests: the Windows tool, started by the Windows test program.
if(TARGET wendral-maze)
  add_executable(test_tools ${CMAKE_CURRENT_SOURCE_DIR}/tests/tools/tool_test.cpp)
  target_link_libraries(test_tools PRIVATE GTest::gtest GTest::gtest_main)
  # Wine shows the root of this machine's files as drive Z:.
  target_compile_definitions(test_tools PRIVATE WENDRAL_MAZE_TOOL="Z:$<TARGET_FILE:wendral-maze>")
  add_dependencies(test_tools wendral-maze)
  add_test(NAME windows_tools COMMAND test_tools)
  set_tests_properties(windows_tools PROPERTIES TIMEOUT 900)
endif()

if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tests/win32/CMakeLists.txt)
  add_subdirectory(tests/win32)
endif()
