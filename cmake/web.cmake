# Wendral in a web page: the game's own sources (maze, view, play, app, the platform core) with the web
# window of src/platform/web, built by Emscripten into site/: index.html, index.js, index.wasm and the
# icon. Included by the top CMakeLists.txt instead of the desktop build when the compiler is Emscripten;
# needs neither Qt nor the test and benchmark libraries.

# The same folders as the desktop libraries, so files added there are picked up here too.
file(GLOB WENDRAL_WEB_GAME_SRC CONFIGURE_DEPENDS
     ${CMAKE_CURRENT_SOURCE_DIR}/src/platform/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/src/maze/*.cpp
     ${CMAKE_CURRENT_SOURCE_DIR}/src/app/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/src/view/*.cpp
     ${CMAKE_CURRENT_SOURCE_DIR}/src/play/*.cpp)
file(GLOB WENDRAL_WEB_MAZE_SRC CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/maze/*.cpp)
file(GLOB WENDRAL_WEB_SRC CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/platform/web/*.cpp)
list(APPEND WENDRAL_WEB_SRC ${CMAKE_CURRENT_SOURCE_DIR}/src/web_main.cpp)
set(WENDRAL_WEB_SHELL ${CMAKE_CURRENT_SOURCE_DIR}/src/platform/web/shell.html)
set(WENDRAL_SITE_DIR ${CMAKE_BINARY_DIR}/site)

add_executable(wendral_web ${WENDRAL_WEB_GAME_SRC} ${WENDRAL_WEB_SRC})
target_include_directories(wendral_web PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src)
# Built for speed: the page stays small at -O3 (within 400 KB with room to spare). Not -Os: this
# Emscripten turns off the inlining of functions not marked inline under -Os, wherever it stands on the
# command line, which leaves the code both larger and up to twice as slow (the maze search in the page).
target_compile_options(wendral_web PRIVATE -O3 -fno-exceptions -fno-rtti)
# The maze sources are written for a program that has exceptions (the search hands a worker's failure
# back to its caller); the page compiles them so, and a failure there ends the page as any other
# fault does.
set_source_files_properties(${WENDRAL_WEB_MAZE_SRC} PROPERTIES COMPILE_OPTIONS "-fexceptions")
# The maze's order draws in WebAssembly's 128-bit vectors (the native build's SSSE3 paths): every
# current browser has them, but one without could not load the page at all, so the choice is here.
option(WENDRAL_WEB_SIMD "Build the page's maze draws with WebAssembly SIMD" ON)
if(WENDRAL_WEB_SIMD)
  set_property(SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/src/maze/square_draws.cpp
               ${CMAKE_CURRENT_SOURCE_DIR}/src/maze/draw_generator.cpp APPEND PROPERTY COMPILE_OPTIONS -msimd128)
endif()
target_link_options(wendral_web PRIVATE
  -Os -fno-rtti
  # The yield between stages and the wait for the page's events unwind to the browser and resume.
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web -sFILESYSTEM=0 -sMALLOC=emmalloc -sSUPPORT_LONGJMP=0
  -sTEXTDECODER=2
  # Debian's emcc cannot run its HTML minifier; the page is written small by hand.
  -sMINIFY_HTML=0
  --shell-file ${WENDRAL_WEB_SHELL})
set_target_properties(wendral_web PROPERTIES
  OUTPUT_NAME index SUFFIX .html RUNTIME_OUTPUT_DIRECTORY ${WENDRAL_SITE_DIR}
  LINK_DEPENDS ${WENDRAL_WEB_SHELL})
add_custom_command(TARGET wendral_web POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/data/io.github.wendral.Wendral.svg
          ${WENDRAL_SITE_DIR}/wendral.svg)
