/*
 * Shows a game's HTML manual in one reusable window, with contents, index and search beside a text
 * browser. Open finds or creates the window and attaches it to the right parent; Load reads the
 * file into the browser and into m_manual, then refills the lists and labels. Entries in the lists
 * carry an anchor or a section number, and GoTo turns an anchor into a place in the page.
 * Scrolling goes the other way: TrackSection marks the section being read in the contents. Since
 * m_manual stores positions in the browser's document, both must be loaded together.
 */
#include "shell/ui/HelpWindow.h"

// Qt
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolBar>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

// Std
#include <algorithm>
#include <filesystem>

#include "platform/Language.h"

namespace {

// The window's own words, in the manual's language.
struct CHelpLabels {
    const char* contents;
    const char* index;
    const char* search;
    const char* indexHint;
    const char* searchHint;
    const char* back;
    const char* forward;
    const char* start;
    const char* larger;
    const char* smaller;
    const char* foundOne;
    const char* foundMany;  // %1 = number of sections
    const char* foundNone;
    const char* missing;    // followed by the file name
};

const CHelpLabels& LabelsFor(const QString& language)
{
    // Both tables are filled by position, so a new field in CHelpLabels needs its text at the same
    // place in each.
    static const CHelpLabels german{
        "Inhalt", "Index", "Suche", "Stichwort eingeben", "Suchbegriffe eingeben", "Zurück", "Vor", "Anfang",
        "Schrift vergrößern", "Schrift verkleinern", "1 Abschnitt gefunden", "%1 Abschnitte gefunden",
        "Kein Abschnitt enthält alle diese Wörter.", "Das Handbuch wurde nicht gefunden:",
    };
    static const CHelpLabels english{
        "Contents", "Index", "Search", "Type a keyword", "Type words to search for", "Back", "Forward", "Start",
        "Larger text", "Smaller text", "1 section found", "%1 sections found",
        "No section contains all of these words.", "The manual could not be found:",
    };
    // Every language other than "de" gets the English words.
    return language == QLatin1String("de") ? german : english;
}

// The label texts are UTF-8, which the umlauts in the German ones depend on.
QString Tr(const char* text)
{
    return QString::fromUtf8(text);
}

// "  last   trick " gives "last" and "trick". No word is ever empty, which CHelpManual::AllHits
// needs in order to finish.
QStringList WordsOf(const QString& text)
{
    return text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Search results carry a section's index under this role. Entries in the contents and the index
// carry an anchor under the next one.
constexpr int SectionRole = Qt::UserRole;
constexpr int AnchorRole = Qt::UserRole + 1;

}  // namespace

// For "/data/game/" and German the result is "/data/game/help/game-de.html". The file is not
// looked for here; Load deals with a missing one. Its "-de" ending also tells CHelpManual the
// language when the page does not.
QString ManualPath(const std::string& dataDirectory, int languageBase)
{
    namespace fs = std::filesystem;
    fs::path folder(dataDirectory);
    if (!folder.has_filename())
        folder = folder.parent_path();  // "…/<game>/" names its game in its last folder
    const std::string game = folder.filename().string();
    const std::string language = languageBase == LANGUAGE_GERMAN ? "de" : "en";
    const fs::path manual = folder / "help" / (game + "-" + language + ".html");
    return QString::fromStdString(manual.string());
}

CHelpWindow::CHelpWindow(const QString& htmlPath, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_path(htmlPath)
{
    // The manual never keeps the program running once the game is closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    setObjectName(QStringLiteral("helpWindow"));
    // Load fills the widgets made here, so it cannot come first.
    BuildUi();
    Load();
    resize(980, 700);
}

// Brings up the one help window, loading another manual into it if the path differs. An open modal
// dialog becomes its parent, because a modal dialog blocks input to windows that are not its
// children. With no such dialog the window belongs to the program's window, remembered as m_home.
CHelpWindow* CHelpWindow::Open(QWidget* owner, const QString& htmlPath)
{
    // The pointer becomes null when Qt deletes the window together with its parent, and the next
    // call then makes a new one.
    static QPointer<CHelpWindow> window;

    QWidget* home = owner ? owner->window() : nullptr;
    // An owner inside a modal dialog is followed upward to the first window that is not modal. If
    // there is none, home stays null and the earlier m_home is kept.
    while (home && home->isModal())
        home = home->parentWidget() ? home->parentWidget()->window() : nullptr;
    QWidget* modal = QApplication::activeModalWidget();

    if (!window)
        window = new CHelpWindow(htmlPath, modal ? modal : home);
    else
        window->SetManual(htmlPath);
    if (home)
        window->m_home = home;
    // m_home has to be set by now, since Rehost compares the new host with it to tell a dialog
    // from the program's window.
    window->Rehost(modal ? modal : window->m_home.data());
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void CHelpWindow::SetManual(const QString& htmlPath)
{
    // Opening the same manual again keeps the reader's place, search and history.
    if (htmlPath == m_path)
        return;
    m_path = htmlPath;
    Load();
}

// Creates and connects the widgets once. Texts that depend on the language stay empty here,
// because the manual is not loaded yet and ApplyLabels sets them after each Load. Widgets made
// without a parent get one from the layout, tab widget or splitter they are added to.
void CHelpWindow::BuildUi()
{
    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("helpToolBar"));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_toolBar->setIconSize(QSize(18, 18));

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("helpBrowser"));
    m_browser->setOpenExternalLinks(true);
    m_browser->setFrameShape(QFrame::NoFrame);
    m_browser->document()->setDocumentMargin(18);
    // Text wraps to the window; the widest thing, the table picture, fits
    // the browser's least width, so sideways scrolling only ever showed a
    // rounding pixel of a table.
    m_browser->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_browser->setMinimumWidth(480);
    // The hit of a search stays marked while the reader's focus is elsewhere.
    QPalette palette = m_browser->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, QColor(0xff, 0xa7, 0x26));
        palette.setColor(group, QPalette::HighlightedText, QColor(0x20, 0x20, 0x20));
    }
    m_browser->setPalette(palette);

    // ApplyLabels finds the actions by their object names, so a name changed here must be changed
    // there too.
    QAction* back = m_toolBar->addAction(ThemeIcon("go-previous", QStyle::SP_ArrowBack), QString());
    back->setObjectName(QStringLiteral("helpBack"));
    // Nothing has been visited yet; from here on the browser's own signals switch the button.
    back->setEnabled(false);
    connect(back, &QAction::triggered, m_browser, &QTextBrowser::backward);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    QAction* forward = m_toolBar->addAction(ThemeIcon("go-next", QStyle::SP_ArrowForward), QString());
    forward->setObjectName(QStringLiteral("helpForward"));
    forward->setEnabled(false);
    connect(forward, &QAction::triggered, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    QAction* start = m_toolBar->addAction(ThemeIcon("go-top", QStyle::SP_ArrowUp), QString());
    start->setObjectName(QStringLiteral("helpStart"));
    connect(start, &QAction::triggered, this, &CHelpWindow::ShowContents);
    m_toolBar->addSeparator();
    // The sign on this button is the same in every language; ApplyLabels gives it only a tooltip.
    QAction* smaller = m_toolBar->addAction(QStringLiteral("A−"));
    smaller->setObjectName(QStringLiteral("helpSmaller"));
    connect(smaller, &QAction::triggered, m_browser, [this] { m_browser->zoomOut(1); });
    QAction* larger = m_toolBar->addAction(QStringLiteral("A+"));
    larger->setObjectName(QStringLiteral("helpLarger"));
    connect(larger, &QAction::triggered, m_browser, [this] { m_browser->zoomIn(1); });

    // Contents
    m_contents = new QTreeWidget;
    m_contents->setObjectName(QStringLiteral("helpContents"));
    m_contents->setHeaderHidden(true);
    m_contents->setColumnCount(1);
    m_contents->setIndentation(16);
    m_contents->setUniformRowHeights(true);
    m_contents->setFrameShape(QFrame::NoFrame);
    m_contents->header()->setSectionResizeMode(QHeaderView::Stretch);
    // A jump from the contents ends the marking of search hits, which would otherwise stay on the
    // page. Clicking and activating an item are both connected, so mouse and keyboard open it
    // alike.
    auto openSection = [this](QTreeWidgetItem* item) {
        if (!item)
            return;
        m_browser->setExtraSelections({});
        GoTo(item->data(0, AnchorRole).toString());
    };
    connect(m_contents, &QTreeWidget::itemClicked, this, openSection);
    connect(m_contents, &QTreeWidget::itemActivated, this, openSection);

    // Index
    auto* indexPage = new QWidget;
    indexPage->setObjectName(QStringLiteral("helpIndexPage"));
    m_indexFilter = new QLineEdit;
    m_indexFilter->setObjectName(QStringLiteral("helpIndexFilter"));
    m_indexFilter->setClearButtonEnabled(true);
    m_index = new QListWidget;
    m_index->setObjectName(QStringLiteral("helpIndex"));
    m_index->setFrameShape(QFrame::NoFrame);
    auto* indexLayout = new QVBoxLayout(indexPage);
    indexLayout->setContentsMargins(6, 8, 6, 6);
    indexLayout->setSpacing(6);
    indexLayout->addWidget(m_indexFilter);
    indexLayout->addWidget(m_index);
    connect(m_indexFilter, &QLineEdit::textChanged, this, &CHelpWindow::FilterIndex);
    auto openEntry = [this](QListWidgetItem* item) {
        if (!item)
            return;
        m_browser->setExtraSelections({});
        GoTo(item->data(AnchorRole).toString());
    };
    connect(m_index, &QListWidget::itemClicked, this, openEntry);
    connect(m_index, &QListWidget::itemActivated, this, openEntry);
    // Return opens the first entry the filter has left visible. openEntry is captured by value
    // because the local one is gone once BuildUi returns.
    connect(m_indexFilter, &QLineEdit::returnPressed, this, [this, openEntry] {
        for (int row = 0; row < m_index->count(); ++row) {
            if (!m_index->item(row)->isHidden()) {
                m_index->setCurrentRow(row);
                openEntry(m_index->item(row));
                return;
            }
        }
    });

    // Search
    auto* searchPage = new QWidget;
    searchPage->setObjectName(QStringLiteral("helpSearchPage"));
    m_searchField = new QLineEdit;
    m_searchField->setObjectName(QStringLiteral("helpSearchField"));
    m_searchField->setClearButtonEnabled(true);
    m_searchStatus = new QLabel;
    m_searchStatus->setObjectName(QStringLiteral("helpSearchStatus"));
    m_searchStatus->setWordWrap(true);
    m_searchStatus->setStyleSheet(QStringLiteral("color: #5d6d60;"));
    m_searchResults = new QListWidget;
    m_searchResults->setObjectName(QStringLiteral("helpSearchResults"));
    m_searchResults->setFrameShape(QFrame::NoFrame);
    auto* searchLayout = new QVBoxLayout(searchPage);
    searchLayout->setContentsMargins(6, 8, 6, 6);
    searchLayout->setSpacing(6);
    searchLayout->addWidget(m_searchField);
    searchLayout->addWidget(m_searchStatus);
    searchLayout->addWidget(m_searchResults);
    connect(m_searchField, &QLineEdit::textChanged, this, &CHelpWindow::RunSearch);
    connect(m_searchResults, &QListWidget::itemClicked, this, &CHelpWindow::ShowSearchHit);
    connect(m_searchResults, &QListWidget::itemActivated, this, &CHelpWindow::ShowSearchHit);
    // Return opens the first result, and does nothing when there is none.
    connect(m_searchField, &QLineEdit::returnPressed, this, [this] {
        if (m_searchResults->count() > 0) {
            m_searchResults->setCurrentRow(0);
            ShowSearchHit(m_searchResults->item(0));
        }
    });

    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("helpTabs"));
    m_tabs->setDocumentMode(true);
    // The order of the tabs is fixed: 0 is the contents, 1 the index and 2 the search. Other
    // methods select and label them by these numbers.
    m_tabs->addTab(m_contents, QString());
    m_tabs->addTab(indexPage, QString());
    m_tabs->addTab(searchPage, QString());
    m_tabs->setMinimumWidth(220);
    m_tabs->setStyleSheet(QStringLiteral(
        "QTreeWidget, QListWidget { background: #f5f8f5; border: none; outline: 0; }"
        "QTreeWidget::item, QListWidget::item { padding: 3px 4px; color: #1d2b21; }"
        "QTreeWidget::item:hover, QListWidget::item:hover { background: #e4efe6; }"
        "QTreeWidget::item:selected, QListWidget::item:selected { background: #cde4d3; color: #0f3a1e; }"));

    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->setObjectName(QStringLiteral("helpSplitter"));
    splitter->addWidget(m_tabs);
    splitter->addWidget(m_browser);
    // When the window is resized the tabs keep their width and the browser takes the difference.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({280, 700});
    splitter->setChildrenCollapsible(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolBar);
    layout->addWidget(splitter, 1);

    // Both signals are needed: a scroll within the page leaves the source unchanged, and a jump to
    // another anchor may leave the scroll bar where it is.
    connect(m_browser->verticalScrollBar(), &QScrollBar::valueChanged, this, &CHelpWindow::TrackSection);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &CHelpWindow::TrackSection);

    auto* close = new QShortcut(QKeySequence::Cancel, this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    auto* find = new QShortcut(QKeySequence::Find, this);
    // The old search text is selected, so typing replaces it at once.
    connect(find, &QShortcut::activated, this, [this] {
        m_tabs->setCurrentIndex(2);
        m_searchField->setFocus();
        m_searchField->selectAll();
    });
}

// The fallback is a QStyle::StandardPixmap passed as an int, and is used when the icon theme has
// no icon of that name.
QIcon CHelpWindow::ThemeIcon(const char* name, int fallback) const
{
    return QIcon::fromTheme(QString::fromLatin1(name), style()->standardIcon(QStyle::StandardPixmap(fallback)));
}

// Puts the window's own words into the language of the loaded manual. It must run after m_manual
// and the browser have been filled, since the language comes from one and the title from the
// other.
void CHelpWindow::ApplyLabels()
{
    const CHelpLabels& labels = LabelsFor(m_manual.Language());
    m_tabs->setTabText(0, Tr(labels.contents));
    m_tabs->setTabText(1, Tr(labels.index));
    m_tabs->setTabText(2, Tr(labels.search));
    m_indexFilter->setPlaceholderText(Tr(labels.indexHint));
    m_searchField->setPlaceholderText(Tr(labels.searchHint));
    auto label = [this](const char* name, const char* text) {
        // A name that matches no action is skipped silently.
        if (auto* action = m_toolBar->findChild<QAction*>(QString::fromLatin1(name))) {
            action->setText(Tr(text));
            action->setToolTip(Tr(text));
        }
    };
    label("helpBack", labels.back);
    label("helpForward", labels.forward);
    label("helpStart", labels.start);
    if (auto* smaller = m_toolBar->findChild<QAction*>(QStringLiteral("helpSmaller")))
        smaller->setToolTip(Tr(labels.smaller));
    if (auto* larger = m_toolBar->findChild<QAction*>(QStringLiteral("helpLarger")))
        larger->setToolTip(Tr(labels.larger));
    const QString title = m_browser->documentTitle();
    setWindowTitle(title.isEmpty() ? QStringLiteral("Tavolette") : title);
}

// Replaces the manual and everything derived from it. The order matters: the old search goes
// first, then the browser gets its page, then m_manual reads the browser's document, and only then
// can the lists and labels be filled. It ends on the contents tab.
void CHelpWindow::Load()
{
    // The old words and marks belong to the previous document. Clearing a field that holds text
    // also runs FilterIndex or RunSearch through its textChanged signal, which empties the old
    // results.
    m_searchWords.clear();
    m_browser->setExtraSelections({});
    m_indexFilter->clear();
    m_searchField->clear();
    m_searchStatus->clear();

    QFile file(m_path);
    QString html;
    if (file.open(QIODevice::ReadOnly))
        html = QString::fromUtf8(file.readAll());
    // A file that cannot be opened and one that is empty both end up on the page that reports a
    // missing manual.
    if (!html.isEmpty()) {
        // The source must be set before Read, which takes headings, anchors and positions from the
        // finished document.
        m_browser->setSource(QUrl::fromLocalFile(QFileInfo(m_path).absoluteFilePath()));
        m_manual.Read(html, m_path, *m_browser->document());
    } else {
        // A page that says so, in the language the file name asks for.
        QTextDocument nothing;
        // With no text and an empty document, only the file name can give a language, and sections
        // and index stay empty.
        m_manual.Read(html, m_path, nothing);
        m_browser->setSource(QUrl());
        // The path is inserted into markup, so characters such as "&" and "<" in a folder name
        // must be escaped. Both values are filled in by one call, so a "%1" within the path is
        // left alone.
        m_browser->setHtml(QStringLiteral("<p style=\"margin: 24px\">%1<br><tt>%2</tt></p>")
                               .arg(Tr(LabelsFor(m_manual.Language()).missing), m_path.toHtmlEscaped()));
    }
    // Back must not lead to a page of the manual shown before, whose positions m_manual no longer
    // knows.
    m_browser->clearHistory();
    FillContents();
    FillIndex();
    ApplyLabels();
    m_tabs->setCurrentIndex(0);
}

// Builds the tree and, beside it, m_sectionItems, in which item i belongs to section i of the
// manual. TrackSection depends on that match, so every section must add exactly one item.
void CHelpWindow::FillContents()
{
    m_contents->clear();
    // Clearing the tree has deleted the items these pointers referred to.
    m_sectionItems.clear();
    QTreeWidgetItem* chapter = nullptr;
    const QList<CHelpManual::Section>& sections = m_manual.Sections();
    for (int i = 0; i < sections.size(); ++i) {
        const CHelpManual::Section& section = sections[i];
        QTreeWidgetItem* item = nullptr;
        // Levels 2, 3, 3, 2 give two chapters, the first with two sections below it. A level 3
        // heading before any chapter goes to the top level and serves as the chapter for those
        // that follow.
        if (section.level == 3 && chapter) {
            item = new QTreeWidgetItem(chapter, {section.title});
        } else {
            item = new QTreeWidgetItem(m_contents, {section.title});
            QFont font = item->font(0);
            font.setBold(true);
            item->setFont(0, font);
            chapter = item;
        }
        item->setData(0, AnchorRole, section.anchor);
        m_sectionItems.append(item);
    }
    m_contents->expandAll();
}

// Entries are added in the order m_manual has sorted them, and the list keeps it.
void CHelpWindow::FillIndex()
{
    m_index->clear();
    for (const CHelpManual::Entry& entry : m_manual.IndexEntries()) {
        auto* item = new QListWidgetItem(entry.keyword, m_index);
        item->setData(AnchorRole, entry.anchor);
    }
}

// An entry stays when it holds every word of the filter; when none does,
// the entries holding any of them, so an unknown keyword still leads
// somewhere near.
void CHelpWindow::FilterIndex(const QString& text)
{
    // With the entries "Last trick" and "Trump suit", the filter "trick la" leaves only the first.
    // The filter "trick suit" matches neither in full, so the second pass shows both. Rows are
    // hidden and not removed, so a shorter filter can bring them back.
    const QStringList words = WordsOf(text);
    auto matches = [&words](const QString& entry, bool all) {
        int found = 0;
        for (const QString& word : words)
            found += entry.contains(word, Qt::CaseInsensitive) ? 1 : 0;
        // Each word counts once however often it occurs, so a full match is a count equal to the
        // number of words.
        return all ? found == words.size() : found > 0;
    };
    int shown = 0;
    for (int row = 0; row < m_index->count(); ++row) {
        QListWidgetItem* item = m_index->item(row);
        const bool show = words.isEmpty() || matches(item->text(), true);
        item->setHidden(!show);
        shown += show ? 1 : 0;
    }
    // An empty filter shows every row, so this pass only matters when words were typed. If none of
    // them occurs anywhere, the list stays empty.
    if (shown == 0) {
        for (int row = 0; row < m_index->count(); ++row)
            m_index->item(row)->setHidden(!matches(m_index->item(row)->text(), false));
    }
}

// Runs at each change of the search field and rebuilds the results from nothing. The words are
// kept in m_searchWords, so that ShowSearchHit marks what these results were found with.
void CHelpWindow::RunSearch(const QString& text)
{
    const CHelpLabels& labels = LabelsFor(m_manual.Language());
    m_searchResults->clear();
    m_searchWords = WordsOf(text);
    if (m_searchWords.isEmpty()) {
        m_searchStatus->clear();
        return;
    }
    for (int index : m_manual.SectionsContaining(m_searchWords)) {
        const CHelpManual::Section& section = m_manual.Sections()[index];
        // Sections within a chapter are indented to set them apart from chapters in the flat list.
        auto* item = new QListWidgetItem(section.level == 3 ? QStringLiteral("    ") + section.title : section.title,
                                         m_searchResults);
        // The index is valid only for the manual now loaded; Load empties the results before it
        // reads another.
        item->setData(SectionRole, index);
    }
    const int found = m_searchResults->count();
    m_searchStatus->setText(found == 0   ? Tr(labels.foundNone)
                            : found == 1 ? Tr(labels.foundOne)
                                         : Tr(labels.foundMany).arg(found));
}

// Shows the section and marks the first hit in it; every other hit of the
// words in the manual is tinted.
void CHelpWindow::ShowSearchHit(QListWidgetItem* item)
{
    if (!item)
        return;
    const int index = item->data(SectionRole).toInt();
    // The stored index is checked against the current sections before it is used.
    if (index < 0 || index >= m_manual.Sections().size())
        return;
    // The jump comes first because it puts the cursor on the heading; the selection further down
    // then moves it to the hit. For a section without an anchor the jump does nothing, and the hit
    // alone brings the page there.
    GoTo(m_manual.Sections()[index].anchor);

    // Setting the start and then moving with KeepAnchor selects the text between: a hit at 120 of
    // length 6 covers 120 up to 126.
    auto select = [this](const CHelpManual::Hit& hit) {
        QTextCursor cursor(m_browser->document());
        cursor.setPosition(hit.start);
        cursor.setPosition(hit.start + hit.length, QTextCursor::KeepAnchor);
        return cursor;
    };
    QTextCharFormat tint;
    tint.setBackground(QColor(0xff, 0xe8, 0x80));
    QList<QTextEdit::ExtraSelection> marks;
    for (const CHelpManual::Hit& hit : m_manual.AllHits(m_searchWords))
        marks.append({select(hit), tint});
    // These marks lie over the page without changing its text, so positions stay valid and an
    // empty list takes them all away.
    m_browser->setExtraSelections(marks);

    const CHelpManual::Hit first = m_manual.FirstHit(index, m_searchWords);
    // The first hit is also a real selection, so it shows in the browser's highlight colour and
    // stands out from the tinted ones.
    if (first.length > 0) {
        m_browser->setTextCursor(select(first));
        m_browser->ensureCursorVisible();
    }
}

// Moves the page to an anchor, or leaves it as it is when the document has none of that name. The
// address changes only in its fragment, so the browser keeps its document and the positions in
// m_manual stay right, while Back and Forward can still return to the place.
void CHelpWindow::GoTo(const QString& anchor)
{
    const int position = PositionOf(anchor);
    if (position < 0)
        return;
    QTextCursor cursor(m_browser->document());
    cursor.setPosition(position);
    m_browser->setTextCursor(cursor);
    QUrl url = m_browser->source();
    url.setFragment(anchor);
    m_browser->setSource(url);
    // Called directly as well, since neither signal need come when the page already stands at this
    // place.
    TrackSection();
}

void CHelpWindow::ShowContents()
{
    m_browser->setExtraSelections({});
    m_tabs->setCurrentIndex(0);
    QUrl url = m_browser->source();
    // A page without a source, such as the notice of a missing manual, has no address to return to
    // and is only scrolled.
    if (!url.isEmpty()) {
        url.setFragment(QString());
        m_browser->setSource(url);
    }
    m_browser->moveCursor(QTextCursor::Start);
    // Moving the cursor only makes its line visible; setting the scroll bar brings the page to its
    // very top.
    m_browser->verticalScrollBar()->setValue(0);
    TrackSection();
}

// Opens the place a keyword or topic leads to. If the manual does not declare it, or declares an
// anchor the document lacks, the reader gets the start page with the index filtered by the
// keyword.
void CHelpWindow::ShowKeyword(const QString& keyword)
{
    const QString anchor = AnchorOf(keyword);
    if (anchor.isEmpty() || PositionOf(anchor) < 0) {
        ShowContents();
        // This must follow ShowContents, which selects the contents tab. Setting the text then
        // runs FilterIndex.
        m_tabs->setCurrentIndex(1);
        m_indexFilter->setText(keyword.simplified());
        return;
    }
    m_browser->setExtraSelections({});
    m_tabs->setCurrentIndex(0);
    GoTo(anchor);
}

QString CHelpWindow::AnchorOf(const QString& keyword) const
{
    return m_manual.AnchorOf(keyword);
}

int CHelpWindow::PositionOf(const QString& anchor) const
{
    return m_manual.PositionOf(anchor);
}

// The contents follow the reading: the section at the top of the page is
// the one marked; above the first heading (the title) it is the first.
void CHelpWindow::TrackSection()
{
    if (m_sectionItems.isEmpty())
        return;
    // A point just inside the top left corner of the view gives the text position of the first
    // visible line.
    const int top = m_browser->cursorForPosition(QPoint(4, 4)).position();
    // Above the first heading SectionAt gives -1, which is raised to 0 and so marks the first
    // item.
    QTreeWidgetItem* item = m_sectionItems.value(std::max(0, m_manual.SectionAt(top)));
    // Marking the item is an answer to reading, so the tree must not announce it as a choice by
    // the user.
    const QSignalBlocker blocker(m_contents);
    m_contents->setCurrentItem(item);
    m_contents->scrollToItem(item);
}

// Moves the window to another parent and keeps m_modalHost in step. From the program's window to a
// dialog, it starts watching that dialog; on the way back it stops. A null host is accepted only
// when no dialog holds the window, which then stands without a parent.
void CHelpWindow::Rehost(QWidget* host)
{
    if (!host && m_modalHost)
        return;  // nowhere else to live: stay with the dialog
    // A dialog the window has left must no longer be able to move it when it hides.
    if (m_modalHost && m_modalHost != host)
        m_modalHost->removeEventFilter(this);
    // setParent hides a widget and may lose its place, so position and visibility are saved and
    // put back. Passing the old flags on keeps it a window of its own instead of a part of its new
    // parent.
    if (parentWidget() != host) {
        const QRect frame = geometry();
        const bool visible = isVisible();
        setParent(host, windowFlags());
        setGeometry(frame);
        if (visible)
            show();
    }
    // Only a dialog is watched; the program's window is where the manual returns to, so it is
    // never a modal host.
    m_modalHost = (host && host != m_home) ? host : nullptr;
    if (m_modalHost)
        m_modalHost->installEventFilter(this);
}

// Watches the dialog that holds the manual. Leaving at the moment the dialog hides is early
// enough: once the dialog is destroyed, Qt would delete the help window along with its other
// children.
bool CHelpWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The dialog closes: the manual stays open, back with the program's window.
    if (watched == m_modalHost && event->type() == QEvent::Hide && m_home)
        Rehost(m_home);
    // The event is passed on, so the dialog still handles its own hiding.
    return QWidget::eventFilter(watched, event);
}
