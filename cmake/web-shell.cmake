# Writes the page's HTML shell for Emscripten (cmake -P, before the page is linked): the names of the
# page's events with their numbers, read from the game's list, in place of {{{ WENDRAL_PAGE_EVENTS }}};
# the menu bar (JSON written by wendral_page_menus) in place of {{{ WENDRAL_PAGE_MENUS }}}; and, unless
# TEST_REQUESTS is ON, without the requests only the page's tests make (each piece of script between the
# two "requests of the page's tests" marker lines).
# Needs SHELL (src/platform/web/shell.html), EVENTS (src/platform/web/page_events.h), MENUS (the menu
# bar's JSON), OUT and TEST_REQUESTS (ON or OFF).
include("${CMAKE_CURRENT_LIST_DIR}/page-events.cmake")
read_page_events("${EVENTS}" names numbers)
set(pairs "")
foreach(name number IN ZIP_LISTS names numbers)
  list(APPEND pairs "${name}: ${number}")
endforeach()
if(NOT pairs)
  message(FATAL_ERROR "web-shell.cmake: no events in ${EVENTS}")
endif()
list(JOIN pairs ", " events)

# The page with `text` in place of its {{{ name }}}, which it must hold.
function(fill_in name text)
  set(marker "{{{ ${name} }}}")
  string(FIND "${page}" "${marker}" at)
  if(at LESS 0)
    message(FATAL_ERROR "web-shell.cmake: ${SHELL} has no ${marker}")
  endif()
  string(REPLACE "${marker}" "${text}" filled "${page}")
  set(page "${filled}" PARENT_SCOPE)
endfunction()

file(READ "${SHELL}" page)
fill_in(WENDRAL_PAGE_EVENTS "Object.freeze({ ${events} })")

file(READ "${MENUS}" menus)
string(STRIP "${menus}" menus)
if(NOT menus MATCHES "^\\[.*\\]$")
  message(FATAL_ERROR "web-shell.cmake: ${MENUS} holds no menu bar")
endif()
# Within the page's script, no "</" may end it early.
string(REPLACE "</" "<\\/" menus "${menus}")
fill_in(WENDRAL_PAGE_MENUS "${menus}")

set(begin "// ---- requests of the page's tests ----")
set(end "// ---- end of the requests of the page's tests ----")
string(LENGTH "${end}" endLength)
string(FIND "${page}" "${begin}" from)
if(from LESS 0)
  message(FATAL_ERROR "web-shell.cmake: ${SHELL} lacks the lines that mark the requests of the page's tests")
endif()
# Each marked piece goes, with the markers' indentation and the ends of their lines; or only the
# marker lines, where the requests stay.
while(from GREATER_EQUAL 0)
  string(SUBSTRING "${page}" 0 ${from} before)
  string(SUBSTRING "${page}" ${from} -1 rest)
  string(FIND "${rest}" "${end}" to)
  if(to LESS 0)
    message(FATAL_ERROR "web-shell.cmake: ${SHELL} has a piece for the page's tests without its end line")
  endif()
  string(LENGTH "${begin}" beginLength)
  math(EXPR afterEnd "${to} + ${endLength}")
  string(SUBSTRING "${rest}" ${afterEnd} -1 after)
  string(REGEX REPLACE "[ ]+$" "" before "${before}")
  string(REGEX REPLACE "^\n" "" after "${after}")
  if(TEST_REQUESTS)
    math(EXPR innerLength "${to} - ${beginLength}")
    string(SUBSTRING "${rest}" ${beginLength} ${innerLength} inner)
    string(REGEX REPLACE "^\n" "" inner "${inner}")
    string(REGEX REPLACE "[ ]+$" "" inner "${inner}")
    set(page "${before}${inner}${after}")
  else()
    set(page "${before}${after}")
  endif()
  string(FIND "${page}" "${begin}" from)
endwhile()

file(WRITE "${OUT}.new" "${page}")
configure_file("${OUT}.new" "${OUT}" COPYONLY)
file(REMOVE "${OUT}.new")
