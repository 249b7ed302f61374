#include "shell/ui/LastRoundDlg.h"

#include "platform/Language.h"
#include "shell/PlayTexts.h"
#include "shell/ui/DialogSupport.h"

// Qt
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

CLastRoundDlg::CLastRoundDlg(const std::vector<std::string>& lines, int languageBase, QWidget* parent)
    : QDialog(parent)
{
    auto text = [&](int germanId) { return DialogText(PlayStrings(), InLanguage(germanId, languageBase)); };
    setWindowTitle(text(TEXT_LAST_ROUND_CAPTION));
    setObjectName(QStringLiteral("lastRound"));

    m_list = new QListWidget;
    m_list->setObjectName(QStringLiteral("moves"));
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setFocusPolicy(Qt::StrongFocus);
    for (const std::string& line : lines)
        m_list->addItem(QString::fromStdString(line));
    m_list->setMinimumSize(360, 320);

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

void CLastRoundDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    layout()->activate();
    m_list->scrollToBottom();
}
