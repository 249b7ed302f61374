#pragma once

// Qt
#include <QString>
// Std
#include <functional>
#include <string>

class CStringTable;
class QPushButton;
class QWidget;

// Opens the manual at a keyword; the dialogs' help buttons call it.
using CHelpHandler = std::function<void(const std::string& keyword)>;

// Text `id` of the string table.
QString DialogText(const CStringTable& strings, int id);

// The look of the shared dialogs: white with the green of the table. Applies
// to `root` and everything inside it, so a file dialog opened with the
// window above `root` as owner keeps the desktop's own look.
void ApplyDialogStyle(QWidget& root);

// A push button tests and style find by its object name.
QPushButton* DialogButton(const QString& text, const char* objectName);
