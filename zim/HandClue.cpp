/*
 * Keeps the groups of one seat's clue in step with its hand as cards are barred, laid or counted
 * anew. Bar and Lay change m_groups in place, and Fit does so through TakeFromOldest; emptied
 * groups are then squeezed out by RemoveEmpty, so every group below m_used holds at least one
 * card. Their order is kept, since both laying and fitting start from index 0.
 */
#include "zim/HandClue.h"

int CZimHandClue::Grouped() const
{
    int cards = 0;
    for (int index = 0; index < m_used; ++index)
        cards += m_groups[index].count;
    return cards;
}

void CZimHandClue::Bar(CCardMask cards, int handSize)
{
    // Fitting first keeps loose from going negative. With 3 grouped cards and a hand of 5, loose
    // is 2, and those two become a new group barring only `cards`.
    Fit(handSize);
    int loose = handSize - Grouped();
    for (int index = 0; index < m_used; ++index)
        m_groups[index].barred |= cards;
    if (loose > 0) {
        if (m_used == MAX_GROUPS) {
            // The two newest merge: the newer's barred cards are the fewer.
            m_groups[MAX_GROUPS - 2].count += m_groups[MAX_GROUPS - 1].count;
            m_groups[MAX_GROUPS - 2].barred = m_groups[MAX_GROUPS - 1].barred;
            --m_used;
        }
        m_groups[m_used++] = {loose, cards};
    }
    // Groups barred alike are one.
    for (int index = m_used - 1; index > 0; --index) {
        if (m_groups[index].barred == m_groups[index - 1].barred) {
            m_groups[index - 1].count += m_groups[index].count;
            m_groups[index].count = 0;
        }
    }
    RemoveEmpty();
}

void CZimHandClue::Lay(int card)
{
    // When every group bars the card, it came from the ungrouped cards and no count changes.
    for (int index = 0; index < m_used; ++index) {
        if ((m_groups[index].barred & CardBit(card)) == 0) {
            --m_groups[index].count;
            RemoveEmpty();
            return;
        }
    }
}

void CZimHandClue::Fit(int handSize)
{
    int surplus = Grouped() - handSize;
    if (surplus > 0)
        TakeFromOldest(surplus);
}

void CZimHandClue::TakeFromOldest(int cards)
{
    for (int index = 0; index < m_used && cards > 0; ++index) {
        int taken = cards < m_groups[index].count ? cards : m_groups[index].count;
        m_groups[index].count -= taken;
        cards -= taken;
    }
    RemoveEmpty();
}

void CZimHandClue::RemoveEmpty()
{
    int kept = 0;
    for (int index = 0; index < m_used; ++index) {
        if (m_groups[index].count > 0)
            m_groups[kept++] = m_groups[index];
    }
    for (int index = kept; index < m_used; ++index)
        m_groups[index] = CZimHeldGroup();
    m_used = kept;
}
