#pragma once

#include <string>
#include <utility>
#include <vector>

// A program's menus and toolbars as data. An item with id 0 is a separator.
struct CMenuItem {
    std::string text;
    int id = 0;
    // The key shown beside the item: a function key is the item's shortcut;
    // a letter only reminds of the table's own key.
    std::string key;
};

struct CMenuPopup {
    std::string title;
    std::vector<CMenuItem> items;
};

using CMenuBarLayout = std::vector<CMenuPopup>;
// Command ids of the buttons, 0 for a gap.
using CToolbarLayout = std::vector<int>;

// The framework's own command ids, the same in every program.
constexpr int ID_FRAME_EXIT = 57665;
constexpr int ID_FRAME_HELP = 57670;
constexpr int ID_FRAME_TOOLBAR = 59392;
constexpr int ID_FRAME_STATUS_BAR = 59393;
// The idle text of the first status pane.
constexpr int ID_IDLE_TEXT = 57345;

// The picture on a toolbar button.
enum class CToolIcon { NewGame, NextPlayer, Ranking, Settings, Manual };

struct CFrameLayout {
    CMenuBarLayout germanMenu;
    CMenuBarLayout englishMenu;
    CToolbarLayout germanToolbar;
    CToolbarLayout englishToolbar;
    int statusPanes = 2;
    // The busy text shown when closing is refused, German number.
    int busyText = 1137;
    std::vector<std::pair<int, CToolIcon>> toolIcons;
};
