# The page's events as the game lists them (src/platform/web/page_events.h): every "  Name = number,"
# line of its enum. For the shell's writer (cmake/web-shell.cmake) and the shell's test.
#
# read_page_events(FILE NAMES_VAR NUMBERS_VAR): the events' names and numbers, two lists in the order
# of the file.
function(read_page_events file names_var numbers_var)
  file(STRINGS "${file}" lines REGEX "^  [A-Za-z0-9]+ = [0-9]+,")
  set(names "")
  set(numbers "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^  ([A-Za-z0-9]+) = ([0-9]+),.*" "\\1" name "${line}")
    string(REGEX REPLACE "^  ([A-Za-z0-9]+) = ([0-9]+),.*" "\\2" number "${line}")
    list(APPEND names "${name}")
    list(APPEND numbers "${number}")
  endforeach()
  set(${names_var} "${names}" PARENT_SCOPE)
  set(${numbers_var} "${numbers}" PARENT_SCOPE)
endfunction()
