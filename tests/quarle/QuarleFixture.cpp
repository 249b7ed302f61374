/*
 * Sets up a Quarle table without a window, with scripted answers to the naming dialogs. The view
 * asks the namer, which records each request and takes the next value from `namings`; Arrange then
 * puts a chosen position on the table in place of the dealt one.
 */
#include "QuarleFixture.h"

#include "quarle/QuarleProgram.h"
#include "quarle/QuarleStrings.h"

std::string QuarleText(int id)
{
    return QuarleStrings().Load(id);
}

CQuarleTable::CQuarleTable() : CTableOf("quarle", QuarleStrings(), QuarleFrame().commandIds, QuarleFrame().commandTexts)
{
    // Done here and not in a base constructor, from which virtual calls would not yet reach this
    // class's overrides.
    Rebuild();
}

std::unique_ptr<CQuarleView> CQuarleTable::MakeView()
{
    namingRequests.clear();
    auto namer = [this](const CNamingRequest& request) {
        namingRequests.push_back(request);
        // A read-only request uses up no scripted answer.
        if (request.readOnly || namings.empty())
            return request.preselected;
        int value = namings.front();
        namings.pop_front();
        return value;
    };
    return std::make_unique<CQuarleView>(host, *doc, QuarleStrings(), frame, *gameDialogs, namer);
}

CNamedPiles CQuarleTable::Piles() const
{
    CNamedPiles piles{{"draw pile", &doc->DrawPile}, {"won tricks", &doc->WonPile}};
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        piles.emplace_back("trick place " + std::to_string(seat), &doc->TrickPlaces[seat]);
    return piles;
}

void CQuarleTable::Arrange(const std::vector<std::string>& hands, char hitting, char trump, int current)
{
    ClearTable({&doc->DrawPile, &doc->WonPile, &doc->TrickPlaces[0], &doc->TrickPlaces[1], &doc->TrickPlaces[2],
                &doc->TrickPlaces[3]});
    engine->ResetTrick();
    DealNamed(hands, false);
    for (int seat = 0; seat < static_cast<int>(hands.size()); ++seat) {
        doc->Seat(seat).InRound = doc->Seat(seat).Plays;
        doc->Seat(seat).Tricks = 0;
    }
    // Must follow the deal, since it takes the cards no hand was given.
    PileTheRest(doc->DrawPile);
    doc->HittingRank = hitting == 0 ? 0 : RankNamed(hitting);
    doc->TrumpSuit = trump == 0 ? 0 : SuitNamed(trump);
    doc->CurrentSeat = current;
    // Comes last, so that a test sees only what happens after the setup.
    ClearRecords();
}

std::string CQuarleTable::TrickPlaces() const
{
    std::vector<int> cards;
    for (const CCardPile& place : doc->TrickPlaces) {
        if (place.Top() > 0)
            cards.push_back(place.Top());
    }
    return CardNames(cards);
}

void CQuarleTable::ClearRecords()
{
    CHeadlessTable::ClearRecords();
    // Scripted answers in `namings` stay; only the requests made so far are forgotten.
    namingRequests.clear();
}
