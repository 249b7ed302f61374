#pragma once

// Qt
#include <QDialog>

class CStringTable;
class QRadioButton;

// German or English for the next start.
class CLanguageDlg : public QDialog {
    Q_OBJECT
public:
    // The radio of `languageBase` (1000 German, 5000 English) is checked;
    // another value checks neither.
    CLanguageDlg(const CStringTable& strings, int languageBase, QWidget* parent = nullptr);

    // The base given, or the one confirmed with OK.
    int LanguageBase() const { return m_languageBase; }

    QRadioButton* GermanRadio() const { return m_german; }
    QRadioButton* EnglishRadio() const { return m_english; }

    void accept() override;

private:
    int m_languageBase;
    QRadioButton* m_german = nullptr;
    QRadioButton* m_english = nullptr;
};
