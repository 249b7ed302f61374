#pragma once

// Qt
#include <QDialog>
#include <QPixmap>
#include <QString>

class CStringTable;
class QLabel;
class QPushButton;

// What the info window shows of a program.
struct CInfoContent {
    QString gameName; // lettered on the title banner
    QString version;  // "1.05"
    QString date;     // in the window's language
};

// The info window: a card king's portrait, the game's title banner, the
// version and date, and a few lines about the package. Opened from the menu
// it is modal with an OK button; as the start screen it has no button, is
// captioned with the game's title and is shown and closed by the caller.
class CInfoDlg : public QDialog {
    Q_OBJECT
public:
    enum class CUse { Modal, StartScreen };

    static constexpr QSize PORTRAIT_SIZE{299, 399};
    static constexpr QSize BANNER_SIZE{299, 47};

    CInfoDlg(const CStringTable& strings, int languageBase, const CInfoContent& content, CUse use,
             QWidget* parent = nullptr);

    QLabel* VersionLine() const { return m_version; }
    QLabel* DateLine() const { return m_date; }
    QLabel* Portrait() const { return m_portrait; }
    QLabel* Banner() const { return m_banner; }
    // Null on the start screen.
    QPushButton* OkButton() const { return m_ok; }

    // The king of hearts of a classic deck on the green of the table;
    // a drawn king when the deck is missing.
    static QPixmap KingPortrait(qreal devicePixelRatio);
    // The game's name in gold on dark green.
    static QPixmap TitleBanner(const QString& gameName, qreal devicePixelRatio);

private:
    QLabel* m_version = nullptr;
    QLabel* m_date = nullptr;
    QLabel* m_portrait = nullptr;
    QLabel* m_banner = nullptr;
    QPushButton* m_ok = nullptr;
};
