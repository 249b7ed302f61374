/*
 * Declares the Qt implementation of Zim's dialog interface, which keeps what each dialog needs
 * between calls: document, texts, frame state, card images and parent window.
 */
#pragma once

// Std
#include <memory>

#include "zim/ZimDialogs.h"

// Names are enough here, as the class holds these types only by reference or pointer.
class CImageTable;
class CQtStandingsView;
class CStringTable;
class CTabuloDoc;
class QWidget;
struct CFrameState;

// The dialogs Zim opens, as Qt dialogs.
class CQtZimDialogs : public CZimDialogs {
public:
    CQtZimDialogs(CTabuloDoc& doc, const CStringTable& strings, CFrameState& frame, const CImageTable& images,
                  QWidget* parent);
    ~CQtZimDialogs() override;

    int ChooseSuit(int languageBase) override;
    void ShowGameResults() override;
    void ShowRanking() override;
    void ResetRanking() override;
    bool EditPlayers(CPlayersValues& values, int languageBase) override;
    bool EditSettings(CSettingsValues& values, int languageBase) override;
    int ChooseCardBack(int languageBase) override;
    bool ChooseColor(CColor& color) override;
    bool ChooseLanguage(int& languageBase) override;
    void ShowInfo(int languageBase) override;
    void ShowHelp(int languageBase, const std::string& keyword) override;

private:
    // The references are not owned: document, strings, frame and images must outlive this object.
    CTabuloDoc& m_doc;
    const CStringTable& m_strings;
    CFrameState& m_frame;
    const CImageTable& m_images;
    QWidget* m_parent;
    std::unique_ptr<CQtStandingsView> m_standings;
};
