#pragma once

namespace drommel {

// Command ids of Drommel's menus and toolbars; where two exist, the German
// menu and toolbar use the first and the English ones the second.
enum CDrommelCommand {
    ID_NEW_GAME = 32771,
    ID_NEW_GAME_EN = 32787,
    ID_PLAYERS = 32773,
    ID_SETTINGS = 32774,
    ID_SETTINGS_EN = 32790,
    ID_LANGUAGE = 32775,
    ID_CARD_BACK = 32776,
    ID_BACKGROUND_COLOR = 32777,
    ID_SHOW_RANKING = 32778,
    ID_SHOW_RANKING_EN = 32789,
    ID_RESET_RANKING = 32779,
    ID_MANUAL = 32780,
    ID_MANUAL_EN = 32791,
    ID_INFO = 32783,
};

} // namespace drommel
