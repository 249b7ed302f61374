/*
 * Describes the German and English menus and toolbars, the busy text and the icon for each toolbar
 * command as one constant layout. Where a command has two ids, the German side uses one and the
 * English side the other; commands with a single id, such as ID_PLAYERS, appear in both menus. The
 * ids tie the parts together: an entry in a menu, a button in a toolbar and its icon belong to
 * each other through the same number.
 */
#include "zim/ZimMenus.h"

#include "shell/PlayTexts.h"
#include "zim/ZimCommands.h"
#include "zim/ZimProgram.h"

const CFrameLayout& ZimFrameLayout()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // The two menus list the same commands in the same order, and a new command has to be added to
    // both. A new toolbar button needs its id in both toolbar lists and an icon entry for each id,
    // as the ten entries below do for the five buttons of each language.
    static const CFrameLayout layout{
        // German menu
        {
            {"&Spiel",
             {{"&Neu", ID_NEW_GAME},
              {"Nächster &Spieler", ID_NEXT_PLAYER},
              {"&Letzte Runde", ID_LAST_ROUND},
              {},
              {"&Beenden", ID_APP_EXIT}}},
            {"&Einstellungen",
             {{"&Spieler festlegen", ID_PLAYERS},
              {"Spiel&regeln und Einstellungen", ID_SETTINGS},
              {"Sprache &festlegen", ID_LANGUAGE},
              {},
              {"&Deckblatt wählen", ID_CARD_BACK},
              {"&Hintergrundfarbe wählen", ID_BACKGROUND_COLOR}}},
            {"&Rangliste", {{"Rangliste &anzeigen", ID_SHOW_RANKING}, {"Rangliste &löschen", ID_RESET_RANKING}}},
            {"&Ansicht", {{"&Symbolleiste", ID_VIEW_TOOLBAR}, {"S&tatusleiste", ID_VIEW_STATUS_BAR}}},
            {"&Hilfe", {{"&Bedienung und Spielregeln", ID_MANUAL}, {}, {"Inf&o über Zim Zim...", ID_INFO}}},
        },
        // English menu
        {
            {"&Game",
             {{"&New game", ID_NEW_GAME_EN},
              {"Next &player", ID_NEXT_PLAYER_EN},
              {"&Last round", ID_LAST_ROUND_EN},
              {},
              {"&Exit", ID_APP_EXIT}}},
            {"&Settings",
             {{"&Players...", ID_PLAYERS},
              {"&Rules and settings", ID_SETTINGS_EN},
              {"Define &language", ID_LANGUAGE},
              {},
              {"&Choose cardback", ID_CARD_BACK},
              {"Change &background color", ID_BACKGROUND_COLOR}}},
            {"&High score list", {{"&Show high score list", ID_SHOW_RANKING_EN}, {"&Delete high score list", ID_RESET_RANKING}}},
            {"&View", {{"&Toolbar", ID_VIEW_TOOLBAR}, {"&Statusbar", ID_VIEW_STATUS_BAR}}},
            {"&Help", {{"&Index", ID_MANUAL_EN}, {}, {"&About Zim Zim...", ID_INFO}}},
        },
        {ID_NEW_GAME, 0, ID_NEXT_PLAYER, 0, ID_SHOW_RANKING, ID_SETTINGS, 0, ID_MANUAL},
        {ID_NEW_GAME_EN, 0, ID_NEXT_PLAYER_EN, 0, ID_SHOW_RANKING_EN, ID_SETTINGS_EN, 0, ID_MANUAL_EN},
        2,
        ZimCommandTexts().busy,
        {{ID_NEW_GAME, CToolIcon::NewGame},
         {ID_NEW_GAME_EN, CToolIcon::NewGame},
         {ID_NEXT_PLAYER, CToolIcon::NextPlayer},
         {ID_NEXT_PLAYER_EN, CToolIcon::NextPlayer},
         {ID_SHOW_RANKING, CToolIcon::Ranking},
         {ID_SHOW_RANKING_EN, CToolIcon::Ranking},
         {ID_SETTINGS, CToolIcon::Settings},
         {ID_SETTINGS_EN, CToolIcon::Settings},
         {ID_MANUAL, CToolIcon::Manual},
         {ID_MANUAL_EN, CToolIcon::Manual}},
    };
    return layout;
}
