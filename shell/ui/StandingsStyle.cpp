/*
 * Gives the dialogs one look through a style sheet that selects widgets by object name and by the
 * dynamic property "role". The label and button makers set those names and roles, and the sheet
 * reaches the widgets once they are children of the dialog. Both makers return widgets without a
 * parent, so the caller has to place them in a layout or otherwise give them an owner.
 */
#include "shell/ui/StandingsStyle.h"

// Qt
#include <QDialog>
#include <QLabel>
#include <QLayout>
#include <QPushButton>

namespace {

// The banner rules carry an object name and so outrank the plain role rules: a score is 18px and
// pale yellow inside the banner, but 15px and green elsewhere.
const char* const STYLE = R"(
QDialog { background: #ffffff; }
QFrame#banner {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #388e3c, stop:1 #1b5e20);
    border-radius: 10px;
}
QFrame#banner QLabel { color: #ffffff; background: transparent; }
QFrame#banner QLabel[role="heading"] { color: #e8f5e9; font-size: 14px; }
QFrame#banner QLabel[role="winner"] { font-size: 26px; font-weight: bold; }
QFrame#banner QLabel[role="score"] { color: #fff3b0; font-size: 18px; font-weight: bold; }
QFrame#banner QLabel[role="text"] { font-size: 14px; }
QLabel[role="section"] { color: #1b5e20; font-size: 14px; font-weight: bold; }
QLabel[role="heading"] { color: #33691e; font-size: 13px; }
QLabel[role="name"] { color: #1b5e20; font-size: 15px; font-weight: bold; }
QLabel[role="score"] { color: #1b5e20; font-size: 15px; font-weight: bold; }
QLabel[role="text"] { color: #37474f; font-size: 13px; }
QFrame#place, QFrame#row {
    background: #f3f9f1;
    border: 1px solid #c8e6c9;
    border-radius: 8px;
}
QFrame#place QLabel, QFrame#row QLabel { background: transparent; border: none; }
QPushButton {
    background: #2e7d32;
    color: #ffffff;
    border: 1px solid #1b5e20;
    border-radius: 6px;
    padding: 5px 18px;
    font-weight: bold;
    min-width: 56px;
}
QPushButton:hover { background: #388e3c; }
QPushButton:pressed { background: #1b5e20; }
QPushButton:focus { border: 2px solid #a5d6a7; }
)";

} // namespace

void ApplyStandingsStyle(QDialog& dialog)
{
    dialog.setStyleSheet(QString::fromUtf8(STYLE));
    // Changing the window flags hides a window that is already visible, so this belongs before the
    // dialog is shown.
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Only a layout that is already installed gets the constraint, so build the layout first. The
    // dialog then keeps to its size hint and cannot be resized by hand.
    if (dialog.layout())
        dialog.layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QLabel* StandingsLabel(const QString& text, const QString& objectName, const char* role)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(objectName);
    label->setProperty("role", QString::fromLatin1(role));
    return label;
}

QPushButton* StandingsOkButton(QDialog& dialog)
{
    auto* ok = new QPushButton(QStringLiteral("&OK"));
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    ok->setAutoDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    return ok;
}
