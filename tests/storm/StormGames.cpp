#include "StormGame.h"
#include "StormGameList.h"

#include "drommel/DrommelDoc.h"
#include "drommel/DrommelView.h"
#include "drommel/ui/DrommelGame.h"
#include "quarle/QuarleDoc.h"
#include "quarle/QuarleView.h"
#include "quarle/ui/QuarleGame.h"
#include "zim/ZimDoc.h"
#include "zim/ZimView.h"
#include "zim/ui/ZimGame.h"

namespace {

QPoint Middle(const CCardPile& pile)
{
    return {pile.x + 35, pile.y + 48};
}

// The part of each of the person's cards that shows, and the given piles.
std::vector<QPoint> PersonsCardsAnd(const CGameDoc& doc, std::initializer_list<const CCardPile*> piles)
{
    std::vector<QPoint> spots;
    doc.Seat(0).hand.ForEach([&](int number) {
        const CCard& card = doc.Card(number);
        spots.emplace_back(card.x + (card.covered != 0 ? 9 : 35), card.y + 48);
    });
    for (const CCardPile* pile : piles)
        spots.push_back(Middle(*pile));
    return spots;
}

void CountHands(const CGameDoc& doc, CCardCensus& census)
{
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        census.Hand(doc, seat);
}

CStormGame Zim()
{
    return {"Zim", &ZimGame,
            [](const CGameDoc& gameDoc, CGameTable& table) {
                const auto& doc = static_cast<const CZimDoc&>(gameDoc);
                CCardCensus census;
                census.Moving(static_cast<CZimView&>(table).Engine().MovingCard());
                CountHands(doc, census);
                census.Pile(doc, "draw pile", doc.DrawPile.Cards());
                census.Pile(doc, "discard pile", doc.DiscardPile.Cards());
                return census;
            },
            [](CGameTable& table) { return static_cast<CZimView&>(table).Engine().Busy(); },
            [](const CGameDoc& gameDoc) {
                const auto& doc = static_cast<const CZimDoc&>(gameDoc);
                return PersonsCardsAnd(doc, {&doc.DrawPile, &doc.DiscardPile});
            }};
}

CStormGame Quarle()
{
    return {"Quarle", &QuarleGame,
            [](const CGameDoc& gameDoc, CGameTable& table) {
                const auto& doc = static_cast<const CQuarleDoc&>(gameDoc);
                CCardCensus census;
                census.Moving(static_cast<CQuarleView&>(table).Engine().MovingCard());
                CountHands(doc, census);
                census.Pile(doc, "draw pile", doc.DrawPile.Cards());
                census.Pile(doc, "won tricks", doc.WonPile.Cards());
                for (int seat = 0; seat < SEAT_COUNT; ++seat) {
                    const CCardPile& place = doc.TrickPlaces[seat];
                    census.Pile(doc, "trick place " + std::to_string(seat), place.Cards());
                    if (place.CardCount() > 1)
                        census.Fault("trick place " + std::to_string(seat) + " holds two cards");
                }
                return census;
            },
            [](CGameTable& table) { return static_cast<CQuarleView&>(table).Engine().Busy(); },
            [](const CGameDoc& gameDoc) {
                const auto& doc = static_cast<const CQuarleDoc&>(gameDoc);
                return PersonsCardsAnd(doc, {&doc.TrickPlaces[0], &doc.TrickPlaces[2], &doc.WonPile});
            }};
}

CStormGame Drommel()
{
    return {"Drommel", &DrommelGame,
            [](const CGameDoc& gameDoc, CGameTable& table) {
                const auto& doc = static_cast<const CDrommelDoc&>(gameDoc);
                CCardCensus census;
                census.Moving(static_cast<CDrommelView&>(table).Engine().MovingCard());
                CountHands(doc, census);
                census.Pile(doc, "draw pile", doc.DrawPile.Cards());
                census.Pile(doc, "discard pile", doc.DiscardPile.Cards());
                return census;
            },
            [](CGameTable& table) { return static_cast<CDrommelView&>(table).Engine().Busy(); },
            [](const CGameDoc& gameDoc) {
                const auto& doc = static_cast<const CDrommelDoc&>(gameDoc);
                return PersonsCardsAnd(doc, {&doc.DrawPile, &doc.DiscardPile});
            }};
}

} // namespace

const std::vector<CStormGame>& StormGames()
{
    // The description above of every game the build has.
#define STORM_GAME(name, Title) Title(),
    static const std::vector<CStormGame> games = {TAVOLETTE_GAMES(STORM_GAME)};
#undef STORM_GAME
    return games;
}
