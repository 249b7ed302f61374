#include "platform/qt/QtPlatform.h"

#include "platform/Environment.h"

// Qt
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QMessageBox>
#include <QLayout>
#include <QStatusBar>
#include <QTimer>
// Std
#include <cstdlib>
#include <vector>

struct CQtPlatform::Panes {
    std::vector<QLabel*> labels;
    // The first pane's own text, shown again when a menu or toolbar prompt goes.
    QString firstText;
    bool showingTip = false;
    // The first pane's width beside the others, kept while they stand aside.
    int sharedWidth = 0;

    // A first text too long for its pane takes the whole bar while it
    // stands; the other panes come back, with their newest texts, after it.
    void FitFirst()
    {
        QLabel* first = labels.front();
        // Unshown, the panes have no widths to go by yet.
        if (!first->isVisible())
            return;
        bool othersShown = labels.size() > 1 && !labels[1]->isHidden();
        if (othersShown)
            sharedWidth = first->contentsRect().width();
        int needed = first->fontMetrics().horizontalAdvance(first->text()) + first->indent();
        bool fits = sharedWidth <= 0 || needed <= sharedWidth;
        bool changed = labels.size() > 1 && labels[1]->isHidden() == fits;
        for (std::size_t pane = 1; pane < labels.size(); ++pane)
            labels[pane]->setVisible(fits);
        // At once, so the text is never shown cut while a wait holds events.
        if (changed && first->parentWidget() != nullptr && first->parentWidget()->layout() != nullptr)
            first->parentWidget()->layout()->activate();
    }
};

namespace {
const QElapsedTimer& ProcessTimer()
{
    static QElapsedTimer timer = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return timer;
}
} // namespace

CQtPlatform::CQtPlatform(QString title, std::unique_ptr<CSoundSystem> sound)
    : m_title(std::move(title)), m_sound(std::move(sound)), m_panes(std::make_unique<Panes>())
{
    ProcessTimer();
}

CQtPlatform::~CQtPlatform() = default;

void CQtPlatform::SetStatusBar(QStatusBar* statusBar, int paneCount, int paneWidth)
{
    m_statusBar = statusBar;
    m_panes->labels.clear();
    for (int pane = 0; pane < paneCount; ++pane) {
        auto* label = new QLabel(statusBar);
        // A long text is cut at its pane, never widens it.
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        if (pane > 0)
            label->setMaximumWidth(paneWidth);
        label->setIndent(4);
        // Permanent widgets: tool tips' status messages must not hide the panes.
        statusBar->addPermanentWidget(label, pane == 0 ? 2 : 1);
        m_panes->labels.push_back(label);
    }
}

void CQtPlatform::Wait(int milliseconds)
{
    if (milliseconds <= 0 || m_shuttingDown)
        return;
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

CAnswer CQtPlatform::MessageBox(const std::string& text, CBoxKind kind)
{
    QString message = QString::fromStdString(text);
    if (kind == CBoxKind::Ok) {
        QMessageBox::information(m_parent, m_title, message, QMessageBox::Ok);
        return CAnswer::Ok;
    }
    auto answer = QMessageBox::question(m_parent, m_title, message, QMessageBox::Yes | QMessageBox::No);
    return answer == QMessageBox::Yes ? CAnswer::Yes : CAnswer::No;
}

void CQtPlatform::SetStatusText(int pane, const std::string& text)
{
    if (pane < 0 || pane >= static_cast<int>(m_panes->labels.size()))
        return;
    QString shown = QString::fromStdString(text);
    if (pane == 0) {
        m_panes->firstText = shown;
        if (m_panes->showingTip)
            return;
    }
    m_panes->labels[pane]->setText(shown);
    if (pane == 0)
        m_panes->FitFirst();
}

void CQtPlatform::ShowStatusTip(const QString& tip)
{
    if (m_panes->labels.empty())
        return;
    m_panes->showingTip = !tip.isEmpty();
    m_panes->labels[0]->setText(m_panes->showingTip ? tip : m_panes->firstText);
    m_panes->FitFirst();
}

void CQtPlatform::UpdateStatusBar()
{
    if (m_statusBar != nullptr)
        m_statusBar->repaint();
}

std::string CQtPlatform::SettingsDirectory()
{
    std::string directory = SettingsDirectoryFor(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
    EnsureDirectory(directory);
    return directory;
}

std::string CQtPlatform::SystemLanguage()
{
    return LanguageFromLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

std::uint32_t CQtPlatform::TickCount() const
{
    return static_cast<std::uint32_t>(ProcessTimer().elapsed());
}

std::time_t CQtPlatform::CalendarTime() const
{
    return std::time(nullptr);
}
