#pragma once

// Qt
#include <QDialog>

class CStringTable;
class QRadioButton;

// The suit the person wishes after laying a jack: 1 Karo, 2 Herz, 3 Kreuz, 4 Pik.
class CSuitDialog : public QDialog {
    Q_OBJECT
public:
    CSuitDialog(const CStringTable& strings, int languageBase, QWidget* parent = nullptr);

    // "Karo" unless another suit was chosen and confirmed.
    int Result() const { return m_result; }
    void SelectSuit(int suit);

    void accept() override;

private:
    QRadioButton* m_radios[5] = {};
    int m_result = 1;
};
