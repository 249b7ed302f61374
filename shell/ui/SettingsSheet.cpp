/*
 * Builds a tabbed settings dialog and carries its entries back to the settings only once OK
 * passes. Each page fills its widgets from the given values when constructed and writes them back
 * in Store, so edits live in the widgets alone until then. Tab bar and stack use the same page
 * index: a tab change first asks the shown page's CanLeave, and the stack moves only when that
 * agrees. OK asks the same question, then calls Store on every page. Flags and play settings are
 * written through pointers, so their targets must still exist at that moment.
 */
#include "shell/ui/SettingsSheet.h"

#include "platform/Platform.h"
#include "platform/StringTable.h"
#include "shell/ConfigLayout.h"
#include "shell/FrameState.h"
#include "shell/PlayTexts.h"

// Qt
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>
// Std
#include <optional>

namespace {

// Offsets from the language base.
constexpr int TEXT_HELP = 18;
constexpr int TEXT_CAPTION = 42;
constexpr int TEXT_POINTS = 44;
constexpr int TEXT_CARDS = 45;
constexpr int TEXT_ANIMATE = 46;
constexpr int TEXT_TIME = 47;
constexpr int TEXT_CANCEL = 55;
constexpr int TEXT_SOUND_GROUP = 66;
constexpr int TEXT_SOUND_ON = 67;
constexpr int TEXT_MUSIC_ON = 68;
constexpr int TEXT_MIDI_FILE = 69;
// The three range texts are whole messages which CanLeave loads straight from the string table
// when a number lies outside its limits; the labels above go through DialogText instead.
constexpr int TEXT_POINTS_RANGE = 85;
constexpr int TEXT_CARDS_RANGE = 86;
constexpr int TEXT_TIME_RANGE = 87;
constexpr int TEXT_FILE_TITLE = 134;
constexpr int TEXT_BROWSE = 136;

// The number check of the original's dialog framework, in its two languages.
const char* const NOT_A_NUMBER_GERMAN = "Geben Sie bitte eine ganze Zahl ein.";
const char* const NOT_A_NUMBER_ENGLISH = "Please enter an integer.";

// Yields no value for an empty text, for "12a" or "1.5", and for a number too large for 64 bits,
// while " 12 " reads as 12. Callers must test the result before taking the number out of it.
std::optional<long long> WholeNumber(const QString& text)
{
    bool ok = false;
    long long value = text.trimmed().toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

// The edit gets no validator, so the user can type anything; CGeneralSettingsPage::CanLeave does
// the checking. It has no parent yet and gets one when its layout is installed on a widget.
QLineEdit* NumberEdit(long long value, const char* objectName)
{
    auto* edit = new QLineEdit(QString::number(value));
    edit->setObjectName(QString::fromLatin1(objectName));
    edit->setFixedWidth(84);
    return edit;
}

// The range beside a number, as "(100-99999)", with a unit when it has one.
QLabel* Hint(const CSettingRule& rule, const char* unit = "")
{
    // The unit goes inside the bracket directly after the maximum, so a caller supplies its own
    // leading blank, as in " ms".
    QString text = QStringLiteral("(%1-%2%3)").arg(rule.minimum).arg(rule.maximum).arg(QString::fromUtf8(unit));
    auto* label = new QLabel(text);
    label->setProperty("role", QStringLiteral("hint"));
    return label;
}

// Turns a radio button's position, 0 to 2, into the card speed value that is stored. The index is
// not checked, so callers keep to the three radio buttons.
int SpeedChoice(int index)
{
    return static_cast<int>(CARD_SPEED_RULE.choices[index]);
}

// Reads the flag once, through the pointer, to set the starting state; any value other than 0
// counts as checked. Toggling the box does not touch the flag, which changes only in the page's
// Store.
QCheckBox* FlagBox(const CStringTable& strings, int languageBase, const CFlagBox& flag)
{
    auto* box = new QCheckBox(DialogText(strings, languageBase + flag.textOffset));
    box->setObjectName(QString::fromLatin1(flag.objectName));
    box->setChecked(*flag.flag != 0);
    return box;
}

// Qt's own chooser, wide enough that size, type and date are whole beside
// the names (its default width cuts them to "15….KiB").
QString OpenFile(QWidget* owner, const QString& title, const QString& filter, const QString& folder)
{
    QFileDialog dialog(owner, title, folder, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.resize(780, 480);
    // The tree view is looked up among the dialog's children and may be absent, for instance when
    // the desktop's native chooser is used; the dialog then simply keeps its own columns.
    if (auto* view = dialog.findChild<QTreeView*>()) {
        QHeaderView* header = view->header();
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        // Must follow the call for all columns, which would otherwise overwrite it: the name
        // column takes the space left over by the others.
        header->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    // value(0) gives an empty text if the list is empty, which Browse treats just like a cancel.
    return dialog.selectedFiles().value(0);
}

} // namespace

// ---- CSheetPage -------------------------------------------------------------

CSheetPage::CSheetPage(QString title, std::string helpKeyword, CFrameState* frame, QWidget* parent)
    : QWidget(parent), m_title(std::move(title)), m_helpKeyword(std::move(helpKeyword)), m_frame(frame)
{
}

// A page that was never shown has not set the topic and so must not clear it. The frame has to
// outlive the page, since it is still written to here.
CSheetPage::~CSheetPage()
{
    if (m_created && m_frame != nullptr)
        m_frame->HelpTopic.clear();
}

// Sets the help topic on the first show only. Going from settings to sound and back to settings
// therefore leaves the sound page's keyword in HelpTopic, whereas OnHelp asks the current page
// itself.
void CSheetPage::showEvent(QShowEvent* event)
{
    if (!m_created && m_frame != nullptr)
        m_frame->HelpTopic = m_helpKeyword;
    // Set even without a frame, and only after the test above, which relies on it being false at
    // the first show.
    m_created = true;
    QWidget::showEvent(event);
}

// ---- CFlagsPage --------------------------------------------------------------

CFlagsPage::CFlagsPage(const CStringTable& strings, int languageBase, int titleOffset, std::string helpKeyword,
                       std::vector<CFlagBox> boxes, CFrameState* frame, QWidget* parent)
    : CSheetPage(DialogText(strings, languageBase + titleOffset), std::move(helpKeyword), frame, parent),
      m_flags(std::move(boxes))
{
    // From here on the loop uses m_flags, because `boxes` was moved from in the initializer list.
    setObjectName(QStringLiteral("rulesPage"));
    auto* group = new QGroupBox;
    auto* column = new QVBoxLayout(group);
    column->setSpacing(10);
    // One box is appended per flag in the same order, so m_boxes[i] belongs to m_flags[i]. Store
    // depends on this pairing.
    for (const CFlagBox& flag : m_flags) {
        m_boxes.push_back(FlagBox(strings, languageBase, flag));
        column->addWidget(m_boxes.back());
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 12);
    layout->addWidget(group);
    layout->addStretch();
}

// The settings passed in stay untouched; the results go through the flag pointers as 1 or 0. A
// flag that held another nonzero value is thus normalised to 1 if its box is still checked.
void CFlagsPage::Store(CCommonSettings&) const
{
    for (std::size_t index = 0; index < m_flags.size(); ++index)
        *m_flags[index].flag = m_boxes[index]->isChecked() ? 1 : 0;
}

// ---- CGeneralSettingsPage ----------------------------------------------------------

CGeneralSettingsPage::CGeneralSettingsPage(const CStringTable& strings, int languageBase, const CSettingsPageTexts& texts,
                             const CCommonSettings& values, std::vector<CFlagBox> extras, CPlatform& platform,
                             CFrameState* frame, QWidget* parent)
    : CSheetPage(DialogText(strings, languageBase + texts.tabTitle), HELP_KEYWORD, frame, parent),
      m_strings(strings), m_languageBase(languageBase), m_platform(platform), m_cardSpeed(values.CardSpeed),
      m_extras(std::move(extras))
{
    // The lambda adds the language base, so the code below works with plain offsets.
    auto text = [&](int offset) { return DialogText(strings, languageBase + offset); };
    setObjectName(QStringLiteral("settingsPage"));

    m_points = NumberEdit(values.PointsToWin, "points");
    m_cards = NumberEdit(values.CardsPerPlayer, "cards");
    m_time = NumberEdit(values.ComputerMoveTime, "time");
    auto* numbers = new QGroupBox;
    auto* grid = new QGridLayout(numbers);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    // Rows and hints are matched by position: entry 0 of both is the points row, and so on. A new
    // row needs an entry in each array and a higher loop limit, and the animation box below must
    // move down from grid row 3.
    const std::pair<int, QLineEdit*> rows[] = {{TEXT_POINTS, m_points}, {TEXT_CARDS, m_cards}, {TEXT_TIME, m_time}};
    QLabel* const hints[] = {Hint(POINTS_TO_WIN_RULE), Hint(CARDS_PER_PLAYER_RULE), Hint(COMPUTER_MOVE_TIME_RULE, " ms")};
    for (int row = 0; row < 3; ++row) {
        auto* label = new QLabel(text(rows[row].first));
        // With a buddy, the label's mnemonic, if its text has one, moves the focus into the edit.
        label->setBuddy(rows[row].second);
        grid->addWidget(label, row, 0);
        grid->addWidget(rows[row].second, row, 1);
        grid->addWidget(hints[row], row, 2);
    }
    grid->setColumnStretch(2, 1);
    m_animate = new QCheckBox(text(TEXT_ANIMATE));
    m_animate->setObjectName(QStringLiteral("animate"));
    m_animate->setChecked(values.AnimateCards != 0);
    grid->addWidget(m_animate, 3, 0, 1, 3);

    // A group's title, as every program shows it: without the colon some
    // programs' texts end in.
    QString speedTitle = text(texts.speedLabel);
    // Only a single trailing colon is removed, so "Speed:" becomes "Speed" and a title without one
    // stays whole.
    if (speedTitle.endsWith(QLatin1Char(':')))
        speedTitle.chop(1);
    auto* speed = new QGroupBox(speedTitle);
    speed->setObjectName(QStringLiteral("speed"));
    auto* speedRow = new QHBoxLayout(speed);
    speedRow->setSpacing(18);
    auto* speedGroup = new QButtonGroup(this);
    for (int index = 0; index < 3; ++index) {
        // The three speed texts must follow each other in the string table, starting at
        // firstSpeed. The object name uses the stored speed value, not the position.
        m_speeds[index] = new QRadioButton(text(texts.firstSpeed + index));
        m_speeds[index]->setObjectName(QStringLiteral("speed%1").arg(SpeedChoice(index)));
        // If the stored speed is none of the three choices, no radio is checked; Store then falls
        // back to m_cardSpeed, so an unusual value survives an OK.
        m_speeds[index]->setChecked(values.CardSpeed == SpeedChoice(index));
        speedGroup->addButton(m_speeds[index]);
        speedRow->addWidget(m_speeds[index]);
    }
    speedRow->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 12);
    layout->setSpacing(10);
    layout->addWidget(numbers);
    layout->addWidget(speed);
    // Without extras the group is left out altogether, as an empty frame would show otherwise.
    if (!m_extras.empty()) {
        auto* extrasBox = new QGroupBox;
        auto* extrasColumn = new QVBoxLayout(extrasBox);
        for (const CFlagBox& flag : m_extras) {
            m_extraBoxes.push_back(FlagBox(strings, languageBase, flag));
            extrasColumn->addWidget(m_extraBoxes.back());
        }
        layout->addWidget(extrasBox);
    }
    // This stretch must remain the last item, since AddPlayBox inserts its box directly in front
    // of it.
    layout->addStretch();
}

// Ties each edit to its limits and its range message. The limits come from the same rules as the
// hints beside the edits, and the order decides which wrong entry is reported first.
std::vector<CGeneralSettingsPage::CField> CGeneralSettingsPage::Fields() const
{
    return {{m_points, POINTS_TO_WIN_RULE.minimum, POINTS_TO_WIN_RULE.maximum, TEXT_POINTS_RANGE},
            {m_cards, CARDS_PER_PLAYER_RULE.minimum, CARDS_PER_PLAYER_RULE.maximum, TEXT_CARDS_RANGE},
            {m_time, COMPUTER_MOVE_TIME_RULE.minimum, COMPUTER_MOVE_TIME_RULE.maximum, TEXT_TIME_RANGE}};
}

// Reports the problem, then puts the cursor into the edit with its text selected, so that the next
// typing replaces the wrong entry.
void CGeneralSettingsPage::Refuse(QLineEdit* edit, const std::string& text)
{
    m_platform.MessageBox(text, CBoxKind::Ok);
    edit->setFocus();
    edit->selectAll();
}

// Checks in two passes, so a text that is no number is reported before any range error. With
// points out of range and "abc" in cards, the user first hears about cards, and about points on
// the next try.
bool CGeneralSettingsPage::CanLeave()
{
    const std::vector<CField> fields = Fields();
    for (const CField& field : fields) {
        if (!WholeNumber(field.edit->text())) {
            Refuse(field.edit, m_languageBase == LANGUAGE_GERMAN ? NOT_A_NUMBER_GERMAN : NOT_A_NUMBER_ENGLISH);
            return false;
        }
    }
    for (const CField& field : fields) {
        // Taking the value without a test is allowed only because the first pass has returned for
        // any text that does not read.
        long long value = *WholeNumber(field.edit->text());
        // Both limits are themselves allowed values.
        if (value < field.low || value > field.high) {
            Refuse(field.edit, m_strings.Load(m_languageBase + field.rangeText));
            return false;
        }
    }
    return true;
}

// Copies the entries into `values` and the bound flags. It can be const because the flags and play
// settings lie outside the page and are reached through pointers. The casts to int count on
// CanLeave having held the numbers within their ranges.
void CGeneralSettingsPage::Store(CCommonSettings& values) const
{
    // The sheet lets no page be left, nor OK pass, with a number that does not read.
    if (auto points = WholeNumber(m_points->text()))
        values.PointsToWin = static_cast<int>(*points);
    if (auto cards = WholeNumber(m_cards->text()))
        values.CardsPerPlayer = static_cast<int>(*cards);
    if (auto time = WholeNumber(m_time->text()))
        values.ComputerMoveTime = static_cast<int>(*time);
    values.AnimateCards = m_animate->isChecked() ? 1 : 0;
    // With no radio checked the speed stays what it was.
    values.CardSpeed = m_cardSpeed;
    for (int index = 0; index < 3; ++index) {
        if (m_speeds[index]->isChecked())
            values.CardSpeed = SpeedChoice(index);
    }
    // The boxes were created in the order of m_extras, so one index serves both lists.
    for (std::size_t index = 0; index < m_extras.size(); ++index)
        *m_extras[index].flag = m_extraBoxes[index]->isChecked() ? 1 : 0;
    // Without an earlier AddPlayBox call, m_play and the four widgets read here are all null, so
    // this test guards them together.
    if (m_play != nullptr) {
        m_play->ShowPlayable = m_showPlayable->isChecked() ? 1 : 0;
        m_play->ScaleTable = m_scaleTable->isChecked() ? 1 : 0;
        m_play->ResumeAtStart = m_resumeAtStart->isChecked() ? 1 : 0;
        // Index 0, or -1 for no selection, stores level 0; the second entry stores 1.
        m_play->ComputerLevel = m_computerLevel->currentIndex() > 0 ? 1 : 0;
    }
}

// Adds the optional table box after construction and fills it from `play`. The address is kept for
// Store, so `play` must live at least until OK has been handled. A second call would add another
// box, and Store would then read only the newer one.
void CGeneralSettingsPage::AddPlayBox(CPlaySettings& play, int languageBase)
{
    // These texts come from PlayStrings, not from the page's own table, and are looked up by their
    // German id, converted for the language.
    auto text = [&](int germanId) { return DialogText(PlayStrings(), InLanguage(germanId, languageBase)); };
    m_play = &play;
    auto* box = new QGroupBox(text(TEXT_TABLE_BOX));
    box->setObjectName(QStringLiteral("table"));
    auto* column = new QVBoxLayout(box);
    m_showPlayable = new QCheckBox(text(TEXT_SHOW_PLAYABLE));
    m_showPlayable->setObjectName(QStringLiteral("showPlayable"));
    m_showPlayable->setChecked(play.ShowPlayable != 0);
    m_scaleTable = new QCheckBox(text(TEXT_SCALE_TABLE));
    m_scaleTable->setObjectName(QStringLiteral("scaleTable"));
    m_scaleTable->setChecked(play.ScaleTable != 0);
    column->addWidget(m_showPlayable);
    column->addWidget(m_scaleTable);
    m_resumeAtStart = new QCheckBox(text(TEXT_RESUME_AT_START));
    m_resumeAtStart->setObjectName(QStringLiteral("resumeAtStart"));
    m_resumeAtStart->setChecked(play.ResumeAtStart != 0);
    column->addWidget(m_resumeAtStart);
    auto* levelRow = new QHBoxLayout;
    auto* levelLabel = new QLabel(text(TEXT_COMPUTER_LEVEL));
    m_computerLevel = new QComboBox;
    m_computerLevel->setObjectName(QStringLiteral("computerLevel"));
    // The second level's text must directly follow the first in the table. Position in the list is
    // what Store saves, so the order matters.
    m_computerLevel->addItems({text(TEXT_FIRST_LEVEL), text(TEXT_FIRST_LEVEL + 1)});
    m_computerLevel->setCurrentIndex(play.ComputerLevel != 0 ? 1 : 0);
    levelLabel->setBuddy(m_computerLevel);
    levelRow->addWidget(levelLabel);
    levelRow->addWidget(m_computerLevel);
    levelRow->addStretch(1);
    column->addLayout(levelRow);
    // Above the stretch that closes the page.
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    // With numbers, speed and the stretch the count is 3 and the box goes in at 2; with an extras
    // group it is 4 and goes in at 3. The cast above holds because the constructor installs a
    // QVBoxLayout.
    layout->insertWidget(layout->count() - 1, box);
}

// ---- CSoundPage -------------------------------------------------------------

CSoundPage::CSoundPage(const CStringTable& strings, int languageBase, const CCommonSettings& values,
                       CFrameState* frame, QWidget* parent)
    : CSheetPage(languageBase == LANGUAGE_ENGLISH ? QStringLiteral("Sound") : QStringLiteral("Klang"), HELP_KEYWORD,
                 frame, parent),
      m_fileTitle(DialogText(strings, languageBase + TEXT_FILE_TITLE)), m_chooser(OpenFile)
{
    // The tab title was chosen in the initializer list from two literals rather than the table:
    // "Sound" for English, "Klang" for any other base.
    auto text = [&](int offset) { return DialogText(strings, languageBase + offset); };
    setObjectName(QStringLiteral("soundPage"));

    auto* switches = new QGroupBox(text(TEXT_SOUND_GROUP));
    auto* switchColumn = new QVBoxLayout(switches);
    switchColumn->setSpacing(8);
    m_sound = new QCheckBox(text(TEXT_SOUND_ON));
    m_sound->setObjectName(QStringLiteral("soundOn"));
    m_sound->setChecked(values.SoundOn != 0);
    m_music = new QCheckBox(text(TEXT_MUSIC_ON));
    m_music->setObjectName(QStringLiteral("musicOn"));
    m_music->setChecked(values.MusicOn != 0);
    switchColumn->addWidget(m_sound);
    switchColumn->addWidget(m_music);

    auto* file = new QGroupBox(text(TEXT_MIDI_FILE));
    auto* fileRow = new QHBoxLayout(file);
    fileRow->setSpacing(8);
    m_midi = new QLineEdit(QString::fromStdString(values.MidiFile));
    m_midi->setObjectName(QStringLiteral("midiFile"));
    m_midi->setMinimumWidth(220);
    m_browse = DialogButton(text(TEXT_BROWSE), "browse");
    // Browse goes through m_chooser, which starts as OpenFile and can be replaced with
    // SetFileChooser without touching this connection.
    connect(m_browse, &QPushButton::clicked, this, &CSoundPage::Browse);
    fileRow->addWidget(m_midi, 1);
    fileRow->addWidget(m_browse);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 12);
    layout->setSpacing(10);
    layout->addWidget(switches);
    layout->addWidget(file);
    layout->addStretch();
}

// An absolute entry such as /tunes/a.mid opens the chooser in /tunes; a plain "a.mid" or an empty
// entry opens it in m_dataFolder. The chooser must not be an empty function, as calling one
// throws.
void CSoundPage::Browse()
{
    QFileInfo current(m_midi->text());
    QString folder = current.isAbsolute() ? current.absolutePath() : m_dataFolder;
    QString chosen = m_chooser(window(), m_fileTitle, QStringLiteral("Mididatei (*.mid)"), folder);
    // A cancelled choice comes back empty and leaves the entry as it was.
    if (!chosen.isEmpty())
        m_midi->setText(QDir::toNativeSeparators(chosen));
}

// Takes the file name as typed, without looking whether such a file exists; the page has no
// CanLeave of its own that could refuse it.
void CSoundPage::Store(CCommonSettings& values) const
{
    values.SoundOn = m_sound->isChecked() ? 1 : 0;
    values.MusicOn = m_music->isChecked() ? 1 : 0;
    values.MidiFile = m_midi->text().toStdString();
}

// ---- CSettingsSheet -------------------------------------------------------

CSettingsSheet::CSettingsSheet(const CStringTable& strings, int languageBase, const CSettingsPageTexts& texts,
                                   CCommonSettings& values, std::vector<CFlagBox> extras, CSheetPage* rulesPage,
                                   CPlatform& platform, CFrameState* frame, QWidget* parent)
    : QDialog(parent), m_values(values),
      m_settingsPage(new CGeneralSettingsPage(strings, languageBase, texts, values, std::move(extras), platform, frame)),
      m_rulesPage(rulesPage), m_soundPage(new CSoundPage(strings, languageBase, values, frame))
{
    auto text = [&](int offset) { return DialogText(strings, languageBase + offset); };
    setWindowTitle(text(TEXT_CAPTION));
    setObjectName(QStringLiteral("settingsSheet"));
    // The order here fixes the indices used by both tabs and stack: 0 settings, 1 rules, 2 sound.
    // The rules page must not be null, because the loop below asks it for its title.
    m_pages = {m_settingsPage, m_rulesPage, m_soundPage};

    m_tabs = new QTabBar;
    m_tabs->setObjectName(QStringLiteral("tabs"));
    m_tabs->setDrawBase(false);
    m_tabs->setExpanding(false);
    m_stack = new QStackedWidget;
    for (CSheetPage* page : m_pages) {
        m_tabs->addTab(page->Title());
        // Adding a page to the stack gives it a parent, which is how the sheet comes to own all
        // three pages, the caller's rules page included.
        m_stack->addWidget(page);
    }
    // The tab bar alone decides which page shows, so a page can be checked
    // before another one appears.
    connect(m_tabs, &QTabBar::currentChanged, this, &CSettingsSheet::OnTabChanged);
    auto* pane = new QFrame;
    pane->setObjectName(QStringLiteral("sheetPane"));
    auto* paneLayout = new QVBoxLayout(pane);
    paneLayout->setContentsMargins(1, 1, 1, 1);
    paneLayout->addWidget(m_stack);

    m_ok = DialogButton(QStringLiteral("OK"), "ok");
    m_ok->setDefault(true);
    m_cancel = DialogButton(text(TEXT_CANCEL), "cancel");
    m_helpButton = DialogButton(text(TEXT_HELP), "help");
    // accept is virtual, so this reaches the override below with its check and its storing. Cancel
    // goes to QDialog::reject, which stores nothing.
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_helpButton, &QPushButton::clicked, this, &CSettingsSheet::OnHelp);
    new QShortcut(QKeySequence::HelpContents, this, this, &CSettingsSheet::OnHelp);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addWidget(m_helpButton);
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);

    // The look stays inside the body: the file dialog, owned by the sheet
    // itself, keeps the desktop's.
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("dialogBody"));
    // Lets the plain widget paint a background given by a style sheet.
    body->setAttribute(Qt::WA_StyledBackground);
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(14, 12, 14, 12);
    bodyLayout->setSpacing(0);
    bodyLayout->addWidget(m_tabs);
    bodyLayout->addWidget(pane, 1);
    bodyLayout->addSpacing(12);
    bodyLayout->addLayout(buttons);
    ApplyDialogStyle(*body);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(body);
    // The dialog stays at the size its layout asks for: the user cannot resize it, and it grows by
    // itself when AddPlayBox adds its group.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Goes by the stack, not the tab bar, because the bar briefly runs ahead during a tab change.
// Should the stack be empty, its index of -1 becomes a huge number and at() throws.
CSheetPage& CSettingsSheet::CurrentPage() const
{
    return *m_pages.at(static_cast<std::size_t>(m_stack->currentIndex()));
}

int CSettingsSheet::CurrentIndex() const
{
    return m_stack->currentIndex();
}

// Setting the tab runs OnTabChanged before the call returns, so the stack already shows the
// outcome. A refusal or an index without a tab gives false; the page already shown gives true
// without a check.
bool CSettingsSheet::SelectPage(int index)
{
    m_tabs->setCurrentIndex(index);
    return CurrentIndex() == index;
}

// The bar has already moved when this runs, while the stack still shows the old page. Going from 0
// to 2, the bar is set back to 0, page 0 is checked, and only then do bar and stack go to 2.
void CSettingsSheet::OnTabChanged(int index)
{
    int previous = m_stack->currentIndex();
    if (index == previous || index < 0)
        return;
    // Back to the old tab while its page is checked, so a refusal never
    // shows the new page, not even behind the message.
    {
        QSignalBlocker block(m_tabs);
        m_tabs->setCurrentIndex(previous);
    }
    if (!CurrentPage().CanLeave())
        return;
    {
        // The stack still holds the old index here, so without the blocker this call would enter
        // OnTabChanged again, repeat the check and never come to an end.
        QSignalBlocker block(m_tabs);
        m_tabs->setCurrentIndex(index);
    }
    m_stack->setCurrentIndex(index);
}

void CSettingsSheet::OnHelp()
{
    // Without a handler the help button and the help key do nothing.
    if (m_help)
        m_help(CurrentPage().HelpKeyword());
}

// Checking the shown page is enough: any page shown earlier had to pass CanLeave before its tab
// could be left, and one never shown still holds its starting values. On a refusal the sheet stays
// open and nothing is stored.
void CSettingsSheet::accept()
{
    if (!CurrentPage().CanLeave())
        return;
    for (const CSheetPage* page : m_pages)
        page->Store(m_values);
    // Closing comes last, so whoever waits for the result finds the values already stored.
    QDialog::accept();
}
