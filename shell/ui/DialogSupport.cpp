/*
 * Supplies what the dialogs share: texts converted for Qt, one style sheet and uniformly made
 * buttons. A dialog typically names its widgets first and then applies the style to its root,
 * since many rules select by object name or property.
 */
#include "shell/ui/DialogSupport.h"

#include "platform/StringTable.h"

// Qt
#include <QPushButton>
#include <QWidget>

namespace {

// Besides widget types, the rules match object names such as pictureFrame and sheetPane and the
// property `role` with heading or hint. Renaming one of these on one side only drops the look
// without any error. Between rules of equal weight the later one wins, so a focused default button
// takes its border from :default.
const char* const STYLE = R"(
QWidget#dialogBody, QDialog { background: #ffffff; }
QLabel { color: #263238; }
QLabel[role="heading"] { color: #1b5e20; font-size: 14px; font-weight: bold; }
QLabel[role="hint"] { color: #78909c; }
QGroupBox {
    background: #f4f9f3;
    border: 1px solid #c8e6c9;
    border-radius: 7px;
    margin-top: 12px;
    padding: 12px 10px 8px 10px;
}
QGroupBox::title {
    subcontrol-origin: margin;
    subcontrol-position: top left;
    left: 10px;
    padding: 0 4px;
    color: #1b5e20;
    font-weight: bold;
}
QLineEdit {
    background: #ffffff;
    border: 1px solid #a5c9a8;
    border-radius: 4px;
    padding: 3px 6px;
    selection-background-color: #2e7d32;
    selection-color: #ffffff;
}
QLineEdit:focus { border: 1px solid #2e7d32; }
QPushButton {
    background: #f1f8f0;
    color: #1b5e20;
    border: 1px solid #81c784;
    border-radius: 5px;
    padding: 5px 16px;
    min-width: 64px;
}
QPushButton:hover { background: #e3f1e2; }
QPushButton:pressed { background: #c8e6c9; }
QPushButton:focus { border: 1px solid #2e7d32; }
QPushButton:default {
    background: #2e7d32;
    color: #ffffff;
    border: 1px solid #1b5e20;
    font-weight: bold;
}
QPushButton:default:hover { background: #388e3c; }
QPushButton:default:pressed { background: #1b5e20; }
QTabBar::tab {
    background: #eaf4e9;
    color: #37474f;
    border: 1px solid #c8e6c9;
    border-bottom: none;
    border-top-left-radius: 6px;
    border-top-right-radius: 6px;
    padding: 6px 18px;
    margin-right: 2px;
}
QTabBar::tab:selected { background: #ffffff; color: #1b5e20; font-weight: bold; border-color: #81c784; }
QTabBar::tab:!selected { margin-top: 3px; }
QFrame#sheetPane {
    background: #ffffff;
    border: 1px solid #81c784;
    border-top-right-radius: 6px;
    border-bottom-left-radius: 6px;
    border-bottom-right-radius: 6px;
}
QFrame#pictureFrame {
    background: #f4f9f3;
    border: 1px solid #c8e6c9;
    border-radius: 7px;
}
)";

} // namespace

QString DialogText(const CStringTable& strings, int id)
{
    // fromStdString reads the bytes as UTF-8, so the table has to deliver its texts in that
    // encoding.
    return QString::fromStdString(strings.Load(id));
}

void ApplyDialogStyle(QWidget& root)
{
    // Replaces any style sheet set on `root` itself before.
    root.setStyleSheet(QString::fromUtf8(STYLE));
}

QPushButton* DialogButton(const QString& text, const char* objectName)
{
    // Made without a parent; it gets one, and with it an owner, when the caller puts it into a
    // widget's layout.
    auto* button = new QPushButton(text);
    button->setObjectName(QString::fromLatin1(objectName));
    // Qt turns this on for push buttons inside a QDialog, and Enter could then press a button that
    // was never made the default.
    button->setAutoDefault(false);
    return button;
}
