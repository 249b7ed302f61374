/*
 * Makes the decision for a computer seat: the normal player's choice, or a search for seats whose
 * bit is set. Both paths report to the same clues, which feed later searches.
 */
#include "drommel/StrongSeats.h"

#include "drommel/ComputerChoice.h"
#include "drommel/DrommelDoc.h"

CDrommelStrongSeats::CDrommelStrongSeats(unsigned strongSeats, long gameSeed, CSearchRunner runner)
    : CDrommelStrongSeats([strongSeats] { return strongSeats; }, gameSeed, std::move(runner))
{
}

CDrommelStrongSeats::CDrommelStrongSeats(std::function<unsigned()> strongSeats, long gameSeed, CSearchRunner runner)
    : m_seats(std::move(strongSeats)), m_random(SeatStreams(gameSeed)), m_runner(std::move(runner))
{
}

int CDrommelStrongSeats::ChooseCard(const CDrommelDoc& doc)
{
    int normal = drommel::ChooseCard(doc.Current().hand, doc.Turn());
    int seat = doc.CurrentSeat;
    // A mask of 5 makes seats 0 and 2 strong.
    if (!Strong(seat)) {
        m_clues.Decided(doc, normal, true);
        return normal;
    }
    CDrommelSeatView view = SeatView(doc, m_clues);
    CStrongRandom& random = m_random[seat];
    int choice = RunSearch(m_runner,
                           [&](const std::atomic<bool>* cancel) {
                               // A copy, so that the cancel flag of this run does not stay behind
                               // in the public settings.
                               CDrommelSearch within = search;
                               within.cancel = cancel;
                               return drommel::StrongCard(view, random, within);
                           },
                           normal);
    // Passing false keeps a strong seat's choice from ruling out any cards.
    m_clues.Decided(doc, choice, false);
    return choice;
}
