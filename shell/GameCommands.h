#pragma once

#include <functional>
#include <string>

#include "shell/CommandTexts.h"

struct CFrameState;
class CGameDialogs;
class CGameDoc;
class CGameTable;
class CStringTable;

// The commands every program shares, with their guards: new game, seats,
// settings, card back, colour, language, ranking list, info and help.
class CGameCommands {
public:
    CGameCommands(CGameDoc& doc, CGameTable& table, CGameDialogs& dialogs, CFrameState& frame,
                  const CStringTable& strings, CCommandIds ids, const CCommandTexts& texts);

    // False for an id that is none of the shared commands'.
    bool OnCommand(int id);

    // The busy guard, then the question whether to restart the game.
    bool ConfirmNewGame();
    void OnNewGame();
    void OnPlayers();
    void OnSettings();
    void OnCardBack();
    void OnBackgroundColor();
    void OnLanguage();
    // Music as the settings ask: started, stopped, or another tune.
    void ApplyMusic(int musicOn, const std::string& midiFile);
    // The tune cannot be played: said once, and music is switched off.
    void OnMusicUnplayable();

    // Told of a new language, e.g. for the window system's own texts.
    std::function<void(int languageBase)> onLanguageChanged;
    // Told when the table's settings were changed and stored.
    std::function<void()> onPlaySettingsChanged;
    // Runs the action once the computer's turn has ended, from the window's
    // own loop: how a new game asked for while the strong player thinks
    // follows the search it gave up. Empty: such a new game is refused as
    // busy.
    std::function<void(std::function<void()> action)> whenComputerIdle;

private:
    void Run(CShellCommand command);
    std::string Text(int germanId) const;
    bool Busy();
    void StartNewGame();
    // Into their own file; a failure is announced as the settings file's.
    void SavePlaySettings();

    CGameDoc& m_doc;
    CGameTable& m_table;
    CGameDialogs& m_dialogs;
    CFrameState& m_frame;
    const CStringTable& m_strings;
    CCommandIds m_ids;
    CCommandTexts m_texts;
};
