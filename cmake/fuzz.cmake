# The fuzz targets: a build of their own with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, over the maze library and the tool's argument reader (no Qt, no tests).
# scripts/fuzz.sh configures it in build-fuzz/ and runs each target from its seeds in tests/fuzz/corpus/.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "The fuzz targets need clang's libFuzzer: configure with -DCMAKE_CXX_COMPILER=clang++")
endif()

add_library(wendral_fuzz_checks STATIC ${CMAKE_CURRENT_SOURCE_DIR}/tests/fuzz/checks/untrusted_input.cpp
                                       ${CMAKE_CURRENT_SOURCE_DIR}/tools/wendral-maze/arguments.cpp)
target_include_directories(wendral_fuzz_checks PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/tests
                                                      ${CMAKE_CURRENT_SOURCE_DIR}/tools)
target_link_libraries(wendral_fuzz_checks PUBLIC wendral_maze)
# The checks judge the code under test: their own branches would only steer the search towards the
# checks, and counted they cost the maze target a fifth of its inputs. (They stay under the sanitizers.)
set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/tests/fuzz/checks/untrusted_input.cpp PROPERTIES
                            COMPILE_OPTIONS -fno-sanitize=fuzzer-no-link)

file(GLOB _fuzz_targets CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/fuzz/targets/*_fuzz.cpp)
foreach(_source ${_fuzz_targets})
  get_filename_component(_name ${_source} NAME_WE)
  add_executable(${_name} ${_source})
  target_link_libraries(${_name} PRIVATE wendral_fuzz_checks)
  target_link_options(${_name} PRIVATE -fsanitize=fuzzer)
endforeach()
