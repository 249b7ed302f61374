#pragma once

#include <string>
#include <vector>

#include "shell/CommandTexts.h"
#include "shell/MenuLayout.h"

// The ids a program gives the shared commands. Where a command has two, the
// German menu and toolbar use the first and the English ones the second.
struct CSharedCommandIds {
    int newGame, newGameEn;
    int players;
    int settings, settingsEn;
    int language;
    int cardBack;
    int backgroundColor;
    int showRanking, showRankingEn;
    int resetRanking;
    int manual, manualEn;
    int info;
};

// The shared ids of a game whose command enumeration names them as every
// game does (ID_NEW_GAME, ID_NEW_GAME_EN, ...), each with its own value.
template <typename TCommand>
constexpr CSharedCommandIds SharedCommandIds()
{
    return {.newGame = TCommand::ID_NEW_GAME,
            .newGameEn = TCommand::ID_NEW_GAME_EN,
            .players = TCommand::ID_PLAYERS,
            .settings = TCommand::ID_SETTINGS,
            .settingsEn = TCommand::ID_SETTINGS_EN,
            .language = TCommand::ID_LANGUAGE,
            .cardBack = TCommand::ID_CARD_BACK,
            .backgroundColor = TCommand::ID_BACKGROUND_COLOR,
            .showRanking = TCommand::ID_SHOW_RANKING,
            .showRankingEn = TCommand::ID_SHOW_RANKING_EN,
            .resetRanking = TCommand::ID_RESET_RANKING,
            .manual = TCommand::ID_MANUAL,
            .manualEn = TCommand::ID_MANUAL_EN,
            .info = TCommand::ID_INFO};
}

// A command only one game has, in its game menu after "New game" and on the
// toolbar after the new-game button.
struct CGameMenuItem {
    std::string german, english;
    int idGerman, idEnglish;
    CToolIcon icon;
    // The table's key for the same move, shown beside the item.
    std::string key;
};

// What sets one program's frame apart from the others'.
struct CProgramFrameParts {
    CSharedCommandIds ids;
    // As the info item names the program: "Inf&o über <german>...", "&About <english>...".
    std::string germanName, englishName;
    std::vector<CGameMenuItem> gameItems;
    // The English language item's wording (its mnemonic differs between programs).
    std::string englishLanguageItem = "Define &language";
    int statusPanes = 2;
    // Shown when a command that restarts the game comes while the computer moves.
    int busyText;
};

// A program's menus, toolbar, command map and command texts, built from
// the menus every program shares and the parts that are its own.
struct CProgramFrame {
    explicit CProgramFrame(const CProgramFrameParts& parts);

    CFrameLayout layout;
    CCommandIds commandIds;
    CCommandTexts commandTexts;
};
