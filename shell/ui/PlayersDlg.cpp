/*
 * Builds the dialog that edits the four seats and keeps its own copy of their values. The
 * constructor fills the fields from the values it is given and connects the buttons; accept()
 * reads the fields back into that copy before the dialog closes. Cancel goes to reject(), so the
 * copy then still holds what came in. A caller runs the dialog, checks that it was accepted and
 * then takes Values().
 */
#include "shell/ui/PlayersDlg.h"

#include "platform/StringTable.h"
#include "shell/TextLines.h"

// Qt
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Offsets from the language base.
constexpr int TEXT_CAPTION = 70;
constexpr int TEXT_FIRST_SEAT = 71; // "1. Spieler" to "4. Spieler": 71 to 74
constexpr int TEXT_PLAYS = 75;
constexpr int TEXT_COMPUTER = 76;
constexpr int TEXT_CANCEL = 55;

} // namespace

CPlayersDlg::CPlayersDlg(const CStringTable& strings, int languageBase, const CPlayersValues& values,
                         CSeatTwo seatTwo, QWidget* parent)
    : QDialog(parent), m_values(values)
{
    // With language base 1000 the caption is string 1070 and the title of seat index 2 is string
    // 1073.
    auto text = [&](int offset) { return DialogText(strings, languageBase + offset); };
    setWindowTitle(text(TEXT_CAPTION));
    setObjectName(QStringLiteral("playersDialog"));

    auto* seats = new QGridLayout;
    seats->setHorizontalSpacing(12);
    seats->setVerticalSpacing(10);
    for (int seat = 0; seat < 4; ++seat) {
        auto* group = new QGroupBox(text(TEXT_FIRST_SEAT + seat));
        group->setObjectName(QStringLiteral("seat%1").arg(seat));
        // A name longer than the limit set below is cut there, and OK then stores the cut text.
        auto* name = new QLineEdit(QString::fromStdString(values.names[seat]));
        name->setObjectName(QStringLiteral("name%1").arg(seat));
        // The configuration file keeps this many characters of a name.
        name->setMaxLength(static_cast<int>(SHORT_LINE));
        m_names[seat] = name;

        auto* nameRow = new QHBoxLayout;
        nameRow->setSpacing(8);
        auto* label = new QLabel(QStringLiteral("Name:"));
        nameRow->addWidget(label);
        nameRow->addWidget(name, 1);
        auto* box = new QVBoxLayout(group);
        box->setSpacing(6);
        box->addLayout(nameRow);
        // Seat 0 gets no boxes, so its entries in m_plays and m_computer stay null; accept() has
        // to skip them too.
        if (seat > 0) {
            auto* plays = new QCheckBox(text(TEXT_PLAYS));
            plays->setObjectName(QStringLiteral("plays%1").arg(seat));
            plays->setChecked(values.plays[seat] != 0);
            auto* computer = new QCheckBox(text(TEXT_COMPUTER));
            computer->setObjectName(QStringLiteral("computer%1").arg(seat));
            computer->setChecked(values.computer[seat] != 0);
            m_plays[seat] = plays;
            m_computer[seat] = computer;
            box->addWidget(plays);
            box->addWidget(computer);
        }
        box->addStretch();
        // Two seats to a row: seat index 2 goes to row 1, column 0.
        seats->addWidget(group, seat / 2, seat % 2);
    }
    // Index 1 is the second seat. A disabled box keeps its check mark, so accept() returns the
    // value that came in.
    if (seatTwo == CSeatTwo::Locked)
        m_plays[1]->setEnabled(false);

    auto* ok = DialogButton(QStringLiteral("OK"), "ok");
    ok->setDefault(true);
    auto* cancel = DialogButton(text(TEXT_CANCEL), "cancel");
    m_helpButton = DialogButton(QStringLiteral("Hilfe"), "help");
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The handler is looked up at the click, so it may be set after construction; without one the
    // button does nothing.
    connect(m_helpButton, &QPushButton::clicked, this, [this] {
        if (m_help)
            m_help(HELP_KEYWORD);
    });
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addWidget(m_helpButton);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 10, 14, 12);
    layout->setSpacing(12);
    layout->addLayout(seats);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    ApplyDialogStyle(*this);
    m_names[0]->setFocus();
}

// The "plays" and "computer" values of seat 0 stay as they were given, since it has no boxes to
// read.
void CPlayersDlg::accept()
{
    for (int seat = 0; seat < 4; ++seat) {
        m_values.names[seat] = m_names[seat]->text().toStdString();
        if (seat > 0) {
            m_values.plays[seat] = m_plays[seat]->isChecked() ? 1 : 0;
            m_values.computer[seat] = m_computer[seat]->isChecked() ? 1 : 0;
        }
    }
    QDialog::accept();
}
