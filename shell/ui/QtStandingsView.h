#pragma once

#include "shell/StandingsPictures.h"
#include "shell/StandingsView.h"

class CStringTable;
class QWidget;

// The results dialog and the ranking list as Qt dialogs, with the pictures
// of the program.
class CQtStandingsView : public CStandingsView {
public:
    CQtStandingsView(const CStringTable& strings, const CStandingsPictures& pictures, QWidget* parent);

    void ShowResults(const CStandings& standings, int languageBase) override;
    void ShowRanking(const CStandings& standings, int languageBase) override;

private:
    const CStringTable& m_strings;
    CStandingsPictures m_pictures;
    QWidget* m_parent;
};
