// A card held with the mouse: picked up from the hand, following the
// pointer, and let go onto a pile or back into the hand.
#include "shell/CardTableView.h"

#include "shell/GameDoc.h"
#include "shell/RoundFlow.h"

namespace {

// Every program's sound table has a card put back into the hand here.
constexpr int BACK_SOUND = 11;

// The pointer holds a card by its middle.
constexpr int HALF_CARD_WIDTH = 35;
constexpr int HALF_CARD_HEIGHT = 48;

} // namespace

bool CCardTableView::AcceptPress()
{
    EndKeyboardPlay();
    return !RefusedWhileBusy() && m_heldBy == 0;
}

void CCardTableView::PickUp(int number, int x, int y, int button, bool closeHand)
{
    CCard& card = m_document.Card(number);
    SetCapture();
    m_heldBy = button;
    m_heldCard = number;
    m_round->SetMovingCard(number);
    m_savedCovered = card.covered;
    card.covered = 0;
    if (closeHand)
        m_round->LayoutHand(card.owner, false);
    FollowPointer(number, x, y);
}

void CCardTableView::FollowPointer(int card, int x, int y)
{
    m_document.Card(card).MoveTo(*this, x - HALF_CARD_WIDTH, y - HALF_CARD_HEIGHT);
}

void CCardTableView::OnMouseMove(int flags, int x, int y)
{
    if (m_heldBy != 0 && flags == m_heldBy && m_heldCard > 0)
        FollowPointer(m_heldCard, x, y);
}

int CCardTableView::LetGo(int button)
{
    if (m_heldBy == 0 || m_heldBy != button)
        return 0;
    int card = m_heldCard;
    ReleaseCapture();
    m_heldBy = 0;
    m_heldCard = 0;
    return card;
}

void CCardTableView::RestoreCover(int card)
{
    m_document.Card(card).covered = m_savedCovered;
}

void CCardTableView::ReturnToHand(int number)
{
    CCard& card = m_document.Card(number);
    const CCommonSettings& settings = m_document.Common();
    card.covered = m_savedCovered;
    card.ReturnHome(*this, settings.AnimateCards, settings.CardSpeed);
    m_round->SetMovingCard(0);
    m_round->LayoutHand(card.owner, true);
}

void CCardTableView::ReturnHeldCard()
{
    int number = LetGo(m_heldBy);
    if (number == 0)
        return;
    RestoreCover(number);
    m_round->LayoutHand(m_document.Card(number).owner, true);
    m_round->SetMovingCard(0);
}

void CCardTableView::PutBack(int card)
{
    m_document.PlaySound(BACK_SOUND);
    ReturnToHand(card);
}
