// Qt's own texts follow the program's language, as the person sees them in
// message boxes and the colour and file dialogs.

#include <gtest/gtest.h>

// Qt
#include <QColorDialog>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

// Std
#include <string>
#include <vector>

#include "shell/ui/QtTranslations.h"

namespace {

constexpr int GERMAN = 1000;
constexpr int ENGLISH = 5000;

std::string ButtonText(QMessageBox::StandardButton which)
{
    QMessageBox box(QMessageBox::Question, "Zim", "?", QMessageBox::Yes | QMessageBox::No);
    return box.button(which)->text().toStdString();
}

// Every label of a dialog, joined, so a test can look for one of them.
template <class Dialog>
std::string Labels()
{
    Dialog dialog;
    dialog.setOption(Dialog::DontUseNativeDialog);
    std::string labels;
    for (const QLabel* label : dialog.template findChildren<QLabel*>())
        labels += label->text().toStdString() + "|";
    return labels;
}

struct QtText {
    const char* where;
    std::string (*text)();
    std::string german;
    std::string english;
};

const std::vector<QtText> TEXTS = {
    {"question's Yes", [] { return ButtonText(QMessageBox::Yes); }, "&Ja", "&Yes"},
    {"question's No", [] { return ButtonText(QMessageBox::No); }, "&Nein", "&No"},
    {"colour dialog", Labels<QColorDialog>, "Grundfar&ben|", "&Basic colors|"},
    {"file dialog", Labels<QFileDialog>, "Datei&name:|", "File &name:|"},
};

// Each text shows the expected language's words (and not the other's).
void ExpectLanguage(bool german)
{
    for (const QtText& row : TEXTS) {
        const std::string text = row.text();
        const std::string& expected = german ? row.german : row.english;
        const std::string& other = german ? row.english : row.german;
        EXPECT_NE(text.find(expected), std::string::npos) << row.where << ": " << text;
        EXPECT_EQ(text.find(other), std::string::npos) << row.where << ": " << text;
    }
}

TEST(QtTranslationsTest, QtsOwnTextsSwitchWithTheLanguageAtRunTime)
{
    CQtTranslations translations;
    ASSERT_TRUE(translations.SetLanguage(GERMAN)) << "Qt's German translation is missing (qt6-translations-l10n)";
    ExpectLanguage(true);
    ASSERT_TRUE(translations.SetLanguage(ENGLISH));
    ExpectLanguage(false);
    // Twice German, once English: nothing German may stay behind.
    ASSERT_TRUE(translations.SetLanguage(GERMAN));
    ASSERT_TRUE(translations.SetLanguage(GERMAN));
    ExpectLanguage(true);
    ASSERT_TRUE(translations.SetLanguage(ENGLISH));
    ExpectLanguage(false);
}

TEST(QtTranslationsTest, GoingAwayTakesTheTranslationAlong)
{
    {
        CQtTranslations translations;
        ASSERT_TRUE(translations.SetLanguage(GERMAN));
    }
    ExpectLanguage(false);
}

} // namespace
