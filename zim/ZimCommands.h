#pragma once

namespace zim {

// Command ids of Zim's menus and toolbars; where two exist, the German menu
// and toolbar use the first and the English ones the second.
enum CZimCommand {
    ID_NEW_GAME = 32772,
    ID_NEW_GAME_EN = 32787,
    ID_NEXT_PLAYER = 32776,
    ID_NEXT_PLAYER_EN = 32788,
    ID_PLAYERS = 32771,
    ID_SETTINGS = 32775,
    ID_SETTINGS_EN = 32790,
    ID_SHOW_RANKING = 32777,
    ID_SHOW_RANKING_EN = 32789,
    ID_RESET_RANKING = 32778,
    ID_CARD_BACK = 32779,
    ID_BACKGROUND_COLOR = 32780,
    ID_INFO = 32781,
    ID_LANGUAGE = 32785,
    ID_MANUAL = 32783,
    ID_MANUAL_EN = 32791,
};

} // namespace zim
