/*
 * Compares the help window with the HTML manuals it shows, for three games in German and English.
 * The parameterised tests open a fresh window on one manual, reach its widgets by object name and
 * take the expected headings from a separate regex reading of the same file, so a mistake in the
 * window's own reading cannot hide itself. Plain tests at the end cover building the path, equal
 * sections in both languages, a missing manual and the window's life beside a modal dialog.
 * Widgets are created throughout, so a QApplication has to exist before the tests run.
 */
#include <gtest/gtest.h>

// Qt
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QTreeWidget>

#include "shell/ui/HelpWindow.h"

namespace {

// Language bases handed to ManualPath: 1000 yields a file ending in -de.html, 5000 one ending in
// -en.html.
constexpr int German = 1000;
constexpr int English = 5000;

// game is the name of the data folder: zim, quarle or drommel.
QString Manual(const char* game, int languageBase)
{
    // Nothing is put between TAVOLETTE_HELP_DATA and game, so the macro has to end in a slash for
    // game to be a folder below it.
    return ManualPath(std::string(TAVOLETTE_HELP_DATA) + game + "/", languageBase);
}

struct CHeading {
    // Stays empty when the heading has no id attribute, which ContentsListTheHeadingsOfTheFile
    // reports as a failure.
    QString id;
    QString title;
    int level;
};

// The headings as written in the file, independent of the window's reading.
QList<CHeading> HeadingsOf(const QString& path)
{
    QFile file(path);
    // An unreadable file looks like one without headings, so callers check the size before they
    // trust a comparison.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString html = QString::fromUtf8(file.readAll());
    // The \1 ties the closing tag to the opening level, and the dot option lets a heading run over
    // several lines. <h2 id="runde">Die Runde</h2> captures 2, the attribute text and Die Runde.
    static const QRegularExpression heading(QStringLiteral(R"(<h([23])\b([^>]*)>(.*?)</h\1>)"),
                                            QRegularExpression::DotMatchesEverythingOption);
    // The backslash before the last quote keeps the bracket and quote from ending the raw string
    // early; to the regex it is a plain quote.
    static const QRegularExpression id(QStringLiteral(R"(\bid="([^"]+)\")"));
    QList<CHeading> headings;
    for (auto match = heading.globalMatch(html); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        // Going through a document fragment drops inline tags and decodes entities, and
        // simplified() joins broken lines, so "Punkte &amp; <b>Bonus</b>" becomes "Punkte &
        // Bonus", the form a widget shows.
        headings.append({id.match(m.captured(2)).captured(1),
                         QTextDocumentFragment::fromHtml(m.captured(3)).toPlainText().simplified(),
                         m.captured(1).toInt()});
    }
    return headings;
}

QString TitleOf(const QList<CHeading>& headings, const QString& id)
{
    for (const CHeading& heading : headings)
        if (heading.id == id)
            return heading.title;
    // An unknown id gives an empty title, which then fails the comparison with the text on screen.
    return {};
}

// Skips rows hidden by a filter. isHidden() reads the row's own flag, so this also works while the
// list's tab is not in front.
QStringList VisibleEntries(const QListWidget* list)
{
    QStringList entries;
    for (int row = 0; row < list->count(); ++row)
        if (!list->item(row)->isHidden())
            entries << list->item(row)->text().trimmed();
    return entries;
}

struct CManualCase {
    const char* name;
    const char* game;
    int languageBase;
    // The first keyword does extra work: its first four letters are typed into the index filter,
    // and with " xyzzy" added it becomes the unknown keyword.
    QStringList keywords;        // must be in the index
    const char* searchWords;     // found in one section only
    // Must be written in lower case, because the marked text is lowered before the two are
    // compared.
    const char* firstHit;        // the word marked there
    const char* section;         // that section's anchor
    // Sets the upper limit for the hit, so it has to come after section in the manual.
    const char* nextSection;     // the anchor that follows it
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CManualCase; without it a failure would print the raw bytes of the struct.
void PrintTo(const CManualCase& manual, std::ostream* out)
{
    *out << manual.name;
}

class ManualTest : public ::testing::TestWithParam<CManualCase> {
protected:
    void SetUp() override
    {
        window = std::make_unique<CHelpWindow>(Manual(GetParam().game, GetParam().languageBase));
        window->show();
        // Scroll positions and click points depend on a finished layout. A failed ASSERT here
        // makes GoogleTest skip the test body, so the pointers below are not used unset.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        browser = window->findChild<QTextBrowser*>(QStringLiteral("helpBrowser"));
        tabs = window->findChild<QTabWidget*>(QStringLiteral("helpTabs"));
        ASSERT_TRUE(browser && tabs);
    }

    std::unique_ptr<CHelpWindow> window;
    // Owned by the window, like tabs, and gone when it is destroyed.
    QTextBrowser* browser = nullptr;
    QTabWidget* tabs = nullptr;
};

TEST_P(ManualTest, ContentsListTheHeadingsOfTheFile)
{
    const QList<CHeading> headings = HeadingsOf(Manual(GetParam().game, GetParam().languageBase));
    // Also catches an unreadable manual, which would give no headings at all.
    ASSERT_GE(headings.size(), 20);

    auto* contents = window->findChild<QTreeWidget*>(QStringLiteral("helpContents"));
    QStringList shown, expected;
    int chapters = 0;
    // Flattens the tree in reading order, a chapter followed by its children. Headings h2 A, h3 B,
    // h3 C, h2 D must come out as A, B, C, D with two top-level items; anything nested deeper
    // would be missing from shown.
    for (int top = 0; top < contents->topLevelItemCount(); ++top) {
        const QTreeWidgetItem* chapter = contents->topLevelItem(top);
        shown << chapter->text(0);
        for (int child = 0; child < chapter->childCount(); ++child)
            shown << chapter->child(child)->text(0);
    }
    for (const CHeading& heading : headings) {
        expected << heading.title;
        chapters += heading.level == 2 ? 1 : 0;
        EXPECT_FALSE(heading.id.isEmpty()) << heading.title.toStdString();
    }
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(contents->topLevelItemCount(), chapters);
    EXPECT_EQ(window->windowTitle(), browser->documentTitle());
}

// The dialogs ask for these in German whatever the language.
TEST_P(ManualTest, EveryTopicOpensItsSectionAtTheTop)
{
    const QList<CHeading> headings = HeadingsOf(Manual(GetParam().game, GetParam().languageBase));
    // One table serves both languages because the anchors are the same in each, which
    // BothLanguagesHaveTheSameSections checks.
    const QList<QPair<QString, QString>> topics{
        {QStringLiteral("Mitspieler bestimmen"), QStringLiteral("mitspieler")},
        {QStringLiteral("Einstellungen verändern"), QStringLiteral("einstellungen")},
        {QStringLiteral("Spielregeln einstellen"), QStringLiteral("regeln")},
        {QStringLiteral("Sound einstellen"), QStringLiteral("sound")},
    };
    auto* contents = window->findChild<QTreeWidget*>(QStringLiteral("helpContents"));
    for (const auto& [topic, anchor] : topics) {
        SCOPED_TRACE(topic.toStdString());
        ASSERT_EQ(window->AnchorOf(topic), anchor);
        window->ShowKeyword(topic);
        EXPECT_EQ(browser->source().fragment(), anchor);
        EXPECT_EQ(browser->textCursor().position(), window->PositionOf(anchor));
        // Holds only while these sections lie far enough down the manual that reaching them needs
        // scrolling.
        EXPECT_GT(browser->verticalScrollBar()->value(), 0);
        // The section's heading is what the reader sees at the top.
        const int top = browser->cursorForPosition(QPoint(4, 4)).position();
        // The point near the corner may fall just above the heading's text, so the position one
        // character before the anchor still counts.
        EXPECT_GE(top, window->PositionOf(anchor) - 1);
        ASSERT_TRUE(contents->currentItem());
        // The title comes from the file under test, so an English manual must select its English
        // heading although the topic was German.
        EXPECT_EQ(contents->currentItem()->text(0), TitleOf(headings, anchor));
        EXPECT_EQ(tabs->currentIndex(), 0);
    }
}

TEST_P(ManualTest, IndexEntriesLeadToPlacesInTheManual)
{
    auto* index = window->findChild<QListWidget*>(QStringLiteral("helpIndex"));
    auto* filter = window->findChild<QLineEdit*>(QStringLiteral("helpIndexFilter"));
    // Read before the filter gets any text, so this is the full index.
    const QStringList entries = VisibleEntries(index);
    EXPECT_GE(entries.size(), 20);
    for (const QString& keyword : GetParam().keywords)
        EXPECT_TRUE(entries.contains(keyword)) << keyword.toStdString();
    // A negative position counts as a place that does not exist.
    for (const QString& entry : entries)
        EXPECT_GE(window->PositionOf(window->AnchorOf(entry)), 0) << entry.toStdString();

    // "Sieben" becomes "Sieb", while "red nine" becomes "red " with its blank, which the entries
    // left must contain too.
    filter->setText(GetParam().keywords.first().left(4));
    const QStringList filtered = VisibleEntries(index);
    ASSERT_FALSE(filtered.isEmpty());
    for (const QString& entry : filtered)
        EXPECT_TRUE(entry.contains(filter->text(), Qt::CaseInsensitive)) << entry.toStdString();

    // Return in the filter has to open the first entry still visible, without a selection in the
    // list.
    QTest::keyClick(filter, Qt::Key_Return);
    EXPECT_EQ(browser->source().fragment(), window->AnchorOf(filtered.first()));
}

TEST_P(ManualTest, AnUnknownKeywordShowsTheStartAndTheFilteredIndex)
{
    // Moves away from the start first; otherwise the scroll check at the end would pass on a
    // window that had done nothing.
    window->ShowKeyword(QStringLiteral("Mitspieler bestimmen"));
    const QString unknown = GetParam().keywords.first() + QStringLiteral(" xyzzy");
    window->ShowKeyword(unknown);

    EXPECT_EQ(tabs->currentWidget()->objectName(), QStringLiteral("helpIndexPage"));
    EXPECT_EQ(window->findChild<QLineEdit*>(QStringLiteral("helpIndexFilter"))->text(), unknown);
    // "Sieben" does not contain "Sieben xyzzy", so the index must keep near matches too, not just
    // entries that hold the whole text.
    EXPECT_TRUE(VisibleEntries(window->findChild<QListWidget*>(QStringLiteral("helpIndex")))
                    .contains(GetParam().keywords.first()));
    EXPECT_EQ(browser->verticalScrollBar()->value(), 0);
}

TEST_P(ManualTest, SearchListsTheSectionAndMarksTheFirstHit)
{
    const QList<CHeading> headings = HeadingsOf(Manual(GetParam().game, GetParam().languageBase));
    const QString section = QString::fromUtf8(GetParam().section);
    auto* field = window->findChild<QLineEdit*>(QStringLiteral("helpSearchField"));
    auto* results = window->findChild<QListWidget*>(QStringLiteral("helpSearchResults"));

    // No key is pressed and no events are processed afterwards, so the results have to be filled
    // directly by the change of text.
    field->setText(QString::fromUtf8(GetParam().searchWords));
    // Stops the test on a mismatch, since item(0) is used next.
    ASSERT_EQ(VisibleEntries(results), QStringList{TitleOf(headings, section)});

    // Stands in for the user's activation, whose click or key differs between platforms.
    emit results->itemActivated(results->item(0));
    const QTextCursor hit = browser->textCursor();
    EXPECT_EQ(hit.selectedText().toLower(), QString::fromUtf8(GetParam().firstHit));
    // Together with the next line this pins the hit between the two anchors, so the same word in
    // another section does not pass.
    EXPECT_GT(hit.selectionStart(), window->PositionOf(section));
    EXPECT_LT(hit.selectionEnd(), window->PositionOf(QString::fromUtf8(GetParam().nextSection)));
    EXPECT_FALSE(browser->extraSelections().isEmpty());

    field->setText(QStringLiteral("xyzzy"));
    // count() includes hidden rows, so old results must be removed, not just hidden.
    EXPECT_EQ(results->count(), 0);
}

TEST_P(ManualTest, ScreenshotShowsThePanelBesideTheManual)
{
    // A fixed size keeps the sampled points below at comparable places in the layout.
    window->resize(980, 700);
    window->ShowContents();
    QApplication::processEvents();
    // The points below are window coordinates used as image pixels, which fits a device pixel
    // ratio of 1.
    const QImage shot = window->grab().toImage();
    // The case name keeps the pictures apart. save() creates no folder, so the target must already
    // exist.
    const QString file = QStringLiteral(TAVOLETTE_HELP_SHOTS) + QStringLiteral("help-%1.png").arg(GetParam().name);
    EXPECT_TRUE(shot.save(file));

    // The manual's green title banner at the top of the page...
    const QColor banner = shot.pixelColor(browser->mapTo(window.get(), QPoint(browser->width() / 2, 40)));
    // Asks for a clear lead of green instead of an exact colour: 40, 120, 60 passes, as 120
    // exceeds both 80 and 80.
    EXPECT_GT(banner.green(), banner.red() + 40);
    EXPECT_GT(banner.green(), banner.blue() + 20);
    // ...and a light side panel beside it.
    auto* contents = window->findChild<QTreeWidget*>(QStringLiteral("helpContents"));
    const QColor panel = shot.pixelColor(contents->mapTo(window.get(), QPoint(contents->width() - 6, 6)));
    EXPECT_GT(panel.lightness(), 200);
}

// The case names become part of the test names, so they must be unique and keep to letters, digits
// and underscores. Within a game the anchors repeat for both languages and only the words change.
INSTANTIATE_TEST_SUITE_P(
    Languages, ManualTest,
    ::testing::Values(
        CManualCase{"ZimGerman", "zim", German,
                    {QStringLiteral("Sieben"), QStringLiteral("Acht"), QStringLiteral("Bube"), QStringLiteral("Punkte"),
                     QStringLiteral("Bonus"), QStringLiteral("Rangliste"), QStringLiteral("Nächster Spieler"),
                     QStringLiteral("Mitspieler bestimmen")},
                    "verlierer minuspunkte", "verlierer", "runde", "spielende"},
        CManualCase{"ZimEnglish", "zim", English,
                    {QStringLiteral("seven"), QStringLiteral("eight"), QStringLiteral("jack"), QStringLiteral("points"),
                     QStringLiteral("bonus"), QStringLiteral("high score list"), QStringLiteral("next player"),
                     QStringLiteral("players")},
                    "loser minus", "loser", "runde", "spielende"},
        CManualCase{"QuarleGerman", "quarle", German,
                    {QStringLiteral("Schlagkarte"), QStringLiteral("Trumpf"), QStringLiteral("Stich"),
                     QStringLiteral("Rundenbonus"), QStringLiteral("Bayerisches Blatt"), QStringLiteral("Rangliste"),
                     QStringLiteral("Spielregeln einstellen"), QStringLiteral("Mitspieler bestimmen")},
                    "sonderpunkte sieger", "sieger", "rundenbonus", "runde"},
        CManualCase{"QuarleEnglish", "quarle", English,
                    {QStringLiteral("hitting card"), QStringLiteral("trump"), QStringLiteral("trick"),
                     QStringLiteral("round bonus"), QStringLiteral("Bavarian deck"), QStringLiteral("high score list"),
                     QStringLiteral("players")},
                    "extra winner", "winner", "rundenbonus", "runde"},
        CManualCase{"DrommelGerman", "drommel", German,
                    {QStringLiteral("Rote Neun"), QStringLiteral("Pik-Neun"), QStringLiteral("Kreuz-Neun"),
                     QStringLiteral("Ziehen"), QStringLiteral("Bonus"), QStringLiteral("Rangliste"),
                     QStringLiteral("Spielregeln einstellen"), QStringLiteral("Mitspieler bestimmen")},
                    "kichert abzug", "abzug", "kreuz-neun", "punkte"},
        CManualCase{"DrommelEnglish", "drommel", English,
                    {QStringLiteral("red nine"), QStringLiteral("nine of spades"), QStringLiteral("nine of clubs"),
                     QStringLiteral("drawing"), QStringLiteral("bonus"), QStringLiteral("high score list"),
                     QStringLiteral("players")},
                    "giggles deducted", "giggles", "kreuz-neun", "punkte"}),
    [](const ::testing::TestParamInfo<CManualCase>& param) { return std::string(param.param.name); });

TEST(Manuals, BothLanguagesHaveTheSameSections)
{
    // Packs level and id into one string such as "h2 runde", so a single list comparison covers
    // level, id and order.
    auto ids = [](const QString& path) {
        QStringList list;
        for (const CHeading& heading : HeadingsOf(path))
            list << QStringLiteral("h%1 %2").arg(heading.level).arg(heading.id);
        return list;
    };
    for (const char* game : {"zim", "quarle", "drommel"}) {
        SCOPED_TRACE(game);
        const QStringList german = ids(Manual(game, German));
        // Two unreadable manuals would give two empty lists, and those would compare equal.
        ASSERT_FALSE(german.isEmpty());
        EXPECT_EQ(german, ids(Manual(game, English)));
    }
}

// The last folder names the file, with or without a closing slash.
TEST(Manuals, PathFollowsTheDataFolderAndTheLanguage)
{
    EXPECT_EQ(ManualPath("/usr/share/tavolette/zim/", German), QStringLiteral("/usr/share/tavolette/zim/help/zim-de.html"));
    EXPECT_EQ(ManualPath("/usr/share/tavolette/zim", English), QStringLiteral("/usr/share/tavolette/zim/help/zim-en.html"));
    EXPECT_EQ(ManualPath("/usr/share/tavolette/drommel/", English),
              QStringLiteral("/usr/share/tavolette/drommel/help/drommel-en.html"));
}

TEST(Manuals, AMissingManualSaysSoInItsLanguage)
{
    // The window is given no language, just a path ending in -de.html, and must answer in German.
    CHelpWindow window(QStringLiteral("/nonexistent/zim/help/zim-de.html"));
    const auto* browser = window.findChild<QTextBrowser*>(QStringLiteral("helpBrowser"));
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("nicht gefunden")));
    EXPECT_EQ(window.findChild<QTreeWidget*>(QStringLiteral("helpContents"))->topLevelItemCount(), 0);
    window.ShowKeyword(QStringLiteral("Mitspieler bestimmen"));  // nothing to find, nothing breaks
    EXPECT_EQ(window.findChild<QLineEdit*>(QStringLiteral("helpIndexFilter"))->text(),
              QStringLiteral("Mitspieler bestimmen"));
}

TEST(HelpWindowOpen, StaysUsableBesideAModalDialogAndOutlivesIt)
{
    QWidget game;
    game.show();
    // On the heap because the test deletes it while game lives on.
    auto* dialog = new QDialog(&game);
    dialog->setModal(true);
    dialog->show();
    // Without an active modal dialog the click checks below would prove nothing.
    ASSERT_EQ(QApplication::activeModalWidget(), dialog);

    // A window of its own would take no clicks while the dialog is up...
    auto clickIndexTab = [](CHelpWindow* window) {
        auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("helpTabs"));
        // Starts from the first tab, so ending on index 1 can only come from the click.
        tabs->setCurrentIndex(0);
        // Through the window system, where a modal dialog holds clicks back.
        const QPoint tab = tabs->tabBar()->mapTo(window, tabs->tabBar()->tabRect(1).center());
        // windowHandle() needs a native window, so the window must have been shown before this is
        // called.
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, tab);
        return tabs->currentIndex() == 1;
    };
    CHelpWindow apart(Manual("zim", German));
    apart.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&apart));
    EXPECT_FALSE(clickIndexTab(&apart));

    // ...the program's help window lives with the dialog and takes them.
    CHelpWindow* help = CHelpWindow::Open(dialog, Manual("zim", German));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    help->ShowKeyword(QStringLiteral("Spielregeln einstellen"));
    // Qt lets a modal dialog's own child windows take input, so this parent is what makes the next
    // click work.
    EXPECT_EQ(help->parentWidget(), dialog);
    EXPECT_TRUE(clickIndexTab(help));

    dialog->hide();
    // Qt deletes children with their parent, so the window must have moved to game by now or help
    // would dangle. From here game owns it, and the test does not delete it.
    delete dialog;
    EXPECT_EQ(help->parentWidget(), &game);
    EXPECT_TRUE(help->isVisible());

    // One window per program; a change of language loads the other manual.
    EXPECT_EQ(CHelpWindow::Open(&game, Manual("zim", English)), help);
    // The window is the same object, so its file and title must both have been replaced by the
    // second Open.
    EXPECT_EQ(help->ManualFile(), Manual("zim", English));
    EXPECT_TRUE(help->windowTitle().contains(QStringLiteral("Manual")));
}

}  // namespace
