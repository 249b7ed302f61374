/*
 * Answers the three choices a computer seat has to make, by search where the seat is strong and by
 * the normal rules elsewhere. Each choice first works out the normal answer and hands it to Decide
 * together with the matching strong function. Decide returns the normal answer for other seats;
 * for a strong one it takes a view of the document and runs the search on that seat's own random
 * stream.
 */
#include "quarle/StrongSeats.h"

#include "quarle/ComputerChoice.h"
#include "quarle/QuarleDoc.h"
#include "quarle/TurnSituation.h"

// A fixed set is wrapped as a function that returns it. Bit n stands for seat n, so 5 makes seats
// 0 and 2 strong.
CQuarleStrongSeats::CQuarleStrongSeats(unsigned strongSeats, long gameSeed, CSearchRunner runner)
    : CQuarleStrongSeats([strongSeats] { return strongSeats; }, gameSeed, std::move(runner))
{
}

CQuarleStrongSeats::CQuarleStrongSeats(std::function<unsigned()> strongSeats, long gameSeed, CSearchRunner runner)
    : m_seats(std::move(strongSeats)), m_random(SeatStreams(gameSeed)), m_runner(std::move(runner))
{
}

template <typename TDecide>
int CQuarleStrongSeats::Decide(const CQuarleDoc& doc, const CTrick& trick, int normal, TDecide decide)
{
    int seat = doc.CurrentSeat;
    // Leaving here, before the stream is touched, means a normal decision draws no random numbers
    // from it.
    if (!Strong(seat))
        return normal;
    CQuarleSeatView view = SeatView(doc, trick);
    CStrongRandom& random = m_random[seat];
    return RunSearch(m_runner,
                     [&](const std::atomic<bool>* cancel) {
                         // Working on a copy keeps this run's cancel flag out of the member, where
                         // it would outlast the run.
                         CQuarleSearch within = search;
                         within.cancel = cancel;
                         return decide(view, random, within);
                     },
                     normal);
}

int CQuarleStrongSeats::ChooseCard(const CQuarleDoc& doc, const CTrick& trick)
{
    CTurnSituation situation{doc.Current().hand, trick, doc.HittingRank, doc.TrumpSuit,
                             doc.settings.RuleTrumpOnTrump != 0};
    int normal = quarle::ChooseCard(situation);
    return Decide(doc, trick, normal, [](const CQuarleSeatView& view, CStrongRandom& random,
                                         const CQuarleSearch& within) { return quarle::StrongCard(view, random, within); });
}

int CQuarleStrongSeats::ChooseHittingRank(const CQuarleDoc& doc)
{
    int normal = quarle::ComputerNameHittingRank(doc.Current().hand);
    // The naming is decided without a running trick, hence the empty one.
    return Decide(doc, CTrick(), normal, [](const CQuarleSeatView& view, CStrongRandom& random,
                                            const CQuarleSearch& within) {
        return quarle::StrongHittingRank(view, random, within);
    });
}

int CQuarleStrongSeats::ChooseTrump(const CQuarleDoc& doc)
{
    int normal = quarle::ComputerNameTrump(doc.Current().hand);
    return Decide(doc, CTrick(), normal, [](const CQuarleSeatView& view, CStrongRandom& random,
                                            const CQuarleSearch& within) { return quarle::StrongTrump(view, random, within); });
}
