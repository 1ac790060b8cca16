# Wendral in a web page: the game's own sources (maze, view, play, app, the platform core) with the web
# window of src/platform/web, built by Emscripten into site/: index.html, index.js, index.wasm, the
# icons, the app manifest and the service worker. Included by the top CMakeLists.txt instead of the desktop build when the compiler is Emscripten;
# needs neither Qt nor the test and benchmark libraries.

# The same folders as the desktop libraries, so files added there are picked up here too.
file(GLOB WENDRAL_WEB_GAME_SRC CONFIGURE_DEPENDS
     ${CMAKE_CURRENT_SOURCE_DIR}/src/platform/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/src/maze/*.cpp
     ${CMAKE_CURRENT_SOURCE_DIR}/src/app/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/src/view/*.cpp
     ${CMAKE_CURRENT_SOURCE_DIR}/src/play/*.cpp)
file(GLOB WENDRAL_WEB_SRC CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/platform/web/*.cpp)
list(APPEND WENDRAL_WEB_SRC ${CMAKE_CURRENT_SOURCE_DIR}/src/web_main.cpp)
# The page's shell as written, and as Emscripten gets it (cmake/web-shell.cmake: the events' names, and
# the tests' requests only where asked for).
set(WENDRAL_WEB_SHELL_SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/src/platform/web/shell.html)
set(WENDRAL_WEB_SHELL ${CMAKE_BINARY_DIR}/shell.html)
# The requests only the page's tests make (a timed maze search, where a room is): in the test build
# (scripts/build-web.sh --test-requests), never in the page that is shipped.
option(WENDRAL_WEB_TEST_REQUESTS "Build the page with the requests of its tests" OFF)
set(WENDRAL_SITE_DIR ${CMAKE_BINARY_DIR}/site)

# The page's menu bar, as the game's menu table gives it: written when the page is built (by a small
# program of the same sources, run with Node.js) into the shell, so that the menus show with the page's
# first paint, not only once the WebAssembly has started.
add_executable(wendral_page_menus ${CMAKE_CURRENT_SOURCE_DIR}/src/page_menus_main.cpp
               ${CMAKE_CURRENT_SOURCE_DIR}/src/app/menu_table.cpp ${CMAKE_CURRENT_SOURCE_DIR}/src/platform/menu_bar.cpp)
target_include_directories(wendral_page_menus PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src)
# Plain JavaScript (no WebAssembly file): this Emscripten's loader would fetch a .wasm with Node.js's
# fetch, which takes no file paths.
target_link_options(wendral_page_menus PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sWASM=0)
# The Node.js that Emscripten runs its programs with, on its own: the options emcmake adds for threads
# are refused by some Node.js versions, and this program has no threads.
if(CMAKE_CROSSCOMPILING_EMULATOR)
  list(GET CMAKE_CROSSCOMPILING_EMULATOR 0 WENDRAL_NODE)
else()
  find_program(WENDRAL_NODE NAMES node nodejs REQUIRED NO_CMAKE_FIND_ROOT_PATH)
endif()
set_target_properties(wendral_page_menus PROPERTIES CROSSCOMPILING_EMULATOR "${WENDRAL_NODE}")
set(WENDRAL_PAGE_MENUS ${CMAKE_BINARY_DIR}/page-menus.json)
add_custom_command(
  OUTPUT ${WENDRAL_PAGE_MENUS}
  COMMAND wendral_page_menus ${WENDRAL_PAGE_MENUS}
  DEPENDS wendral_page_menus
  COMMENT "Writing the page's menu bar")

# Written only when the choice changes, so that the shell is written again then.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/web-test-requests.txt CONTENT "${WENDRAL_WEB_TEST_REQUESTS}\n")
add_custom_command(
  OUTPUT ${WENDRAL_WEB_SHELL}
  COMMAND ${CMAKE_COMMAND} -DSHELL=${WENDRAL_WEB_SHELL_SOURCE}
          -DEVENTS=${CMAKE_CURRENT_SOURCE_DIR}/src/platform/web/page_events.h -DMENUS=${WENDRAL_PAGE_MENUS}
          -DOUT=${WENDRAL_WEB_SHELL}
          -DTEST_REQUESTS=${WENDRAL_WEB_TEST_REQUESTS} -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/web-shell.cmake
  DEPENDS ${WENDRAL_WEB_SHELL_SOURCE} ${CMAKE_CURRENT_SOURCE_DIR}/src/platform/web/page_events.h
          ${CMAKE_CURRENT_SOURCE_DIR}/cmake/web-shell.cmake ${CMAKE_CURRENT_SOURCE_DIR}/cmake/page-events.cmake
          ${CMAKE_BINARY_DIR}/web-test-requests.txt ${WENDRAL_PAGE_MENUS}
  COMMENT "Writing the page's shell")
add_custom_target(wendral_web_shell DEPENDS ${WENDRAL_WEB_SHELL})

add_executable(wendral_web ${WENDRAL_WEB_GAME_SRC} ${WENDRAL_WEB_SRC})
add_dependencies(wendral_web wendral_web_shell)
if(WENDRAL_WEB_TEST_REQUESTS)
  target_compile_definitions(wendral_web PRIVATE WENDRAL_WEB_TEST_REQUESTS)
endif()
target_include_directories(wendral_web PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src)
# Built for speed: the page stays small at -O3 (within 400 KB with room to spare). Not -Os: this
# Emscripten turns off the inlining of functions not marked inline under -Os, wherever it stands on the
# command line, which leaves the code both larger and up to twice as slow (the maze search in the page).
target_compile_options(wendral_web PRIVATE -O3 -fno-exceptions -fno-rtti)
# The maze sources too: the search hands a worker's failure back to its caller where there are
# exceptions, and where there are none (here) a failure ends the page as any other fault does. Built
# with exceptions, every call that might throw from inside the search's loop went out through a
# JavaScript trampoline (Emscripten's invoke_*), once or more per candidate.
# The maze's order draws in WebAssembly's 128-bit vectors (the native build's SSSE3 paths): every
# current browser has them, but one without could not load the page at all, so the choice is here.
option(WENDRAL_WEB_SIMD "Build the page's maze draws with WebAssembly SIMD" ON)
if(WENDRAL_WEB_SIMD)
  set_property(SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/src/maze/square_draws.cpp
               ${CMAKE_CURRENT_SOURCE_DIR}/src/maze/hex_draws.cpp APPEND PROPERTY COMPILE_OPTIONS -msimd128)
endif()
# The picture's fills and copies (a new size, a cleared picture: megabytes on a phone's screen) as the
# engine's own memory.fill and memory.copy, not byte loops: bulk memory, which every browser with
# WebAssembly SIMD has too.
target_compile_options(wendral_web PRIVATE -mbulk-memory)
target_link_options(wendral_web PRIVATE
  -mbulk-memory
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

# The installable app around the page: the icon (the game's own, and as pictures of 192 and 512
# pixels, one of them maskable), the manifest and the service worker that keeps the build for offline
# play (sw.js, versioned by the hashes of the files it keeps).
find_program(WENDRAL_RSVG_CONVERT rsvg-convert NO_CMAKE_FIND_ROOT_PATH)
if(NOT WENDRAL_RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert is missing: scripts/build-web.sh installs it (librsvg2-bin)")
endif()
set(WENDRAL_ICON_SVG ${CMAKE_CURRENT_SOURCE_DIR}/data/io.github.wendral.Wendral.svg)
set(WENDRAL_WEB_DIR ${CMAKE_CURRENT_SOURCE_DIR}/src/platform/web)
set(WENDRAL_ICON_WORK ${CMAKE_BINARY_DIR}/icons)
add_custom_command(
  OUTPUT ${WENDRAL_SITE_DIR}/wendral.svg ${WENDRAL_SITE_DIR}/icon-192.png ${WENDRAL_SITE_DIR}/icon-512.png
         ${WENDRAL_SITE_DIR}/icon-maskable-512.png
  COMMAND ${CMAKE_COMMAND} -E make_directory ${WENDRAL_SITE_DIR} ${WENDRAL_ICON_WORK}
  COMMAND ${CMAKE_COMMAND} -E copy ${WENDRAL_ICON_SVG} ${WENDRAL_SITE_DIR}/wendral.svg
  COMMAND ${WENDRAL_RSVG_CONVERT} -w 192 -h 192 -o ${WENDRAL_SITE_DIR}/icon-192.png ${WENDRAL_ICON_SVG}
  COMMAND ${WENDRAL_RSVG_CONVERT} -w 512 -h 512 -o ${WENDRAL_ICON_WORK}/icon-512.png ${WENDRAL_ICON_SVG}
  COMMAND ${CMAKE_COMMAND} -E copy ${WENDRAL_ICON_WORK}/icon-512.png ${WENDRAL_SITE_DIR}/icon-512.png
  COMMAND ${CMAKE_COMMAND} -E copy ${WENDRAL_WEB_DIR}/icon-maskable.svg ${WENDRAL_ICON_WORK}/icon-maskable.svg
  COMMAND ${WENDRAL_RSVG_CONVERT} -w 512 -h 512 -o ${WENDRAL_SITE_DIR}/icon-maskable-512.png
          ${WENDRAL_ICON_WORK}/icon-maskable.svg
  DEPENDS ${WENDRAL_ICON_SVG} ${WENDRAL_WEB_DIR}/icon-maskable.svg
  COMMENT "Making the page's icons")
add_custom_command(
  OUTPUT ${WENDRAL_SITE_DIR}/sw.js ${WENDRAL_SITE_DIR}/manifest.webmanifest
  COMMAND ${CMAKE_COMMAND} -E copy ${WENDRAL_WEB_DIR}/manifest.webmanifest ${WENDRAL_SITE_DIR}/manifest.webmanifest
  COMMAND ${CMAKE_COMMAND} -DSITE=${WENDRAL_SITE_DIR} -DTEMPLATE=${WENDRAL_WEB_DIR}/sw.js
          -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/web-site.cmake
  DEPENDS wendral_web ${WENDRAL_WEB_DIR}/manifest.webmanifest ${WENDRAL_WEB_DIR}/sw.js
          ${CMAKE_CURRENT_SOURCE_DIR}/cmake/web-site.cmake ${WENDRAL_SITE_DIR}/icon-192.png
          ${WENDRAL_SITE_DIR}/icon-512.png ${WENDRAL_SITE_DIR}/icon-maskable-512.png ${WENDRAL_SITE_DIR}/wendral.svg
  COMMENT "Writing the page's manifest and service worker")
add_custom_target(wendral_site ALL DEPENDS ${WENDRAL_SITE_DIR}/sw.js)
