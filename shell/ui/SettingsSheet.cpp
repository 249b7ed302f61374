#include "shell/ui/SettingsSheet.h"

#include "platform/Platform.h"
#include "platform/StringTable.h"
#include "shell/FrameState.h"

// Qt
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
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
constexpr int TEXT_POINTS_RANGE = 85;
constexpr int TEXT_CARDS_RANGE = 86;
constexpr int TEXT_TIME_RANGE = 87;
constexpr int TEXT_FILE_TITLE = 134;
constexpr int TEXT_BROWSE = 136;
constexpr int TEXT_TRICK_WINNER = 163;
constexpr int TEXT_BAVARIAN = 184;

constexpr int SPEEDS[3] = {10, 20, 40};

// The number check of the original's dialog framework, in its two languages.
const char* const NOT_A_NUMBER_GERMAN = "Geben Sie bitte eine ganze Zahl ein.";
const char* const NOT_A_NUMBER_ENGLISH = "Please enter an integer.";

std::optional<long long> WholeNumber(const QString& text)
{
    bool ok = false;
    long long value = text.trimmed().toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

QLineEdit* NumberEdit(long long value, const char* objectName)
{
    auto* edit = new QLineEdit(QString::number(value));
    edit->setObjectName(QString::fromLatin1(objectName));
    edit->setFixedWidth(84);
    return edit;
}

QLabel* Hint(const char* text)
{
    auto* label = new QLabel(QString::fromUtf8(text));
    label->setProperty("role", QStringLiteral("hint"));
    return label;
}

QString OpenFile(QWidget* owner, const QString& title, const QString& filter, const QString& folder)
{
    return QFileDialog::getOpenFileName(owner, title, folder, filter);
}

} // namespace

// ---- CSheetPage -------------------------------------------------------------

CSheetPage::CSheetPage(QString title, std::string helpKeyword, CFrameState* frame, QWidget* parent)
    : QWidget(parent), m_title(std::move(title)), m_helpKeyword(std::move(helpKeyword)), m_frame(frame)
{
}

CSheetPage::~CSheetPage()
{
    if (m_created && m_frame != nullptr)
        m_frame->HelpTopic.clear();
}

void CSheetPage::showEvent(QShowEvent* event)
{
    if (!m_created && m_frame != nullptr)
        m_frame->HelpTopic = m_helpKeyword;
    m_created = true;
    QWidget::showEvent(event);
}

// ---- CEinstellPage ----------------------------------------------------------

CEinstellPage::CEinstellPage(const CStringTable& strings, int languageBase, const CEinstellTexts& texts,
                             const CSettingsValues& values, CPlatform& platform, CFrameState* frame,
                             QWidget* parent)
    : CSheetPage(DialogText(strings, languageBase + texts.tabTitle), HELP_KEYWORD, frame, parent),
      m_strings(strings), m_languageBase(languageBase), m_platform(platform), m_cardSpeed(values.CardSpeed)
{
    auto text = [&](int offset) { return DialogText(strings, languageBase + offset); };
    setObjectName(QStringLiteral("settingsPage"));

    m_points = NumberEdit(values.PointsToWin, "points");
    m_cards = NumberEdit(values.CardsPerPlayer, "cards");
    m_time = NumberEdit(values.ComputerMoveTime, "time");
    auto* numbers = new QGroupBox;
    auto* grid = new QGridLayout(numbers);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    const std::pair<int, QLineEdit*> rows[] = {{TEXT_POINTS, m_points}, {TEXT_CARDS, m_cards}, {TEXT_TIME, m_time}};
    const char* const hints[] = {"(100-99999)", "(3-6)", "(200-9999 ms)"};
    for (int row = 0; row < 3; ++row) {
        auto* label = new QLabel(text(rows[row].first));
        label->setBuddy(rows[row].second);
        grid->addWidget(label, row, 0);
        grid->addWidget(rows[row].second, row, 1);
        grid->addWidget(Hint(hints[row]), row, 2);
    }
    grid->setColumnStretch(2, 1);
    m_animate = new QCheckBox(text(TEXT_ANIMATE));
    m_animate->setObjectName(QStringLiteral("animate"));
    m_animate->setChecked(values.AnimateCards != 0);
    grid->addWidget(m_animate, 3, 0, 1, 3);

    auto* speed = new QGroupBox(text(texts.speedLabel));
    speed->setObjectName(QStringLiteral("speed"));
    auto* speedRow = new QHBoxLayout(speed);
    speedRow->setSpacing(18);
    auto* speedGroup = new QButtonGroup(this);
    for (int index = 0; index < 3; ++index) {
        m_speeds[index] = new QRadioButton(text(texts.firstSpeed + index));
        m_speeds[index]->setObjectName(QStringLiteral("speed%1").arg(SPEEDS[index]));
        m_speeds[index]->setChecked(values.CardSpeed == SPEEDS[index]);
        speedGroup->addButton(m_speeds[index]);
        speedRow->addWidget(m_speeds[index]);
    }
    speedRow->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 12);
    layout->setSpacing(10);
    layout->addWidget(numbers);
    layout->addWidget(speed);
    if (texts.trickAndDeck) {
        auto* extras = new QGroupBox;
        auto* extrasColumn = new QVBoxLayout(extras);
        m_trickWinner = new QCheckBox(text(TEXT_TRICK_WINNER));
        m_trickWinner->setObjectName(QStringLiteral("trickWinner"));
        m_trickWinner->setChecked(values.ShowTrickWinner != 0);
        m_bavarian = new QCheckBox(text(TEXT_BAVARIAN));
        m_bavarian->setObjectName(QStringLiteral("bavarian"));
        m_bavarian->setChecked(values.BavarianDeck != 0);
        extrasColumn->addWidget(m_trickWinner);
        extrasColumn->addWidget(m_bavarian);
        layout->addWidget(extras);
    }
    layout->addStretch();
}

std::vector<CEinstellPage::CField> CEinstellPage::Fields() const
{
    return {{m_points, 100, 99999, TEXT_POINTS_RANGE},
            {m_cards, 3, 6, TEXT_CARDS_RANGE},
            {m_time, 200, 9999, TEXT_TIME_RANGE}};
}

void CEinstellPage::Refuse(QLineEdit* edit, const std::string& text)
{
    m_platform.MessageBox(text, CBoxKind::Ok);
    edit->setFocus();
    edit->selectAll();
}

bool CEinstellPage::CanLeave()
{
    const std::vector<CField> fields = Fields();
    for (const CField& field : fields) {
        if (!WholeNumber(field.edit->text())) {
            Refuse(field.edit, m_languageBase == 1000 ? NOT_A_NUMBER_GERMAN : NOT_A_NUMBER_ENGLISH);
            return false;
        }
    }
    for (const CField& field : fields) {
        long long value = *WholeNumber(field.edit->text());
        if (value < field.low || value > field.high) {
            Refuse(field.edit, m_strings.Load(m_languageBase + field.rangeText));
            return false;
        }
    }
    return true;
}

void CEinstellPage::Store(CSettingsValues& values) const
{
    // The sheet lets no page be left, nor OK pass, with a number that does not read.
    if (auto points = WholeNumber(m_points->text()))
        values.PointsToWin = static_cast<long>(*points);
    if (auto cards = WholeNumber(m_cards->text()))
        values.CardsPerPlayer = static_cast<int>(*cards);
    if (auto time = WholeNumber(m_time->text()))
        values.ComputerMoveTime = static_cast<int>(*time);
    values.AnimateCards = m_animate->isChecked() ? 1 : 0;
    // With no radio checked the speed stays what it was.
    values.CardSpeed = m_cardSpeed;
    for (int index = 0; index < 3; ++index) {
        if (m_speeds[index]->isChecked())
            values.CardSpeed = SPEEDS[index];
    }
    if (m_trickWinner != nullptr)
        values.ShowTrickWinner = m_trickWinner->isChecked() ? 1 : 0;
    if (m_bavarian != nullptr)
        values.BavarianDeck = m_bavarian->isChecked() ? 1 : 0;
}

// ---- CSoundPage -------------------------------------------------------------

CSoundPage::CSoundPage(const CStringTable& strings, int languageBase, const CSettingsValues& values,
                       CFrameState* frame, QWidget* parent)
    : CSheetPage(QStringLiteral("Sound"), HELP_KEYWORD, frame, parent),
      m_fileTitle(DialogText(strings, languageBase + TEXT_FILE_TITLE)), m_chooser(OpenFile)
{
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

void CSoundPage::Browse()
{
    QFileInfo current(m_midi->text());
    QString folder = current.isAbsolute() ? current.absolutePath() : m_dataFolder;
    QString chosen = m_chooser(window(), m_fileTitle, QStringLiteral("Mididatei (*.mid)"), folder);
    if (!chosen.isEmpty())
        m_midi->setText(QDir::toNativeSeparators(chosen));
}

void CSoundPage::Store(CSettingsValues& values) const
{
    values.SoundOn = m_sound->isChecked() ? 1 : 0;
    values.MusicOn = m_music->isChecked() ? 1 : 0;
    values.MidiFile = m_midi->text().toStdString();
}

// ---- CMyPropertySheet -------------------------------------------------------

CMyPropertySheet::CMyPropertySheet(const CStringTable& strings, int languageBase, const CEinstellTexts& texts,
                                   const CSettingsValues& values, CSheetPage* rulesPage, CPlatform& platform,
                                   CFrameState* frame, QWidget* parent)
    : QDialog(parent), m_values(values),
      m_settingsPage(new CEinstellPage(strings, languageBase, texts, values, platform, frame)),
      m_rulesPage(rulesPage), m_soundPage(new CSoundPage(strings, languageBase, values, frame))
{
    auto text = [&](int offset) { return DialogText(strings, languageBase + offset); };
    setWindowTitle(text(TEXT_CAPTION));
    setObjectName(QStringLiteral("settingsSheet"));
    m_pages = {m_settingsPage, m_rulesPage, m_soundPage};

    m_tabs = new QTabBar;
    m_tabs->setObjectName(QStringLiteral("tabs"));
    m_tabs->setDrawBase(false);
    m_tabs->setExpanding(false);
    m_stack = new QStackedWidget;
    for (CSheetPage* page : m_pages) {
        m_tabs->addTab(page->Title());
        m_stack->addWidget(page);
    }
    // The tab bar alone decides which page shows, so a page can be checked
    // before another one appears.
    connect(m_tabs, &QTabBar::currentChanged, this, &CMyPropertySheet::OnTabChanged);
    auto* pane = new QFrame;
    pane->setObjectName(QStringLiteral("sheetPane"));
    auto* paneLayout = new QVBoxLayout(pane);
    paneLayout->setContentsMargins(1, 1, 1, 1);
    paneLayout->addWidget(m_stack);

    m_ok = DialogButton(QStringLiteral("OK"), "ok");
    m_ok->setDefault(true);
    m_cancel = DialogButton(text(TEXT_CANCEL), "cancel");
    m_helpButton = DialogButton(text(TEXT_HELP), "help");
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_helpButton, &QPushButton::clicked, this, &CMyPropertySheet::OnHelp);
    new QShortcut(QKeySequence::HelpContents, this, this, &CMyPropertySheet::OnHelp);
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
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

CSheetPage& CMyPropertySheet::CurrentPage() const
{
    return *m_pages.at(static_cast<std::size_t>(m_stack->currentIndex()));
}

int CMyPropertySheet::CurrentIndex() const
{
    return m_stack->currentIndex();
}

bool CMyPropertySheet::SelectPage(int index)
{
    m_tabs->setCurrentIndex(index);
    return CurrentIndex() == index;
}

void CMyPropertySheet::OnTabChanged(int index)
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
        QSignalBlocker block(m_tabs);
        m_tabs->setCurrentIndex(index);
    }
    m_stack->setCurrentIndex(index);
}

void CMyPropertySheet::OnHelp()
{
    if (m_help)
        m_help(CurrentPage().HelpKeyword());
}

void CMyPropertySheet::accept()
{
    if (!CurrentPage().CanLeave())
        return;
    for (const CSheetPage* page : m_pages)
        page->Store(m_values);
    QDialog::accept();
}
