#pragma once

#include <string>

#include "platform/Language.h"

// What the main frame shares with the game view: the busy flag that guards
// closing and restarting while the computer moves, and the help keyword of
// the open settings page.
struct CFrameState {
    int ComputerBusy = 0;
    int LanguageBase = LANGUAGE_GERMAN;
    std::string HelpTopic;
};
