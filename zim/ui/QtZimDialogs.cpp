#include "zim/ui/QtZimDialogs.h"

#include "shell/FrameState.h"
#include "shell/GameResults.h"
#include "shell/Ranking.h"
#include "shell/StandingsResources.h"
#include "shell/ui/QtStandingsView.h"
#include "zim/TabuloConfig.h"
#include "zim/TabuloDoc.h"
#include "zim/ui/SuitDialog.h"

CQtZimDialogs::CQtZimDialogs(CTabuloDoc& doc, const CStringTable& strings, CFrameState& frame,
                             const CImageTable& images, QWidget* parent)
    : m_doc(doc),
      m_strings(strings),
      m_frame(frame),
      m_images(images),
      m_parent(parent),
      m_standings(std::make_unique<CQtStandingsView>(strings, ZIM_STANDINGS_PICTURES, parent))
{
}

CQtZimDialogs::~CQtZimDialogs() = default;

int CQtZimDialogs::ChooseSuit(int languageBase)
{
    CSuitDialog dialog(m_strings, languageBase, m_parent);
    dialog.exec();
    return dialog.Result();
}

void CQtZimDialogs::ShowGameResults()
{
    ::ShowGameResults(ZimRankingServices(m_doc, m_strings, *m_standings), SeatScoresOf(m_doc));
}

void CQtZimDialogs::ShowRanking()
{
    ::ShowRanking(ZimRankingServices(m_doc, m_strings, *m_standings), SeatScoresOf(m_doc), false);
}

void CQtZimDialogs::ResetRanking()
{
    ::ResetRanking(ZimRankingServices(m_doc, m_strings, *m_standings));
}

bool CQtZimDialogs::EditPlayers(CPlayersValues&, int)
{
    return false;
}

bool CQtZimDialogs::EditSettings(CSettingsValues&, int)
{
    return false;
}

int CQtZimDialogs::ChooseCardBack(int)
{
    return m_doc.CardBack;
}

bool CQtZimDialogs::ChooseColor(CColor&)
{
    return false;
}

bool CQtZimDialogs::ChooseLanguage(int&)
{
    return false;
}

void CQtZimDialogs::ShowInfo(int)
{
}

void CQtZimDialogs::ShowHelp(int, const std::string&)
{
}
