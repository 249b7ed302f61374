# Included by shell/CMakeLists.txt into the shell_ui library: the shared
# dialogs (players, settings sheet, card back, language, info). The info
# window draws its king from the SVG deck, so shell_ui needs Qt Svg too.
set(SHELL_DIALOG_SOURCES
  ui/CardBackDlg.cpp
  ui/DialogSupport.cpp
  ui/InfoDlg.cpp
  ui/LanguageDlg.cpp
  ui/PlayersDlg.cpp
  ui/SettingsSheet.cpp
)
