/*
 * Describes Drommel's menus and toolbars as one table in German and English. Both menu trees have
 * the same shape, and the two command rows after them follow the same order. The icon list then
 * gives every nonzero id in those rows its picture, so a command added to a row needs an entry
 * there as well.
 */
#include "drommel/DrommelMenus.h"

#include "shell/PlayTexts.h"
#include "drommel/DrommelCommands.h"
#include "drommel/DrommelProgram.h"

// Entries are matched by position, so their order must stay as it is. Some commands, such as
// ID_PLAYERS, share one id between the languages, while others, such as ID_NEW_GAME and
// ID_NEW_GAME_EN, have two that both need handling.
const CFrameLayout& DrommelFrameLayout()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid; the busy text is fetched only that once.
    static const CFrameLayout layout{
        // German menu
        {
            {"&Spiel", {{"&Neu", ID_NEW_GAME}, {"&Letzte Runde", ID_LAST_ROUND}, {}, {"&Beenden", ID_APP_EXIT}}},
            {"&Einstellungen",
             {{"&Spieler festlegen", ID_PLAYERS},
              {"Spiel&regeln und Einstellungen", ID_SETTINGS},
              {"Sprache &festlegen", ID_LANGUAGE},
              {},
              {"&Deckblatt wählen", ID_CARD_BACK},
              {"&Hintergrundfarbe wählen", ID_BACKGROUND_COLOR}}},
            {"&Rangliste", {{"Rangliste &anzeigen", ID_SHOW_RANKING}, {"Rangliste &löschen", ID_RESET_RANKING}}},
            {"&Ansicht", {{"&Symbolleiste", ID_VIEW_TOOLBAR}, {"S&tatusleiste", ID_VIEW_STATUS_BAR}}},
            {"&Hilfe", {{"&Bedienung und Spielregeln", ID_MANUAL}, {}, {"Inf&o über Drommel...", ID_INFO}}},
        },
        // English menu
        {
            {"&Game", {{"&New game", ID_NEW_GAME_EN}, {"&Last round", ID_LAST_ROUND_EN}, {}, {"&Exit", ID_APP_EXIT}}},
            {"&Settings",
             {{"&Players...", ID_PLAYERS},
              {"&Rules and settings", ID_SETTINGS_EN},
              {"&Define language", ID_LANGUAGE},
              {},
              {"&Choose cardback", ID_CARD_BACK},
              {"Change &background color", ID_BACKGROUND_COLOR}}},
            {"&High score list",
             {{"&Show high score list", ID_SHOW_RANKING_EN}, {"&Delete high score list", ID_RESET_RANKING}}},
            {"&View", {{"&Toolbar", ID_VIEW_TOOLBAR}, {"&Statusbar", ID_VIEW_STATUS_BAR}}},
            {"&Help", {{"&Index", ID_MANUAL_EN}, {}, {"&About Drumble...", ID_INFO}}},
        },
        {ID_NEW_GAME, 0, ID_SHOW_RANKING, ID_SETTINGS, 0, ID_MANUAL},
        {ID_NEW_GAME_EN, 0, ID_SHOW_RANKING_EN, ID_SETTINGS_EN, 0, ID_MANUAL_EN},
        2,
        DrommelCommandTexts().busy,
        {{ID_NEW_GAME, CToolIcon::NewGame},
         {ID_NEW_GAME_EN, CToolIcon::NewGame},
         {ID_SHOW_RANKING, CToolIcon::Ranking},
         {ID_SHOW_RANKING_EN, CToolIcon::Ranking},
         {ID_SETTINGS, CToolIcon::Settings},
         {ID_SETTINGS_EN, CToolIcon::Settings},
         {ID_MANUAL, CToolIcon::Manual},
         {ID_MANUAL_EN, CToolIcon::Manual}},
    };
    return layout;
}
