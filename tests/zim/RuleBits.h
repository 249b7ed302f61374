#pragma once

#include "zim/ZimDoc.h"

// Sets Zim's five rule flags from the bits of `rules` (0 to 31), so a test
// can go over every rule set.
inline void SetRules(CZimDoc& doc, int rules)
{
    doc.settings.RuleLayAfterDraw = rules & 1;
    doc.settings.RuleEightOnEight = (rules >> 1) & 1;
    doc.settings.RuleJackAlways = (rules >> 2) & 1;
    doc.settings.RuleAnythingOnFirstJack = (rules >> 3) & 1;
    doc.settings.RuleEndRoundWhenOut = (rules >> 4) & 1;
}
