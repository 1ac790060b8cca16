# Runs at install time: installs the desktop entry with Exec naming the game by its full installed path,
# so the entry starts the game whether or not its folder (games/, ~/.local/bin) is on the desktop's
# PATH. The prefix is only known now (`cmake --install --prefix` may change it).
# Set before: WENDRAL_ENTRY_SOURCE (the entry with Exec=wendral), WENDRAL_ENTRY_STAGED (a file in the
# build tree), WENDRAL_GAME_DIR (relative to the prefix), WENDRAL_ENTRY_DIR (relative to the prefix).
set(_exec "${CMAKE_INSTALL_PREFIX}/${WENDRAL_GAME_DIR}/wendral")
if(NOT _exec MATCHES "^[A-Za-z0-9/._+,=@-]+$")
  # An argument with reserved characters is quoted: " ` $ \ get a backslash; then, as in every string
  # value of an entry, each backslash is written twice, and % (the field code sign) is doubled.
  string(REGEX REPLACE "([\"`$\\])" "\\\\\\1" _exec "${_exec}")
  string(REPLACE "\\" "\\\\" _exec "${_exec}")
  string(REPLACE "%" "%%" _exec "${_exec}")
  set(_exec "\"${_exec}\"")
endif()
file(READ "${WENDRAL_ENTRY_SOURCE}" _entry)
string(REPLACE "\nExec=wendral\n" "\nExec=${_exec}\n" _installed "${_entry}")
if(_installed STREQUAL _entry)
  message(FATAL_ERROR "${WENDRAL_ENTRY_SOURCE} has no line Exec=wendral")
endif()
file(WRITE "${WENDRAL_ENTRY_STAGED}" "${_installed}")
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${WENDRAL_ENTRY_DIR}" TYPE FILE FILES "${WENDRAL_ENTRY_STAGED}")
