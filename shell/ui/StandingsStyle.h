#pragma once

// Qt
#include <QString>

class QDialog;
class QLabel;
class QPushButton;

// The look the results dialog and the ranking list share: white, with the
// green of the table.
void ApplyStandingsStyle(QDialog& dialog);

// A label showing `text` as it is (names never turn into markup), with an
// object name to find it by and a role the style sheet knows.
QLabel* StandingsLabel(const QString& text, const QString& objectName, const char* role);

// The dialog's OK button, closing it.
QPushButton* StandingsOkButton(QDialog& dialog);
