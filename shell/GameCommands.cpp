/*
 * Maps menu and toolbar ids to the shared commands and carries each out on the document, the table
 * and the dialogs. OnCommand finds the command and Run passes it to its handler. Players, settings
 * and card back go through ConfirmNewGame before their dialog opens, while a new game has its own
 * guard, because it may interrupt a computer that is still thinking. Handlers that change stored
 * settings put them into the document first and then call WriteConfig, which saves what the
 * document holds at that moment.
 */
#include "shell/GameCommands.h"

#include "platform/Language.h"
#include "platform/Platform.h"
#include "platform/StringTable.h"
#include "shell/FrameState.h"
#include "shell/GameConfig.h"
#include "shell/GameDialogs.h"
#include "shell/GameDoc.h"
#include "shell/GameTable.h"
#include "shell/PlaySettingsFile.h"
#include "shell/ShellTexts.h"

CGameCommands::CGameCommands(CGameDoc& doc, CGameTable& table, CGameDialogs& dialogs, CFrameState& frame,
                             const CStringTable& strings, CCommandIds ids, const CCommandTexts& texts)
    : m_doc(doc), m_table(table), m_dialogs(dialogs), m_frame(frame), m_strings(strings), m_ids(std::move(ids)),
      m_texts(texts)
{
}

std::string CGameCommands::Text(int germanId) const
{
    // The language is looked up in the document on every call, so a text follows a language change
    // at once.
    return m_strings.Load(InLanguage(germanId, m_doc.Common().LanguageBase));
}

bool CGameCommands::OnCommand(int id)
{
    // Several ids may lead to the same command; if an id is listed twice, the first entry decides.
    for (const auto& [commandId, command] : m_ids) {
        if (commandId == id) {
            Run(command);
            return true;
        }
    }
    return false;
}

void CGameCommands::Run(CShellCommand command)
{
    int language = m_doc.Common().LanguageBase;
    switch (command) {
    case CShellCommand::NewGame:
        OnNewGame();
        break;
    case CShellCommand::Players:
        OnPlayers();
        break;
    case CShellCommand::Settings:
        OnSettings();
        break;
    case CShellCommand::ShowRanking:
        m_dialogs.ShowRanking();
        break;
    case CShellCommand::ResetRanking:
        if (m_doc.platform.MessageBox(Text(m_texts.resetRankingQuestion), CBoxKind::YesNoQuestion) == CAnswer::Yes)
            m_dialogs.ResetRanking();
        break;
    case CShellCommand::CardBack:
        OnCardBack();
        break;
    case CShellCommand::BackgroundColor:
        OnBackgroundColor();
        break;
    case CShellCommand::Info:
        m_dialogs.ShowInfo(language);
        break;
    case CShellCommand::Language:
        OnLanguage();
        break;
    case CShellCommand::Manual:
        m_dialogs.ShowHelp(language, "");
        break;
    case CShellCommand::Help:
        m_dialogs.ShowHelp(language, m_frame.HelpTopic);
        break;
    case CShellCommand::LastRound:
        m_dialogs.ShowLastRound(m_table.LastRound(language), language);
        break;
    }
}

// Not a plain query: when the computer is busy, this also shows the message, so call it once per
// command.
bool CGameCommands::Busy()
{
    if (m_frame.ComputerBusy == 0)
        return false;
    m_doc.platform.MessageBox(Text(m_texts.busy));
    return true;
}

bool CGameCommands::ConfirmNewGame()
{
    if (Busy())
        return false;
    return m_doc.platform.MessageBox(Text(m_texts.restartQuestion), CBoxKind::YesNoQuestion) == CAnswer::Yes;
}

void CGameCommands::OnNewGame()
{
    // A search can be given up only if whenComputerIdle is set, since the restart has to wait for
    // the turn to end. Without it the usual busy guard applies.
    const bool givesUpSearch = m_frame.ComputerThinking != 0 && whenComputerIdle;
    if (!givesUpSearch && Busy())
        return;
    if (m_doc.platform.MessageBox(Text(m_texts.newGameQuestion), CBoxKind::YesNoQuestion) != CAnswer::Yes)
        return;
    // Looked at again after the question, because the computer's turn may have ended while the box
    // was open; then nothing needs stopping and the game starts directly.
    if (m_frame.ComputerBusy == 0) {
        StartNewGame();
        return;
    }
    // Still within the computer's turn: it stops at its next step, moving
    // nothing, and the new game begins once it has.
    m_table.RequestStop();
    whenComputerIdle([this] { StartNewGame(); });
}

void CGameCommands::StartNewGame()
{
    // Scores are cleared before the table deals, so the new round begins from the reset state.
    m_doc.ResetScores();
    m_table.NewRound();
}

void CGameCommands::OnPlayers()
{
    if (!ConfirmNewGame())
        return;
    // The dialog works on a copy, so cancelling leaves the seats as they were.
    CPlayersValues values;
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        const CPlayer& player = m_doc.Seat(seat);
        values.names[seat] = player.Name;
        values.plays[seat] = player.Plays;
        values.computer[seat] = player.Computer;
    }
    if (!m_dialogs.EditPlayers(values, m_doc.Common().LanguageBase))
        return;
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        CPlayer& player = m_doc.Seat(seat);
        player.Name = values.names[seat];
        // The person's own seat always plays and is never the computer's.
        if (seat > 0) {
            player.Computer = values.computer[seat] != 0 ? 1 : 0;
            // InRound is set along with Plays, so a seat switched off is also out of the current
            // round, and one switched on is in it.
            player.Plays = player.InRound = values.plays[seat] != 0 ? 1 : 0;
        }
        player.Score = 0;
    }
    m_table.QuietRestart();
    // Saved before the ranking question, so the new seats are stored whatever the answer is.
    WriteConfig(m_doc, m_strings);
    if (m_doc.platform.MessageBox(Text(m_texts.newPlayersResetRanking), CBoxKind::YesNoQuestion) == CAnswer::Yes)
        m_dialogs.ResetRanking();
}

void CGameCommands::OnSettings()
{
    if (!ConfirmNewGame())
        return;
    auto draft = m_doc.DraftSettings();
    // The draft gets a pointer to this local copy. The document's Play stays untouched until OK
    // and can still be compared with the edited one afterwards.
    CPlaySettings play = m_doc.Play;
    draft->play = &play;
    // Cancelled, the game goes on as it was; only OK starts a new one.
    if (!m_dialogs.EditSettings(*draft, m_doc.Common().LanguageBase))
        return;
    m_doc.ResetScores();
    // The music follows the sheet before the rest is taken over, so a tune
    // that does not play leaves music off in the stored settings.
    CCommonSettings& edited = draft->Values();
    // ApplyMusic compares the wanted music with the document's settings, so it has to run before
    // draft->Apply() replaces them; otherwise a changed tune would look like the one already
    // playing.
    ApplyMusic(edited.MusicOn, edited.MidiFile);
    edited.MusicOn = m_doc.Common().MusicOn;
    draft->Apply();
    // Must be compared before the assignment below, after which the two would be equal.
    bool playChanged = play != m_doc.Play;
    m_doc.Play = play;
    m_table.QuietRestart();
    WriteConfig(m_doc, m_strings);
    if (!playChanged)
        return;
    // The table's settings have their own file, written only when they changed; the callback
    // follows even if that write failed, as the new values are already in use.
    SavePlaySettings();
    if (onPlaySettingsChanged)
        onPlaySettingsChanged();
}

void CGameCommands::SavePlaySettings()
{
    // Text expects a German number, while TEXT_CONFIG_UNWRITABLE is an offset from a language
    // base, so the German base is added first and Text then switches to the current language.
    if (!WritePlaySettings(PlaySettingsPath(m_doc.ConfigPath()), m_doc.Play))
        m_doc.platform.MessageBox(Text(static_cast<int>(LANGUAGE_GERMAN) + TEXT_CONFIG_UNWRITABLE));
}

// Acts only on the difference to the document's settings. The same tune staying on is left
// playing; another tune while music is on stops the old one and starts the new one; switching off
// stops the current one.
void CGameCommands::ApplyMusic(int musicOn, const std::string& midiFile)
{
    CCommonSettings& settings = m_doc.Common();
    CSoundSystem& sound = m_doc.platform.Sound();
    bool wasPlaying = settings.MusicOn != 0;
    if (midiFile != settings.MidiFile) {
        if (wasPlaying)
            sound.StopMusic(settings.MidiFile);
        // The new tune counts as not yet playing, which lets the start below happen even though
        // music was on before.
        wasPlaying = false;
    }
    // The old name is needed to stop the old tune, so it is overwritten only after that.
    settings.MidiFile = midiFile;
    settings.MusicOn = musicOn;
    if (settings.MusicOn != 0 && !wasPlaying) {
        // MusicOn ends up as what really happened: a tune that fails to start leaves it at 0.
        settings.MusicOn = sound.StartMusic(settings.MidiFile) ? 1 : 0;
        if (settings.MusicOn == 0)
            m_doc.platform.MessageBox(Text(m_texts.musicUnplayable));
    } else if (settings.MusicOn == 0 && wasPlaying) {
        sound.StopMusic(settings.MidiFile);
    }
}

void CGameCommands::OnMusicUnplayable()
{
    CCommonSettings& settings = m_doc.Common();
    if (settings.MusicOn == 0)
        return;
    // Cleared before the box opens, so a second report arriving meanwhile ends at the check above
    // and shows no second message.
    settings.MusicOn = 0;
    m_doc.platform.MessageBox(Text(m_texts.musicUnplayable));
    WriteConfig(m_doc, m_strings);
}

void CGameCommands::OnCardBack()
{
    if (!ConfirmNewGame())
        return;
    // The dialog has no Cancel: closing it chooses the first back, and a new
    // game starts either way.
    int back = m_dialogs.ChooseCardBack(m_doc.Common().LanguageBase);
    m_doc.ResetScores();
    // The back is put into the document before WriteConfig, which would otherwise store the old
    // one.
    m_doc.SetCardBack(back);
    WriteConfig(m_doc, m_strings);
    m_table.QuietRestart();
}

// Needs neither the busy guard nor a restart, because the colour only calls for a repaint of the
// table.
void CGameCommands::OnBackgroundColor()
{
    // The dialog starts at the table's colour, so a small change is easy.
    CColor color = m_doc.Common().BackgroundColor;
    if (!m_dialogs.ChooseColor(color))
        return;
    m_doc.Common().BackgroundColor = color;
    m_table.RepaintTable();
    WriteConfig(m_doc, m_strings);
}

void CGameCommands::OnLanguage()
{
    int languageBase = m_doc.Common().LanguageBase;
    if (!m_dialogs.ChooseLanguage(languageBase))
        return;
    // Set before the closing message, which therefore already appears in the new language.
    m_doc.Common().LanguageBase = languageBase;
    WriteConfig(m_doc, m_strings);
    if (onLanguageChanged)
        onLanguageChanged(languageBase);
    m_doc.platform.MessageBox(Text(m_texts.languageChanged));
}
