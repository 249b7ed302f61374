/*
 * Shows standings in modal dialogs built anew for each call, the results with one picture and the
 * ranking with one per place; each call returns once its dialog is closed.
 */
#include "shell/ui/QtStandingsView.h"

#include "shell/ui/RankingDlg.h"
#include "shell/ui/ResultsDlg.h"

CQtStandingsView::CQtStandingsView(const CStringTable& strings, const CStandingsPictures& pictures, QWidget* parent)
    : m_strings(strings), m_pictures(pictures), m_parent(parent)
{
}

void CQtStandingsView::ShowResults(const CStandings& standings, int languageBase)
{
    CResultsDlg dialog(m_strings, languageBase, standings, m_pictures.results, m_parent);
    dialog.exec();
}

void CQtStandingsView::ShowRanking(const CStandings& standings, int languageBase)
{
    CRankingDlg dialog(m_strings, languageBase, standings, m_pictures.places, m_parent);
    dialog.exec();
}
