#pragma once

#include <array>

#include "cards/CardPile.h"
#include "shell/GameDocOf.h"
#include "quarle/QuarleSettings.h"

// Quarle's game document: besides what every game holds, the pile of won
// tricks, the four trick places, the named hitting rank and trump, and
// Quarle's settings. Lives as long as the program.
class CQuarleDoc : public CGameDocOf<CQuarleSettings> {
public:
    explicit CQuarleDoc(CPlatform& platform);

    // Moves the turn on to the next seat that plays and still has cards.
    void NextSeat();
    // The playing seat before the current one, whose trick place holds the
    // card played just before (empty when the current seat leads).
    int PreviousSeat() const;
    bool SeatHoldsSuit(int seat, int suit) const;
    // Seats whose `Plays` is set.
    int PlayingSeats() const;
    // `seat` if it plays, else the next seat after it that does.
    int PlayingSeatFrom(int seat) const;

    // The cards show the Bavarian deck. The faces are made once at start, so
    // this stays when the setting changes, until the next start.
    bool GermanSuitedFaces() const override { return m_bavarianFaces; }

    CCardPile WonPile;
    std::array<CCardPile, SEAT_COUNT> TrickPlaces;

    // 0 until named; then 6-13 and 1-4.
    int HittingRank = 0;
    int TrumpSuit = 0;

protected:
    int FaceOf(int number) const override;
    int PointsOf(int) const override { return 0; }
    void CardsCreated() override;

private:
    bool m_bavarianFaces = false;
};
