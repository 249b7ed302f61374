#pragma once

// The program's manual in a window of its own, beside the game.
//
// A manual is one HTML file per language (UTF-8), with its pictures and
// style sheet beside it in the program's data folder:
//   share/tavolette/<game>/help/<game>-de.html, <game>-en.html
// What the window reads from it:
//   - <html lang="de"> or "en": the language of the window's own labels;
//   - <title>: the window title;
//   - <h2> and <h3>: the contents, each heading with an id
//     (<h3 id="sieben">Die Sieben</h3>); the text from one heading to the
//     next is the section that the search lists;
//   - on any element with an id, two optional lists separated by ';':
//       data-keywords="Sieben;Zu ziehen"  entries of the index, shown to
//                                          the reader;
//       data-topics="Spielregeln einstellen"  words the program opens the
//                                          manual at, not shown in the index.
//     The programs ask for their topics in German whatever the language
//     ("Mitspieler bestimmen", "Einstellungen verändern",
//     "Spielregeln einstellen", "Sound einstellen"), so every manual puts
//     these on its matching section.
// Both lists are matched without regard to case.

// Qt
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

// Std
#include <string>

#include "shell/ui/HelpManual.h"

class QIcon;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;
class QToolBar;

// The manual for a language: <dataDirectory>help/<game>-de.html for the
// German base (1000), <game>-en.html otherwise; <game> is the name of the
// data folder (share/tavolette/<game>/ gives <game>).
QString ManualPath(const std::string& dataDirectory, int languageBase);

// A non-modal window: the manual on the right, and on the left three tabs,
// the contents, the index with a filter, and a full-text search.
class CHelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit CHelpWindow(const QString& htmlPath, QWidget* parent = nullptr);

    // The program's one help window, shown and raised with the manual at
    // htmlPath (loaded anew when it differs). While a modal dialog is open
    // the window lives with that dialog, so the dialog does not block it, and
    // goes back to owner's window when the dialog closes.
    static CHelpWindow* Open(QWidget* owner, const QString& htmlPath);

    // Loads another manual (after a change of language); the same file
    // again changes nothing.
    void SetManual(const QString& htmlPath);
    QString ManualFile() const { return m_path; }

    // The start of the manual, with the contents tab in front.
    void ShowContents();
    // The section of the keyword (an index entry or a topic). An unknown
    // keyword shows the start with the index filtered by it.
    void ShowKeyword(const QString& keyword);

    // The anchor a keyword leads to, empty when the manual has none.
    QString AnchorOf(const QString& keyword) const;
    // Where an anchor lies in the browser's document, -1 when it does not.
    int PositionOf(const QString& anchor) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildUi();
    void Load();
    void FillContents();
    void FillIndex();
    void FilterIndex(const QString& text);
    void RunSearch(const QString& text);
    void ShowSearchHit(QListWidgetItem* item);
    void GoTo(const QString& anchor);
    void TrackSection();
    void Rehost(QWidget* host);
    void ApplyLabels();
    QIcon ThemeIcon(const char* name, int fallback) const;

    QString m_path;
    CHelpManual m_manual;
    QList<QTreeWidgetItem*> m_sectionItems;  // by section
    QStringList m_searchWords;

    QToolBar* m_toolBar = nullptr;
    QTabWidget* m_tabs = nullptr;
    QTreeWidget* m_contents = nullptr;
    QLineEdit* m_indexFilter = nullptr;
    QListWidget* m_index = nullptr;
    QLineEdit* m_searchField = nullptr;
    QListWidget* m_searchResults = nullptr;
    QLabel* m_searchStatus = nullptr;
    QTextBrowser* m_browser = nullptr;

    QPointer<QWidget> m_home;       // where the window lives when no dialog is modal
    QPointer<QWidget> m_modalHost;  // the modal dialog it lives with meanwhile
};
