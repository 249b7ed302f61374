// Zim's own command: the next player. The other commands are the shell's.
#include "zim/TabuloView.h"

#include "zim/TabuloDoc.h"
#include "zim/ZimCommands.h"

bool CTabuloView::OnCommand(int id)
{
    if (id != ID_NEXT_PLAYER && id != ID_NEXT_PLAYER_EN)
        return false;
    ReturnHeldCard();
    m_engine.OnNextPlayer();
    return true;
}
