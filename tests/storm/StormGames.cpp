/*
 * Describes each game to the input storm: how to count its cards, whether a round is running and
 * which points are worth clicking. Two games share one template because both have a draw and a
 * discard pile, while the third adds trick places and a rule of its own. The callbacks cast the
 * general document and table down to the game's classes unchecked, so a record may only be used
 * with the document and window of its own program.
 */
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
    // A fixed step from the pile's own position: a pile at (100, 50) is clicked at (135, 98).
    return {pile.x + 35, pile.y + 48};
}

// The part of each of the person's cards that shows, and the given piles.
std::vector<QPoint> PersonsCardsAnd(const CGameDoc& doc, std::initializer_list<const CCardPile*> piles)
{
    std::vector<QPoint> spots;
    doc.Seat(0).hand.ForEach([&](int number) {
        const CCard& card = doc.Card(number);
        // A covered card shows only a strip, so the point moves left: at x 200 it is 209 instead
        // of 235.
        spots.emplace_back(card.x + (card.covered != 0 ? 9 : 35), card.y + 48);
    });
    for (const CCardPile* pile : piles)
        spots.push_back(Middle(*pile));
    return spots;
}

// Zim and Drommel: a draw pile and a discard pile beside the hands.
template <class Doc, class View>
CStormGame WithDiscardPile(const char* name, const CGameProgram& (*program)())
{
    return {name, program,
            [](const CGameDoc& gameDoc, CGameTable& table) {
                const auto& doc = static_cast<const Doc&>(gameDoc);
                // The moving card may lie in no hand or pile, and without its number the census
                // would report it as lost.
                return TakeCensus(doc, {{"draw pile", &doc.DrawPile}, {"discard pile", &doc.DiscardPile}},
                                  static_cast<View&>(table).Engine().MovingCard());
            },
            [](CGameTable& table) { return static_cast<View&>(table).Engine().Busy(); },
            [](const CGameDoc& gameDoc) {
                const auto& doc = static_cast<const Doc&>(gameDoc);
                return PersonsCardsAnd(doc, {&doc.DrawPile, &doc.DiscardPile});
            }};
}

CStormGame Zim()
{
    return WithDiscardPile<CZimDoc, CZimView>("Zim", &ZimGame);
}

CStormGame Drommel()
{
    return WithDiscardPile<CDrommelDoc, CDrommelView>("Drommel", &DrommelGame);
}

CStormGame Quarle()
{
    return {"Quarle", &QuarleGame,
            [](const CGameDoc& gameDoc, CGameTable& table) {
                const auto& doc = static_cast<const CQuarleDoc&>(gameDoc);
                CNamedPiles piles{{"draw pile", &doc.DrawPile}, {"won tricks", &doc.WonPile}};
                for (int seat = 0; seat < SEAT_COUNT; ++seat)
                    piles.emplace_back("trick place " + std::to_string(seat), &doc.TrickPlaces[seat]);
                CCardCensus census =
                    TakeCensus(doc, piles, static_cast<CQuarleView&>(table).Engine().MovingCard());
                for (int seat = 0; seat < SEAT_COUNT; ++seat) {
                    // Two different cards on one place pass the general count, so this rule is
                    // checked here. A fault found earlier by the census stays the one reported.
                    if (doc.TrickPlaces[seat].CardCount() > 1)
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

} // namespace

const std::vector<CStormGame>& StormGames()
{
    // The description above of every game the build has.
#define STORM_GAME(name, Title) Title(),
    // Each list entry becomes a call of the function with that title, so a listed game without one
    // above does not compile.
    static const std::vector<CStormGame> games = {TAVOLETTE_GAMES(STORM_GAME)};
#undef STORM_GAME
    return games;
}
