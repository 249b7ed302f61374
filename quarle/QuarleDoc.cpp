/*
 * Builds Quarle's document, picks the card faces for the deck in the settings, and answers
 * questions about the seats. Walks round the table wrap modulo SEAT_COUNT and stop after one lap,
 * so each ends even when no seat fits. Passing the turn needs a seat that both plays and is still
 * in the round; the other walks ask only whether it plays.
 */
#include "quarle/QuarleDoc.h"

#include "cards/CardImages.h"
#include "platform/Platform.h"
#include "quarle/QuarleDeck.h"
#include "quarle/QuarleResources.h"
#include "quarle/QuarleRulesPage.h"

namespace {

std::array<CCardPile, SEAT_COUNT> MakeTrickPlaces(const CClock& clock)
{
    return {CCardPile(clock, QUARLE_CARDS.placeholder), CCardPile(clock, QUARLE_CARDS.placeholder),
            CCardPile(clock, QUARLE_CARDS.placeholder), CCardPile(clock, QUARLE_CARDS.placeholder)};
}

} // namespace

CQuarleDoc::CQuarleDoc(CPlatform& platformServices)
    : CGameDocOf(platformServices, QUARLE_CARDS, QUARLE_SOUNDS, "Quarle.rng",
                 {QuarleSettingsTable, QuarleConfigLayout, QuarleRulesPage}),
      WonPile(platformServices.Clock(), QUARLE_CARDS.placeholder),
      TrickPlaces(MakeTrickPlaces(platformServices.Clock()))
{
}

int CQuarleDoc::FaceOf(int number) const
{
    if (settings.BavarianDeck != 0)
        return BavarianFaceImage(CardStyle(), number);
    return CGameDoc::FaceOf(number);
}

// Notes the deck the faces belong to, because the setting can change later while the cards on the
// table stay as they are.
void CQuarleDoc::CardsCreated()
{
    m_bavarianFaces = settings.BavarianDeck != 0;
}

void CQuarleDoc::NextSeat()
{
    // One lap at most, so a table with nobody left cannot loop.
    for (int tries = 0; tries < SEAT_COUNT; ++tries) {
        // The turn itself moves with each try, so after a lap without a match it is back at the
        // seat it started from.
        CurrentSeat = (CurrentSeat + 1) % SEAT_COUNT;
        const CPlayer& next = Current();
        if (next.Plays != 0 && next.InRound != 0)
            return;
    }
}

int CQuarleDoc::PreviousSeat() const
{
    int seat = CurrentSeat;
    for (int tries = 0; tries < SEAT_COUNT; ++tries) {
        // Adding SEAT_COUNT - 1 steps back without going negative: with four seats, 0 becomes 3.
        seat = (seat + SEAT_COUNT - 1) % SEAT_COUNT;
        if (Seat(seat).Plays != 0)
            return seat;
    }
    return CurrentSeat;
}

bool CQuarleDoc::SeatHoldsSuit(int seat, int suit) const
{
    bool found = false;
    Seat(seat).hand.ForEachWhile([&](int number) {
        // Answering false at the match ends the walk; a further card would overwrite the result.
        found = Card(number).suit == suit;
        return !found;
    });
    return found;
}

int CQuarleDoc::PlayingSeats() const
{
    int playing = 0;
    for (const CPlayer& player : Seats())
        playing += player.Plays != 0 ? 1 : 0;
    return playing;
}

int CQuarleDoc::PlayingSeatFrom(int seat) const
{
    // Try 0 is the given seat itself, so a playing seat answers its own number.
    for (int tries = 0; tries < SEAT_COUNT; ++tries) {
        int candidate = (seat + tries) % SEAT_COUNT;
        if (Seat(candidate).Plays != 0)
            return candidate;
    }
    return 0;
}
