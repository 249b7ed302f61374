#pragma once

// Qt
#include <QDialog>
#include <QString>
#include <QWidget>
// Std
#include <functional>
#include <string>
#include <vector>

#include "shell/CommonSettings.h"
#include "shell/SettingsPageTexts.h"
#include "shell/SettingsDraft.h"
#include "shell/ui/DialogSupport.h"

struct CFrameState;
class CPlatform;
class CStringTable;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabBar;

// One page of the settings sheet. While the sheet is up, the frame's
// HelpTopic names the page shown most recently for the first time; it is
// cleared again when such a page goes away.
class CSheetPage : public QWidget {
    Q_OBJECT
public:
    // `frame` may be null when nobody asks for the topic.
    CSheetPage(QString title, std::string helpKeyword, CFrameState* frame, QWidget* parent = nullptr);
    ~CSheetPage() override;

    const QString& Title() const { return m_title; }
    const std::string& HelpKeyword() const { return m_helpKeyword; }

    // Before the page is left or the sheet closes with OK: reports the first
    // wrong entry and returns false to keep the page.
    virtual bool CanLeave() { return true; }
    // After OK: the page's entries into `values`, and into the flags its
    // boxes are bound to.
    virtual void Store(CCommonSettings& values) const = 0;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString m_title;
    std::string m_helpKeyword;
    CFrameState* m_frame;
    bool m_created = false;
};

// A page of check boxes, one per flag, in one group: a game's rules page.
class CFlagsPage : public CSheetPage {
    Q_OBJECT
public:
    CFlagsPage(const CStringTable& strings, int languageBase, int titleOffset, std::string helpKeyword,
               std::vector<CFlagBox> boxes, CFrameState* frame, QWidget* parent = nullptr);

    void Store(CCommonSettings& values) const override;

    QCheckBox* Box(int index) const { return m_boxes.at(index); }

private:
    std::vector<CFlagBox> m_flags;
    std::vector<QCheckBox*> m_boxes;
};

// Points to win, cards per player, the computer's think time, animation and
// card speed.
class CGeneralSettingsPage : public CSheetPage {
    Q_OBJECT
public:
    static constexpr char HELP_KEYWORD[] = "Einstellungen verändern";

    // `extras` are the game's own boxes below the speed.
    CGeneralSettingsPage(const CStringTable& strings, int languageBase, const CSettingsPageTexts& texts,
                  const CCommonSettings& values, std::vector<CFlagBox> extras, CPlatform& platform,
                  CFrameState* frame, QWidget* parent = nullptr);

    // Whole numbers first, then points, cards and think time in their ranges.
    bool CanLeave() override;
    void Store(CCommonSettings& values) const override;

    QLineEdit* PointsEdit() const { return m_points; }
    QLineEdit* CardsEdit() const { return m_cards; }
    QLineEdit* TimeEdit() const { return m_time; }
    QCheckBox* AnimateBox() const { return m_animate; }
    // 0 slow, 1 medium, 2 fast.
    QRadioButton* SpeedRadio(int index) const { return m_speeds[index]; }
    // The game's own boxes, in the order given.
    QCheckBox* ExtraBox(int index) const { return m_extraBoxes.at(index); }
    // The table's box at the bottom: playable cards shown, the table
    // scaled; `play` takes the boxes' state after OK.
    void AddPlayBox(CPlaySettings& play, int languageBase);
    QCheckBox* ShowPlayableBox() const { return m_showPlayable; }
    QCheckBox* ScaleTableBox() const { return m_scaleTable; }
    QCheckBox* ResumeAtStartBox() const { return m_resumeAtStart; }
    QComboBox* ComputerLevelBox() const { return m_computerLevel; }

private:
    struct CField {
        QLineEdit* edit;
        long long low;
        long long high;
        int rangeText;
    };
    std::vector<CField> Fields() const;
    void Refuse(QLineEdit* edit, const std::string& text);

    const CStringTable& m_strings;
    int m_languageBase;
    CPlatform& m_platform;
    int m_cardSpeed;
    QLineEdit* m_points = nullptr;
    QLineEdit* m_cards = nullptr;
    QLineEdit* m_time = nullptr;
    QCheckBox* m_animate = nullptr;
    QRadioButton* m_speeds[3] = {};
    std::vector<CFlagBox> m_extras;
    std::vector<QCheckBox*> m_extraBoxes;
    CPlaySettings* m_play = nullptr;
    QCheckBox* m_showPlayable = nullptr;
    QCheckBox* m_scaleTable = nullptr;
    QCheckBox* m_resumeAtStart = nullptr;
    QComboBox* m_computerLevel = nullptr;
};

// Wave sounds, the background tune and its MIDI file.
class CSoundPage : public CSheetPage {
    Q_OBJECT
public:
    static constexpr char HELP_KEYWORD[] = "Sound einstellen";

    // Returns the chosen file, or an empty text when the user cancels.
    using CFileChooser = std::function<QString(QWidget* owner, const QString& title, const QString& filter,
                                               const QString& folder)>;

    CSoundPage(const CStringTable& strings, int languageBase, const CCommonSettings& values, CFrameState* frame,
               QWidget* parent = nullptr);

    void Store(CCommonSettings& values) const override;

    // Where browsing starts when the MIDI file has no folder of its own: the
    // folder plain file names are played from.
    void SetDataFolder(const QString& folder) { m_dataFolder = folder; }
    void SetFileChooser(CFileChooser chooser) { m_chooser = std::move(chooser); }
    // The browse button: a chosen file replaces the edit's text.
    void Browse();

    QCheckBox* SoundBox() const { return m_sound; }
    QCheckBox* MusicBox() const { return m_music; }
    QLineEdit* MidiEdit() const { return m_midi; }
    QPushButton* BrowseButton() const { return m_browse; }

private:
    QString m_fileTitle;
    QString m_dataFolder;
    CFileChooser m_chooser;
    QCheckBox* m_sound = nullptr;
    QCheckBox* m_music = nullptr;
    QLineEdit* m_midi = nullptr;
    QPushButton* m_browse = nullptr;
};

// The tabbed rules-and-settings sheet: settings, the game's rules page and
// sound. A page with wrong entries cannot be left; OK checks the page shown
// and then takes every page's values.
class CSettingsSheet : public QDialog {
    Q_OBJECT
public:
    // The sheet takes ownership of `rulesPage`. `values` are what the
    // pages show; OK stores every page's entries into them (and the rules
    // page's and `extras`' into their flags), so pass a copy.
    CSettingsSheet(const CStringTable& strings, int languageBase, const CSettingsPageTexts& texts,
                     CCommonSettings& values, std::vector<CFlagBox> extras, CSheetPage* rulesPage,
                     CPlatform& platform, CFrameState* frame, QWidget* parent = nullptr);

    void SetHelpHandler(CHelpHandler handler) { m_help = std::move(handler); }
    // The values given, or those confirmed with OK.
    const CCommonSettings& Values() const { return m_values; }

    CGeneralSettingsPage& SettingsPage() const { return *m_settingsPage; }
    CSheetPage& RulesPage() const { return *m_rulesPage; }
    CSoundPage& SoundPage() const { return *m_soundPage; }
    CSheetPage& CurrentPage() const;
    int CurrentIndex() const;
    // As a click on the tab: refused while the shown page has wrong entries.
    bool SelectPage(int index);

    QTabBar* Tabs() const { return m_tabs; }
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }
    QPushButton* HelpButton() const { return m_helpButton; }

    void accept() override;

private:
    void OnTabChanged(int index);
    void OnHelp();

    CCommonSettings& m_values;
    CGeneralSettingsPage* m_settingsPage;
    CSheetPage* m_rulesPage;
    CSoundPage* m_soundPage;
    std::vector<CSheetPage*> m_pages;
    QTabBar* m_tabs = nullptr;
    QStackedWidget* m_stack = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_helpButton = nullptr;
    CHelpHandler m_help;
};
