/*
 * Shows lines of text in a scrolling list that follows its own end. The constructor fills the list
 * first and then ties its scroll bar to m_atEnd, so the latest line stays in view while the layout
 * settles.
 */
#include "shell/ui/LastRoundDlg.h"

#include "platform/Language.h"
#include "shell/PlayTexts.h"
#include "shell/ui/DialogSupport.h"

// Qt
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

QListWidget* MovesList(const std::vector<std::string>& lines)
{
    auto* list = new QListWidget;
    list->setObjectName(QStringLiteral("moves"));
    // Rows cannot be selected, yet the list still takes the keyboard focus.
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFocusPolicy(Qt::StrongFocus);
    // Long lines wrap to the window rather than run off its side.
    list->setWordWrap(true);
    list->setTextElideMode(Qt::ElideNone);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setResizeMode(QListView::Adjust);
    // A wrapped row can be several lines high; scrolling by pixels avoids jumping over it whole.
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setSpacing(2);
    for (const std::string& line : lines)
        list->addItem(QString::fromStdString(line));
    list->setMinimumSize(360, 320);
    return list;
}

} // namespace

CLastRoundDlg::CLastRoundDlg(const std::vector<std::string>& lines, int languageBase, QWidget* parent)
    : QDialog(parent)
{
    // The ids are the German ones; InLanguage turns each into the id for the window's language.
    auto text = [&](int germanId) { return DialogText(PlayStrings(), InLanguage(germanId, languageBase)); };
    setWindowTitle(text(TEXT_LAST_ROUND_CAPTION));
    setObjectName(QStringLiteral("lastRound"));
    resize(560, 480);

    m_list = MovesList(lines);
    // Needs m_list, and has to be connected before the layout first changes the bar's range.
    KeepLatestInView();

    m_close = DialogButton(text(TEXT_LAST_ROUND_CLOSE), "close");
    m_close->setDefault(true);
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_close);

    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("dialogBody"));
    body->setAttribute(Qt::WA_StyledBackground);
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(14, 12, 14, 12);
    bodyLayout->setSpacing(12);
    bodyLayout->addWidget(m_list, 1);
    bodyLayout->addLayout(buttons);
    ApplyDialogStyle(*body);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(body);
}

// Wrapped lines learn their heights only once the list has its width, and
// the list grows with them: it stays at its end until the person scrolls
// away from it.
void CLastRoundDlg::KeepLatestInView()
{
    QScrollBar* bar = m_list->verticalScrollBar();
    // A growing range leaves the value alone, so m_atEnd still tells where the bar stood before
    // the growth. At 300 of 300, growth to 420 moves it to 420; at 200 of 300 it stays at 200.
    // Scrolling back to the end resumes the following.
    connect(bar, &QScrollBar::valueChanged, this, [this, bar](int value) { m_atEnd = value == bar->maximum(); });
    connect(bar, &QScrollBar::rangeChanged, this, [this, bar](int, int maximum) {
        if (m_atEnd)
            bar->setValue(maximum);
    });
}
