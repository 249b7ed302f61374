/*
 * Builds the card back, language, info and last-round dialogs directly, drives them with simulated
 * clicks and keys, and reads back their texts, results and pixels. Many tests loop over two
 * language bases, where 1000 stands for the German texts and 5000 for the English ones. Pictures
 * are judged by sampled colours, so the helpers here either prepare recognisable input or classify
 * a colour. The tests share no state: a dialog that has been closed is replaced by a fresh one for
 * the next case.
 */
#include <gtest/gtest.h>

// Qt
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "quarle/QuarleDeck.h"
#include "zim/ZimDeck.h"
#include "cards/CardImages.h"
#include "cardart/CardArtwork.h"
#include "platform/qt/ImageTable.h"
#include "shell/ui/CardBackDlg.h"
#include "shell/ui/InfoDlg.h"
#include "shell/ui/LanguageDlg.h"
#include "shell/ui/LastRoundDlg.h"
#include "tests/dialogs/DialogTestSupport.h"

namespace {

// Finds the button by its Qt object name, not by its text, so the same lookup works in both
// languages. The result is null when the dialog has no such button, which the card back test uses
// to check that "ok" and "cancel" are absent.
QPushButton* Button(const QWidget& dialog, const char* name)
{
    return dialog.findChild<QPushButton*>(QString::fromLatin1(name));
}

QColor CentreOf(const QWidget& widget)
{
    // QWidget::grab() is not const, hence the cast. The centre is worked out from the image and
    // not from the widget, because on a scaled display the image has more pixels than the widget
    // has units.
    QImage image = const_cast<QWidget&>(widget).grab().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// Each back a plain colour of its own, so a picture tells which back it shows.
CImageTable PlainBacks(CCardStyle style)
{
    CImageTable table;
    const QColor colours[4] = {Qt::red, Qt::blue, Qt::yellow, Qt::magenta};
    for (int back = 1; back <= 4; ++back) {
        QPixmap pixmap(CARD_WIDTH, CARD_HEIGHT);
        // Backs count from 1 and the array from 0, so back 3 gets colours[2], yellow.
        pixmap.fill(colours[back - 1]);
        table.Insert(BackImage(style, back), pixmap);
    }
    return table;
}

} // namespace

// ---- Card back ---------------------------------------------------------------

TEST(CardBackDlg, ShowsTheFourBacksOfTheProgramsStyle)
{
    // The order must match the one in PlainBacks, since the test recognises a back by its colour
    // alone.
    const QColor colours[4] = {Qt::red, Qt::blue, Qt::yellow, Qt::magenta};
    for (const CCardStyle& style : {ZIM_CARDS, QUARLE_CARDS}) {
        // The table holds the backs of this one style, so a dialog that looked up the other style
        // would not find its pictures here.
        CImageTable table = PlainBacks(style);
        CCardBackDlg dialog(ZimStrings(), 1000, table, style);
        dialog.show();
        for (int back = 1; back <= 4; ++back)
            EXPECT_EQ(CentreOf(*dialog.Picture(back)), colours[back - 1]) << back;
    }
}

TEST(CardBackDlg, TextsInBothLanguages)
{
    CImageTable table;
    RenderCardArtwork(table, ZIM_CARDS, false, 1.0);
    for (int languageBase : {1000, 5000}) {
        bool german = languageBase == 1000;
        CCardBackDlg dialog(QuarleStrings(), languageBase, table, ZIM_CARDS);
        // The comparison is exact, so the blank at the end of the English caption is part of the
        // expected text.
        EXPECT_EQ(dialog.windowTitle(), german ? Utf8("Deckblatt wählen") : Utf8("Choose cardback "));
        EXPECT_EQ(dialog.findChild<QLabel*>("heading")->text(),
                  german ? Utf8("Bitte wählen Sie eines der folgenden Deckblätter.")
                         : Utf8("Please select one of the cardbacks."));
        for (int back = 1; back <= 4; ++back)
            EXPECT_EQ(dialog.ChooseButton(back)->text(), german ? Utf8("Wählen") : Utf8("Choose"));
        // A null lookup means the button does not exist: a back is taken with its own button, and
        // there is no separate confirming or cancelling.
        EXPECT_EQ(Button(dialog, "ok"), nullptr);
        EXPECT_EQ(Button(dialog, "cancel"), nullptr);
        Grab(dialog, german ? "cardback-German" : "cardback-English");
    }
}

TEST(CardBackDlg, AChooseButtonChoosesAndClosesAnyOtherCloseGivesOne)
{
    CImageTable table = PlainBacks(ZIM_CARDS);
    for (int back = 1; back <= 4; ++back) {
        // A fresh dialog for each back, because the click closes it.
        CCardBackDlg dialog(ZimStrings(), 5000, table, ZIM_CARDS);
        dialog.show();
        QTest::mouseClick(dialog.ChooseButton(back), Qt::LeftButton);
        EXPECT_EQ(dialog.Choice(), back);
        EXPECT_FALSE(dialog.isVisible());
    }
    CCardBackDlg dialog(ZimStrings(), 1000, table, ZIM_CARDS);
    dialog.show();
    // QDialog answers Escape with reject(), which stands here for closing without a choice. The
    // dialog must then report back 1 and not an empty or zero value.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.Choice(), 1);
}

// ---- Language ----------------------------------------------------------------

namespace {

// One row of the parameterised test. The two flags say which radio button starts checked; the
// texts after them are compared only when caption is not empty.
struct LanguageCase {
    const char* name;
    int languageBase;
    bool german;
    bool english;
    const char* caption;
    const char* group;
    const char* germanText;
    const char* cancel;
};

class LanguageStart : public ::testing::TestWithParam<LanguageCase> {};

} // namespace

TEST_P(LanguageStart, TextsAreInTheCurrentLanguageAndItsRadioIsChecked)
{
    const LanguageCase& c = GetParam();
    CLanguageDlg dialog(DrommelStrings(), c.languageBase);
    EXPECT_EQ(dialog.GermanRadio()->isChecked(), c.german);
    EXPECT_EQ(dialog.EnglishRadio()->isChecked(), c.english);
    // An empty caption marks a base that is neither German nor English. For such a row only the
    // unchecked radio buttons are tested, as there are no expected texts to compare.
    if (c.caption[0] == '\0')
        return;
    EXPECT_EQ(dialog.windowTitle(), Utf8(c.caption));
    EXPECT_EQ(dialog.findChild<QGroupBox*>()->title(), Utf8(c.group));
    EXPECT_EQ(dialog.GermanRadio()->text(), Utf8(c.germanText));
    EXPECT_EQ(Button(dialog, "cancel")->text(), Utf8(c.cancel));
    Grab(dialog, QStringLiteral("language-%1").arg(QString::fromLatin1(c.name)));
}

// The last argument names each case after its row, so that a failure reads "German" instead of an
// index. GoogleTest needs these names to be unique and free of blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Bases, LanguageStart,
    ::testing::Values(
        LanguageCase{"German", 1000, true, false, "Sprache festlegen", "Gewünschte Sprache", "Deutsch", "&Abbrechen"},
        LanguageCase{"English", 5000, false, true, "Select language", "Desired language", "German", "&Cancel"},
        LanguageCase{"Unknown", 3000, false, false, "", "", "", ""}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(LanguageDlg, OkTakesTheCheckedLanguageCancelKeepsTheOld)
{
    struct Case {
        int start;
        const char* click; // radio to click, or nullptr
        const char* button;
        int expected;
    };
    // The row starting at 3000 has neither radio checked, so OK must hand back 3000 unchanged. The
    // last row checks English and then cancels: the base must stay 1000 although the radio button
    // has moved.
    const Case cases[] = {
        {1000, "english", "ok", 5000},    {5000, "german", "ok", 1000}, {1000, nullptr, "ok", 1000},
        {3000, nullptr, "ok", 3000},      {1000, "english", "cancel", 1000},
    };
    for (const Case& c : cases) {
        CLanguageDlg dialog(ZimStrings(), c.start);
        dialog.show();
        // Without a radio to click, the dialog is confirmed just as it opened.
        if (c.click != nullptr)
            ClickBox(dialog.findChild<QRadioButton*>(c.click));
        QTest::mouseClick(Button(dialog, c.button), Qt::LeftButton);
        EXPECT_EQ(dialog.LanguageBase(), c.expected) << c.start << " " << c.button;
    }
}

// ---- Info --------------------------------------------------------------------

namespace {

// The values are given by position: game name, version, date. Of the three only the date depends
// on the language.
CInfoContent ZimContent(int languageBase)
{
    return {QStringLiteral("Zim Zim"), QStringLiteral("1.05"),
            languageBase == 1000 ? QStringLiteral("Oktober 1996") : QStringLiteral("October 1996")};
}

// Tests for a range of shades, not one exact colour, so gradients and smoothed edges still count.
// For example (0, 100, 0) passes, as 100 beats both margins and its value of 100 is below 160,
// while white fails because 255 is not greater than 275.
bool IsDarkGreen(QColor colour)
{
    return colour.green() > colour.red() + 20 && colour.green() > colour.blue() + 10 && colour.value() < 160;
}

// Gold here is strong red and fairly strong green with clearly less blue: (212, 175, 55) passes
// because 55 is below 175 - 40. White fails, as its blue equals its green.
bool IsGold(QColor colour)
{
    return colour.red() > 150 && colour.green() > 100 && colour.blue() < colour.green() - 40;
}

} // namespace

TEST(InfoDlg, FromTheMenuItIsCaptionedAboutTheGameAndHasOk)
{
    for (int languageBase : {1000, 5000}) {
        bool german = languageBase == 1000;
        CInfoDlg dialog(ZimStrings(), languageBase, ZimContent(languageBase), CInfoDlg::CUse::Modal);
        EXPECT_EQ(dialog.windowTitle(), german ? Utf8("Info über Zim Zim") : Utf8("About Zim Zim"));
        EXPECT_EQ(dialog.VersionLine()->text(), QStringLiteral("Version 1.05"));
        EXPECT_EQ(dialog.DateLine()->text(), german ? "Oktober 1996" : "October 1996");
        // ASSERT and not EXPECT, because the button is dereferenced by the click below.
        ASSERT_NE(dialog.OkButton(), nullptr);
        QImage shot = Grab(dialog, german ? "info-German" : "info-English");
        EXPECT_FALSE(shot.isNull());
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
}

TEST(InfoDlg, AsStartScreenItIsTitledWithTheGameAndHasNoButton)
{
    CInfoDlg dialog(ZimStrings(), 5000, ZimContent(5000), CInfoDlg::CUse::StartScreen);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Zim Zim"));
    EXPECT_EQ(dialog.OkButton(), nullptr);
    // Looks for push buttons under any object name, so a button that OkButton() does not report
    // would be noticed too.
    EXPECT_TRUE(dialog.findChildren<QPushButton*>().isEmpty());
    EXPECT_FALSE(dialog.isModal());
    EXPECT_EQ(dialog.DateLine()->text(), "October 1996");
    Grab(dialog, "info-StartScreen");
}

TEST(InfoDlg, PicturesHaveTheirSizesAndShowAKingAndTheLetteredName)
{
    CInfoDlg dialog(ZimStrings(), 1000, ZimContent(1000), CInfoDlg::CUse::Modal);
    EXPECT_EQ(dialog.Portrait()->size(), QSize(299, 399));
    EXPECT_EQ(dialog.Banner()->size(), QSize(299, 47));

    QImage portrait = CInfoDlg::KingPortrait(1.0).toImage();
    // The size must hold before pixels are read, since the sample positions below are fixed
    // coordinates within 299 by 399.
    ASSERT_EQ(portrait.size(), QSize(299, 399));
    EXPECT_TRUE(IsDarkGreen(portrait.pixelColor(3, 3)));
    // A card fills the middle: light paper and the red of hearts.
    int paper = 0;
    int red = 0;
    // Samples every fourth pixel: 80 rows by 55 columns, 4400 points. More than 500 must be light
    // and more than 100 red, thresholds low enough to leave room for changes in the drawing.
    for (int y = 40; y < 360; y += 4) {
        for (int x = 40; x < 260; x += 4) {
            QColor colour = portrait.pixelColor(x, y);
            paper += colour.red() > 200 && colour.green() > 200 && colour.blue() > 200 ? 1 : 0;
            red += colour.red() > 180 && colour.green() < 90 && colour.blue() < 90 ? 1 : 0;
        }
    }
    EXPECT_GT(paper, 500);
    EXPECT_GT(red, 100);

    // Scale 2.0 doubles the banner's 299 by 47 to 598 by 94 pixels, so the coordinates below are
    // in doubled pixels.
    QImage banner = CInfoDlg::TitleBanner(QStringLiteral("Zim Zim"), 2.0).toImage();
    ASSERT_EQ(banner.size(), QSize(598, 94));
    EXPECT_TRUE(IsDarkGreen(banner.pixelColor(30, 70)));
    int gold = 0;
    // Walks along the middle row, 47 of 94, over 240 columns in the centre. More than 40 gold
    // pixels means that the row crosses lettering and not just the green ground.
    for (int x = 180; x < 420; ++x)
        gold += IsGold(banner.pixelColor(x, 47)) ? 1 : 0;
    EXPECT_GT(gold, 40);
}

TEST(LastRoundDlg, ListsTheMovesInTheLanguageWithTheLatestInView)
{
    // Makes 63 lines in all, enough to need scrolling. They are German under both bases, as the
    // dialog shows the moves as given and translates just its caption and button.
    std::vector<std::string> lines = {"Runde 1", "Frank legt Herz König"};
    for (int move = 0; move < 60; ++move)
        lines.push_back("Tina zieht eine Karte");
    lines.push_back("Linda passt");
    for (int languageBase : {1000, 5000}) {
        CLastRoundDlg dialog(lines, languageBase);
        dialog.show();
        QApplication::processEvents();
        EXPECT_EQ(dialog.windowTitle(), languageBase == 1000 ? Utf8("Letzte Runde") : Utf8("Last round"));
        EXPECT_EQ(dialog.CloseButton()->text(), languageBase == 1000 ? Utf8("Schließen") : Utf8("Close"));
        ASSERT_EQ(dialog.List()->count(), static_cast<int>(lines.size()));
        EXPECT_EQ(dialog.List()->item(1)->text(), Utf8("Frank legt Herz König"));
        QListWidgetItem* last = dialog.List()->item(dialog.List()->count() - 1);
        // Overlapping the viewport is enough here; LastLineInView below is stricter and wants the
        // whole line visible.
        EXPECT_TRUE(dialog.List()->viewport()->rect().intersects(dialog.List()->visualItemRect(last)))
            << "the latest move is in view";
        QTest::mouseClick(dialog.CloseButton(), Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
}

namespace {

// A round whose lines are longer than the window is wide, the last the shortest.
std::vector<std::string> LongRound()
{
    std::vector<std::string> lines = {"Runde 2"};
    for (int move = 0; move < 30; ++move) {
        lines.push_back("Der Ablagestapel wird neuer Ziehstapel, Pik Ass bleibt liegen, und Frank, Tina und Linda "
                        "ziehen der Reihe nach je eine Karte vom neuen Stapel");
        lines.push_back("Tina verliert 18 Punkte für Kreuz Neun");
    }
    lines.push_back("Linda passt");
    return lines;
}

// Both rectangles are in viewport coordinates, so they can be compared directly. The list must
// hold at least one line.
bool LastLineInView(const QListWidget& list)
{
    QListWidgetItem* last = list.item(list.count() - 1);
    return list.viewport()->rect().contains(list.visualItemRect(last));
}

} // namespace

TEST(LastRoundDlg, LongLinesWrapToTheWindowWithoutScrollingSideways)
{
    CLastRoundDlg dialog(LongRound(), 1000);
    Grab(dialog, QStringLiteral("last-round-wrapped"));
    QListWidget* list = dialog.List();
    // dialog.width() is read once, before the first resize, so the first pass checks the width the
    // dialog opened with.
    for (int width : {dialog.width(), 420, 900}) {
        dialog.resize(width, dialog.height());
        // The new layout arrives through the event loop. qWaitFor keeps processing events until
        // the condition holds or its time runs out, so the checks below do not read the old
        // geometry.
        ASSERT_TRUE(QTest::qWaitFor([&] { return list->viewport()->width() <= width; }));
        ASSERT_TRUE(QTest::qWaitFor([&] { return list->visualItemRect(list->item(1)).width() <= list->viewport()->width(); }))
            << "the long line fits the window at width " << width;
        EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
        EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0);
        // The long line must take about twice the height of the short one or more. With a short
        // line of 20 pixels that means at least 36; the 4 pixels allow for spacing that is counted
        // once per item.
        EXPECT_GE(list->visualItemRect(list->item(1)).height(), 2 * list->visualItemRect(list->item(2)).height() - 4)
            << "wrapped onto more lines, not cut";
        // Wrapping must affect the display alone: the item's text stays as passed in, without
        // inserted breaks or dots.
        EXPECT_EQ(list->item(1)->text().toStdString(), LongRound()[1]);
    }
}

TEST(LastRoundDlg, OpensAtTheLatestLineAndStaysThereAsTheWindowChanges)
{
    for (int languageBase : {1000, 5000}) {
        CLastRoundDlg dialog(LongRound(), languageBase);
        dialog.show();
        QListWidget* list = dialog.List();
        EXPECT_TRUE(QTest::qWaitFor([&] { return LastLineInView(*list); })) << "opens at the latest line";
        // At a narrower width lines wrap further and the content grows taller, so keeping the old
        // scroll position would leave the last line below the view.
        dialog.resize(400, 360);
        EXPECT_TRUE(QTest::qWaitFor([&] { return LastLineInView(*list); })) << "still there, narrower";
        // Someone reading further up is not pulled back down.
        list->verticalScrollBar()->setValue(0);
        dialog.resize(700, 420);
        QApplication::processEvents();
        // A value below the maximum shows that the view is not at the end after the resize.
        EXPECT_LT(list->verticalScrollBar()->value(), list->verticalScrollBar()->maximum());
    }
}
