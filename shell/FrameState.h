#pragma once

#include <string>

#include "platform/Language.h"

// What the main frame shares with the game view: the busy flag that guards
// closing and restarting while the computer moves, and the help keyword of
// the open settings page.
struct CFrameState {
    int ComputerBusy = 0;
    // The strong player searches (off the window's thread): a new game or
    // closing then gives up the search instead of being refused.
    int ComputerThinking = 0;
    int LanguageBase = LANGUAGE_GERMAN;
    std::string HelpTopic;
};
