#pragma once

// The four options of the rules page, with the defaults a new player finds.
struct CDrommelRules {
    bool RuleEndRoundWhenOut = false;
    bool RuleSpadeNineLocks = false;
    bool RuleClubNinePenalty = false;
    bool RuleRedSuitNineWild = true;
};
