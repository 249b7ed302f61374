// The game menu's commands: new game, seats, settings, card back, colour,
// language, ranking list and help.
#include "zim/TabuloView.h"

#include "platform/Platform.h"
#include "shell/FrameState.h"
#include "zim/TabuloConfig.h"
#include "zim/TabuloDoc.h"
#include "zim/ZimCommands.h"
#include "zim/ZimDialogs.h"

bool CTabuloView::OnCommand(int id)
{
    switch (id) {
    case ID_NEW_GAME:
    case ID_NEW_GAME_EN:
        OnNewGame();
        return true;
    case ID_NEXT_PLAYER:
    case ID_NEXT_PLAYER_EN:
        OnNextPlayer();
        return true;
    case ID_PLAYERS:
        OnPlayers();
        return true;
    case ID_SETTINGS:
    case ID_SETTINGS_EN:
        OnSettings();
        return true;
    case ID_SHOW_RANKING:
    case ID_SHOW_RANKING_EN:
        m_dialogs.ShowRanking();
        return true;
    case ID_RESET_RANKING:
        if (m_doc.platform.MessageBox(Text(1120), CBoxKind::YesNoQuestion) == CAnswer::Yes)
            m_dialogs.ResetRanking();
        return true;
    case ID_CARD_BACK:
        OnCardBack();
        return true;
    case ID_BACKGROUND_COLOR:
        OnBackgroundColor();
        return true;
    case ID_INFO:
        m_dialogs.ShowInfo(m_doc.LanguageBase);
        return true;
    case ID_LANGUAGE:
        OnLanguage();
        return true;
    case ID_MANUAL:
    case ID_MANUAL_EN:
        m_dialogs.ShowHelp(m_doc.LanguageBase, "");
        return true;
    case ID_HELP:
        m_dialogs.ShowHelp(m_doc.LanguageBase, m_frame.HelpTopic);
        return true;
    default:
        return false;
    }
}

void CTabuloView::OnPlayers()
{
    if (!ConfirmNewGame())
        return;
    ResetScores();
    CPlayersValues values;
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        const CPlayer& player = m_doc.Seat(seat);
        values.names[seat] = player.Name;
        values.plays[seat] = player.Plays;
        values.computer[seat] = player.Computer;
    }
    if (!m_dialogs.EditPlayers(values, m_doc.LanguageBase))
        return;
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        CPlayer& player = m_doc.Seat(seat);
        player.Name = values.names[seat];
        // The person's own seat always plays and is never the computer's.
        if (seat > 0) {
            player.Computer = values.computer[seat] != 0 ? 1 : 0;
            player.Plays = player.InRound = values.plays[seat] != 0 ? 1 : 0;
        }
        player.Score = 0;
    }
    QuietRestart();
    WriteConfig(m_doc, m_strings);
    if (m_doc.platform.MessageBox(Text(1118), CBoxKind::YesNoQuestion) == CAnswer::Yes)
        m_dialogs.ResetRanking();
}

void CTabuloView::OnSettings()
{
    if (!ConfirmNewGame())
        return;
    ResetScores();
    CSettingsValues values;
    values.PointsToWin = m_doc.PointsToWin;
    values.CardsPerPlayer = m_doc.CardsPerPlayer;
    values.ComputerMoveTime = m_doc.ComputerMoveTime;
    values.AnimateCards = m_doc.AnimateCards;
    values.CardSpeed = m_doc.CardSpeed;
    values.rules = {m_doc.RuleLayAfterDraw, m_doc.RuleEightOnEight, m_doc.RuleJackAlways,
                    m_doc.RuleAnythingOnFirstJack, m_doc.RuleEndRoundWhenOut};
    values.SoundOn = m_doc.SoundOn;
    values.MusicOn = m_doc.MusicOn;
    values.MidiFile = m_doc.MidiFile;
    if (!m_dialogs.EditSettings(values, m_doc.LanguageBase))
        return;

    m_doc.PointsToWin = static_cast<int>(values.PointsToWin);
    m_doc.CardsPerPlayer = values.CardsPerPlayer;
    m_doc.ComputerMoveTime = values.ComputerMoveTime;
    m_doc.AnimateCards = values.AnimateCards;
    m_doc.RuleLayAfterDraw = values.rules[0];
    m_doc.RuleEightOnEight = values.rules[1];
    m_doc.RuleJackAlways = values.rules[2];
    m_doc.RuleAnythingOnFirstJack = values.rules[3];
    m_doc.RuleEndRoundWhenOut = values.rules[4];
    ApplyMusicSettings(values);
    m_doc.SoundOn = values.SoundOn;
    m_doc.CardSpeed = values.CardSpeed;
    QuietRestart();
    WriteConfig(m_doc, m_strings);
}

void CTabuloView::ApplyMusicSettings(const CSettingsValues& values)
{
    CSoundSystem& sound = m_doc.platform.Sound();
    bool wasPlaying = m_doc.MusicOn != 0;
    if (values.MidiFile != m_doc.MidiFile) {
        if (wasPlaying)
            sound.StopMusic(m_doc.MidiFile);
        wasPlaying = false;
    }
    m_doc.MidiFile = values.MidiFile;
    m_doc.MusicOn = values.MusicOn;
    if (m_doc.MusicOn != 0 && !wasPlaying) {
        m_doc.MusicOn = sound.StartMusic(m_doc.MidiFile) ? 1 : 0;
        if (m_doc.MusicOn == 0)
            m_doc.platform.MessageBox(Text(1119));
    } else if (m_doc.MusicOn == 0 && wasPlaying) {
        sound.StopMusic(m_doc.MidiFile);
    }
}

void CTabuloView::OnCardBack()
{
    if (!ConfirmNewGame())
        return;
    ResetScores();
    int back = m_dialogs.ChooseCardBack(m_doc.LanguageBase);
    m_doc.SetCardBack(back);
    WriteConfig(m_doc, m_strings);
    QuietRestart();
}

void CTabuloView::OnBackgroundColor()
{
    // The dialog starts at the table's colour, so a small change is easy.
    CColor color = m_doc.BackgroundColor;
    if (!m_dialogs.ChooseColor(color))
        return;
    m_doc.BackgroundColor = color;
    ForcePanels = 1;
    InvalidateAll(true);
    UpdateWindow();
    ForcePanels = 0;
    WriteConfig(m_doc, m_strings);
}

void CTabuloView::OnLanguage()
{
    int languageBase = m_doc.LanguageBase;
    if (!m_dialogs.ChooseLanguage(languageBase))
        return;
    m_doc.LanguageBase = languageBase;
    WriteConfig(m_doc, m_strings);
    m_doc.platform.MessageBox(Text(1121));
}
