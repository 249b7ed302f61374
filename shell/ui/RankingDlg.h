#pragma once

// Qt
#include <QDialog>
// Std
#include <array>

#include "shell/Standings.h"

class CPictureFrame;
class CStringTable;

// The ranking list: the four seats in order of their running totals, each
// place with its picture.
class CRankingDlg : public QDialog {
    Q_OBJECT
public:
    CRankingDlg(const CStringTable& strings, int languageBase, const CStandings& standings,
                const std::array<int, SEAT_COUNT>& pictureResources, QWidget* parent = nullptr);

    // Place 0 is the best.
    CPictureFrame* PictureFrame(int place) const { return m_pictures.at(place); }

private:
    std::array<CPictureFrame*, SEAT_COUNT> m_pictures{};
};
