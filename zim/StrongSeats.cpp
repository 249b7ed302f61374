/*
 * Answers for a computer seat with the normal choice or, for a strong seat, with a search run
 * through m_runner. ChooseCard feeds m_memory on both sides of the decision: Catch must come first
 * so that the search sees clues that are up to date, and Decided last because it records the
 * choice and the hand size it leaves.
 */
#include "zim/StrongSeats.h"

#include "zim/ComputerChoice.h"
#include "zim/ZimDoc.h"

CZimStrongSeats::CZimStrongSeats(unsigned strongSeats, long gameSeed, CSearchRunner runner)
    : CZimStrongSeats([strongSeats] { return strongSeats; }, gameSeed, std::move(runner))
{
}

CZimStrongSeats::CZimStrongSeats(std::function<unsigned()> strongSeats, long gameSeed, CSearchRunner runner)
    : m_seats(std::move(strongSeats)), m_random(SeatStreams(gameSeed)), m_runner(std::move(runner))
{
}

template <typename TDecide>
int CZimStrongSeats::Decide(const CZimDoc& doc, int normal, TDecide decide)
{
    int seat = doc.CurrentSeat;
    if (!Strong(seat))
        return normal;
    CZimSeatView view = SeatView(doc, &m_memory);
    // Held by reference, so that the seat's stream moves on from one decision to the next.
    CStrongRandom& random = m_random[seat];
    return RunSearch(m_runner,
                     [&](const std::atomic<bool>* cancel) {
                         CZimSearch within = search;
                         within.cancel = cancel;
                         return decide(view, random, within);
                     },
                     normal);
}

int CZimStrongSeats::ChooseCard(const CZimDoc& doc)
{
    m_memory.Catch(doc);
    int choice = Decide(doc, zim::ChooseCard(doc), zim::StrongCard);
    m_memory.Decided(doc, choice, !Strong(doc.CurrentSeat));
    return choice;
}

int CZimStrongSeats::ChooseWish(const CZimDoc& doc)
{
    return Decide(doc, zim::MostHeldSuit(doc), zim::StrongWish);
}
