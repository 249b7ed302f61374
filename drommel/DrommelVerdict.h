#pragma once

// What the rules say about laying one card: legal, or the reason, the sound
// of the refusal and whether the card returns to the hand. Reacting to it
// (sound, message box, moving the card) is the caller's part.
struct CDrommelVerdict {
    bool legal = true;
    int message = 0;  // German text id, the English one is id + 4000; 0 = none
    int sound = -1;   // sound slot; -1 = none
    bool backToHand = false;
};
