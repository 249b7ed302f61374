/*
 * Puts cards straight at their target; a glide ignores its last argument.
 */
#include "shell/HeadlessScreen.h"

#include "cards/Card.h"

void CHeadlessScreen::MoveCard(CCard& card, int x, int y)
{
    card.x = x;
    card.y = y;
}

void CHeadlessScreen::GlideCard(CCard& card, int x, int y, int)
{
    MoveCard(card, x, y);
}
