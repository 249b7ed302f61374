#pragma once

// Qt
#include <QDialog>
// Std
#include <string>
#include <vector>

class QListWidget;
class QPushButton;

// The moves of the last round, one a line, the latest at the bottom and in
// view; closed with its button or Escape.
class CLastRoundDlg : public QDialog {
    Q_OBJECT
public:
    CLastRoundDlg(const std::vector<std::string>& lines, int languageBase, QWidget* parent = nullptr);

    QListWidget* List() const { return m_list; }
    QPushButton* CloseButton() const { return m_close; }

protected:
    // Only a list laid out at its size scrolls to its end.
    void showEvent(QShowEvent* event) override;

private:
    QListWidget* m_list = nullptr;
    QPushButton* m_close = nullptr;
};
