/*
 * Declares the Qt implementation of the dialog interface. It holds the objects the dialogs draw on
 * and creates the dialogs themselves only when called.
 */
#pragma once

// Std
#include <memory>
#include <string>

#include "shell/GameDialogs.h"
#include "shell/ProgramFacts.h"

class CGameDoc;
class CImageTable;
class CQtStandingsView;
class CStringTable;
class QWidget;
struct CFrameState;

// The dialogs every program opens, as Qt dialogs.
class CQtGameDialogs : public CGameDialogs {
public:
    CQtGameDialogs(CGameDoc& doc, const CStringTable& strings, CFrameState& frame, const CImageTable& images,
                   CProgramFacts facts, QWidget* parent);
    ~CQtGameDialogs() override;

    void ShowGameResults() override;
    void ShowRanking() override;
    void ResetRanking() override;
    bool EditPlayers(CPlayersValues& values, int languageBase) override;
    bool EditSettings(CSettingsDraft& draft, int languageBase) override;
    int ChooseCardBack(int languageBase) override;
    bool ChooseColor(CColor& color) override;
    bool ChooseLanguage(int& languageBase) override;
    void ShowInfo(int languageBase) override;
    void ShowHelp(int languageBase, const std::string& keyword) override;
    void ShowLastRound(const std::vector<std::string>& lines, int languageBase) override;

private:
    // The document, strings, frame state and images are referred to, not copied, so they must
    // outlive this object.
    CGameDoc& m_doc;
    const CStringTable& m_strings;
    CFrameState& m_frame;
    const CImageTable& m_images;
    // Must stay declared before m_standings: members are initialised in this order, and the view
    // is built from the pictures in these facts.
    CProgramFacts m_facts;
    QWidget* m_parent;
    std::unique_ptr<CQtStandingsView> m_standings;
};
