#pragma once

// Qt
#include <QDialog>
// Std
#include <array>

#include "cards/CardStyle.h"

class CImageTable;
class CStringTable;
class QLabel;
class QPushButton;

// The four card backs side by side, each with its own choose button, which
// closes the dialog. There is no OK or Cancel: closing otherwise means back 1.
class CCardBackDlg : public QDialog {
    Q_OBJECT
public:
    CCardBackDlg(const CStringTable& strings, int languageBase, const CImageTable& images, const CCardStyle& style,
                 QWidget* parent = nullptr);

    // 1 to 4.
    int Choice() const { return m_choice; }

    // back: 1 to 4.
    QPushButton* ChooseButton(int back) const { return m_buttons.at(back - 1); }
    QLabel* Picture(int back) const { return m_pictures.at(back - 1); }

private:
    int m_choice = 1;
    std::array<QPushButton*, 4> m_buttons{};
    std::array<QLabel*, 4> m_pictures{};
};
