/*
 * Builds a program's menus, toolbars, button pictures and command map from one set of parts. The
 * German and English menus and toolbars are both made at once, and where a command has two ids,
 * both lead to the same shell command and the same picture. The game's own items go into menus,
 * toolbars and pictures but not into the command map, which holds the shared commands.
 */
#include "shell/ProgramFrame.h"

#include "shell/PlayTexts.h"

namespace {

const char* const NEW_GAME_KEY = "F2";

// The game menu is put together first because the number of the game's own items varies; they go
// between "New game" and the shared ending. An empty item `{}` has id 0 and so becomes a
// separator.
CMenuBarLayout GermanMenu(const CProgramFrameParts& parts)
{
    const CSharedCommandIds& ids = parts.ids;
    CMenuPopup game{"&Spiel", {{"&Neu", ids.newGame, NEW_GAME_KEY}}};
    for (const CGameMenuItem& item : parts.gameItems)
        game.items.push_back({item.german, item.idGerman, item.key});
    game.items.insert(game.items.end(), {{"&Letzte Runde", ID_LAST_ROUND}, {}, {"&Beenden", ID_FRAME_EXIT}});
    return {
        game,
        {"&Einstellungen",
         {{"&Spieler festlegen", ids.players},
          {"Spiel&regeln und Einstellungen", ids.settings},
          {"Sprache &festlegen", ids.language},
          {},
          {"&Deckblatt wählen", ids.cardBack},
          {"&Hintergrundfarbe wählen", ids.backgroundColor}}},
        {"&Rangliste", {{"Rangliste &anzeigen", ids.showRanking}, {"Rangliste &löschen", ids.resetRanking}}},
        {"&Ansicht", {{"&Symbolleiste", ID_FRAME_TOOLBAR}, {"S&tatusleiste", ID_FRAME_STATUS_BAR}}},
        {"&Hilfe",
         {{"&Bedienung und Spielregeln", ids.manual}, {}, {"Inf&o über " + parts.germanName + "...", ids.info}}},
    };
}

// Has the same order of popups and items as the German menu. Commands with a second id use it
// here; players, language, card back, background color, resetting the ranking and info have one id
// for both languages.
CMenuBarLayout EnglishMenu(const CProgramFrameParts& parts)
{
    const CSharedCommandIds& ids = parts.ids;
    CMenuPopup game{"&Game", {{"&New game", ids.newGameEn, NEW_GAME_KEY}}};
    for (const CGameMenuItem& item : parts.gameItems)
        game.items.push_back({item.english, item.idEnglish, item.key});
    game.items.insert(game.items.end(), {{"&Last round", ID_LAST_ROUND_EN}, {}, {"&Exit", ID_FRAME_EXIT}});
    return {
        game,
        {"&Settings",
         {{"&Players...", ids.players},
          {"&Rules and settings", ids.settingsEn},
          {parts.englishLanguageItem, ids.language},
          {},
          {"&Choose cardback", ids.cardBack},
          {"Change &background color", ids.backgroundColor}}},
        {"&High score list",
         {{"&Show high score list", ids.showRankingEn}, {"&Delete high score list", ids.resetRanking}}},
        {"&View", {{"&Toolbar", ID_FRAME_TOOLBAR}, {"&Statusbar", ID_FRAME_STATUS_BAR}}},
        {"&Help", {{"&Index", ids.manualEn}, {}, {"&About " + parts.englishName + "...", ids.info}}},
    };
}

// New game, the game's own buttons, ranking, settings and manual, in groups.
CToolbarLayout Toolbar(const CProgramFrameParts& parts, bool english)
{
    const CSharedCommandIds& ids = parts.ids;
    // Each 0 is a gap. Without items of the game's own the row is new game, gap, ranking,
    // settings, gap, manual.
    CToolbarLayout buttons{english ? ids.newGameEn : ids.newGame, 0};
    // Every button brings the gap after it, so the row stays evenly grouped for any number of
    // items, including none.
    for (const CGameMenuItem& item : parts.gameItems)
        buttons.insert(buttons.end(), {english ? item.idEnglish : item.idGerman, 0});
    buttons.insert(buttons.end(), {english ? ids.showRankingEn : ids.showRanking,
                                   english ? ids.settingsEn : ids.settings, 0, english ? ids.manualEn : ids.manual});
    return buttons;
}

// One list serves both toolbars, so each picture is entered under the German and the English id.
// An id that stands on a toolbar needs its entry here too.
std::vector<std::pair<int, CToolIcon>> ToolIcons(const CProgramFrameParts& parts)
{
    const CSharedCommandIds& ids = parts.ids;
    std::vector<std::pair<int, CToolIcon>> icons{{ids.newGame, CToolIcon::NewGame},
                                                 {ids.newGameEn, CToolIcon::NewGame}};
    for (const CGameMenuItem& item : parts.gameItems)
        icons.insert(icons.end(), {{item.idGerman, item.icon}, {item.idEnglish, item.icon}});
    icons.insert(icons.end(), {{ids.showRanking, CToolIcon::Ranking},
                               {ids.showRankingEn, CToolIcon::Ranking},
                               {ids.settings, CToolIcon::Settings},
                               {ids.settingsEn, CToolIcon::Settings},
                               {ids.manual, CToolIcon::Manual},
                               {ids.manualEn, CToolIcon::Manual}});
    return icons;
}

// Several ids may lead to one command, so the code behind a command need not know which language's
// menu it came from. The frame's help id has a command of its own, apart from the manual's.
CCommandIds CommandIds(const CSharedCommandIds& ids)
{
    return {
        {ids.newGame, CShellCommand::NewGame},
        {ids.newGameEn, CShellCommand::NewGame},
        {ids.players, CShellCommand::Players},
        {ids.settings, CShellCommand::Settings},
        {ids.settingsEn, CShellCommand::Settings},
        {ids.showRanking, CShellCommand::ShowRanking},
        {ids.showRankingEn, CShellCommand::ShowRanking},
        {ids.resetRanking, CShellCommand::ResetRanking},
        {ids.cardBack, CShellCommand::CardBack},
        {ids.backgroundColor, CShellCommand::BackgroundColor},
        {ids.info, CShellCommand::Info},
        {ids.language, CShellCommand::Language},
        {ids.manual, CShellCommand::Manual},
        {ids.manualEn, CShellCommand::Manual},
        {ID_FRAME_HELP, CShellCommand::Help},
        {ID_LAST_ROUND, CShellCommand::LastRound},
        {ID_LAST_ROUND_EN, CShellCommand::LastRound},
    };
}

} // namespace

// The layout is filled by position, so these values must follow the order of the fields in
// CFrameLayout; the two menus, or the two toolbars, could be swapped without the compiler
// noticing. The busy text goes to both the layout and the command texts.
CProgramFrame::CProgramFrame(const CProgramFrameParts& parts)
    : layout{GermanMenu(parts),   EnglishMenu(parts),  Toolbar(parts, false),
             Toolbar(parts, true), parts.statusPanes, parts.busyText,
             ToolIcons(parts)},
      commandIds(CommandIds(parts.ids)),
      commandTexts{.busy = parts.busyText}
{
}
