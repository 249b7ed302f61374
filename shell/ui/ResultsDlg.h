#pragma once

// Qt
#include <QDialog>

#include "shell/Standings.h"

class CPictureFrame;
class CStringTable;

// The results of a finished game: the winner with the picture, then the
// other three places, each with its name and points.
class CResultsDlg : public QDialog {
    Q_OBJECT
public:
    CResultsDlg(const CStringTable& strings, int languageBase, const CStandings& standings, int pictureResource,
                QWidget* parent = nullptr);

    CPictureFrame* PictureFrame() const { return m_picture; }

private:
    CPictureFrame* m_picture = nullptr;
};
