// Zim's own command: the next player. The other commands are the shell's.
#include "zim/ZimView.h"

#include "zim/ZimDoc.h"
#include "zim/ZimCommands.h"

using namespace zim;

bool CZimView::OnCommand(int id)
{
    if (id != ID_NEXT_PLAYER && id != ID_NEXT_PLAYER_EN)
        return false;
    ReturnHeldCard();
    m_engine.OnNextPlayer();
    return true;
}
