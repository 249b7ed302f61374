#pragma once

// Qt
#include <QDialog>
// Std
#include <string>
#include <vector>

class QListWidget;
class QPushButton;

// The moves of the last round, one a line wrapped to the window's width, the
// latest at the bottom and in view; closed with its button or Escape.
class CLastRoundDlg : public QDialog {
    Q_OBJECT
public:
    CLastRoundDlg(const std::vector<std::string>& lines, int languageBase, QWidget* parent = nullptr);

    QListWidget* List() const { return m_list; }
    QPushButton* CloseButton() const { return m_close; }

private:
    void KeepLatestInView();

    QListWidget* m_list = nullptr;
    QPushButton* m_close = nullptr;
    bool m_atEnd = true;
};
