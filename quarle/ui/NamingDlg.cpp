/*
 * Turns a naming request into a modal choice and answers the chosen number. ShowNamingDialog
 * builds the dialog, runs it and reads Value() afterwards. The constructor seeds m_value with the
 * preselection and pairs each radio with its number in m_radios. After that only accept() changes
 * m_value, so a dialog closed without OK answers the preselection.
 */
#include "quarle/ui/NamingDlg.h"

#include "platform/Language.h"
#include "platform/StringTable.h"
#include "quarle/NamingTexts.h"
#include "quarle/QuarleTexts.h"
#include "shell/ui/DialogSupport.h"

// Qt
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace quarle;

namespace {

using CWhat = CNamingRequest::CWhat;

// Ranks stand in two columns, seven to ten and jack to ace; suits in one.
constexpr int RANK_ROWS = 4;

} // namespace

CNamingDlg::CNamingDlg(const CStringTable& strings, const CNamingRequest& request, QWidget* parent)
    : QDialog(parent), m_value(request.preselected)
{
    // Callers pass the German text id; the request's language base turns it into the id that is
    // looked up.
    auto text = [&](int germanId) { return DialogText(strings, InLanguage(germanId, request.languageBase)); };
    bool ranks = request.what == CWhat::HittingRank;
    setWindowTitle(text(ranks ? TEXT_HITTING_RANK_CAPTION : TEXT_TRUMP_CAPTION));
    setObjectName(ranks ? QStringLiteral("hittingRankDialog") : QStringLiteral("trumpDialog"));
    // No close button: the choice is made with OK (Escape keeps the preselection).
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* prompt = new QLabel(QString::fromStdString(request.prompt));
    prompt->setObjectName(QStringLiteral("prompt"));
    prompt->setWordWrap(true);

    auto* group = new QGroupBox(text(ranks ? TEXT_HITTING_RANK_GROUP : TEXT_TRUMP_GROUP));
    group->setObjectName(QStringLiteral("group"));
    auto* grid = new QGridLayout(group);
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(8);
    // Copied into one vector type so that a single loop serves both radio tables, whatever their
    // lengths.
    std::vector<int> values = ranks ? std::vector<int>(HITTING_RANK_RADIOS.begin(), HITTING_RANK_RADIOS.end())
                                    : std::vector<int>(TRUMP_RADIOS.begin(), TRUMP_RADIOS.end());
    for (std::size_t index = 0; index < values.size(); ++index) {
        int value = values[index];
        int word = ranks ? RankNameText(value, request.bavarian) : SuitNameText(value, request.bavarian);
        auto* radio = new QRadioButton(text(word));
        radio->setObjectName(QStringLiteral("%1%2").arg(ranks ? "rank" : "suit").arg(value));
        radio->setEnabled(!request.readOnly);
        // Ranks fill a column before starting the next: index 5 gives row 5 % 4 = 1 and column 5 /
        // 4 = 1. Suits stay in column 0, so index 2 is simply row 2.
        int row = ranks ? static_cast<int>(index) % RANK_ROWS : static_cast<int>(index);
        int column = ranks ? static_cast<int>(index) / RANK_ROWS : 0;
        grid->addWidget(radio, row, column);
        m_radios.emplace_back(value, radio);
    }
    // A preselection that has no radio checks the first one instead; front() needs the table to
    // hold at least one entry.
    QRadioButton* preselected = Radio(request.preselected);
    QRadioButton* checked = preselected != nullptr ? preselected : m_radios.front().second;
    checked->setChecked(true);
    // The computer's choice reads as plainly as the person's own; the others
    // stay greyed, and a radio group cannot uncheck its only live radio.
    checked->setEnabled(true);

    auto* ok = DialogButton(QStringLiteral("OK"), "ok");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 14);
    layout->setSpacing(12);
    layout->addWidget(prompt);
    layout->addWidget(group);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    // The dialog keeps to its layout's size hint and cannot be resized, so the prompt's minimum
    // width below decides how wide its wrapped text may run.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    prompt->setMinimumWidth(380);
    ApplyDialogStyle(*this);
}

// Null when no radio carries the value, which the constructor relies on to choose its fallback.
QRadioButton* CNamingDlg::Radio(int value) const
{
    for (const auto& [radioValue, radio] : m_radios) {
        if (radioValue == value)
            return radio;
    }
    return nullptr;
}

// Radios under one parent exclude each other, so at most one match is found. The value is stored
// before the base class closes the dialog and exec() returns.
void CNamingDlg::accept()
{
    for (const auto& [value, radio] : m_radios) {
        if (radio->isChecked())
            m_value = value;
    }
    QDialog::accept();
}

int ShowNamingDialog(const CStringTable& strings, const CNamingRequest& request, QWidget* parent)
{
    CNamingDlg dialog(strings, request, parent);
    // The result code is not needed: Value() already differs between OK and Escape.
    dialog.exec();
    return dialog.Value();
}
