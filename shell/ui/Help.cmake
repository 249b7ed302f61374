# The in-program manual window, built into shell_ui.
set(SHELL_HELP_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/HelpManual.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HelpWindow.cpp
)
