#pragma once

#include <string>

#include "cards/CardPile.h"
#include "shell/GameDocOf.h"
#include "zim/LayVerdict.h"
#include "zim/ZimSettings.h"

// Zim's game document: besides what every game holds, the discard pile, the
// state of the round and Zim's settings. Lives as long as the program.
class CZimDoc : public CGameDocOf<CZimSettings> {
public:
    explicit CZimDoc(CPlatform& platform);

    // Passes the turn; skips a seat for an eight when that rule applies.
    // Returns the seat skipped, or -1.
    int NextSeat();
    // The top card and the state of the turn, as the rules see them.
    CZimTurn Turn() const;

    CCardPile DiscardPile;

    int PendingDraws = 0;
    int EightServed = 0;
    int FirstJackFree = 0;
    int SevenActive = 0;
    int DrawnThisClick = 0;
    int WishedSuit = 0;

protected:
    int PointsOf(int rank) const override;
};
