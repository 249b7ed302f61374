#pragma once

#include <memory>
#include <string>
#include <vector>

#include "shell/CommonSettings.h"
#include "shell/PlaySettings.h"

// A check box bound to one flag of the settings being edited: checked as
// the flag is, and stored back into it after OK.
struct CFlagBox {
    int textOffset;
    const char* objectName;
    int* flag;
};

// A game's rules page of the settings sheet (its boxes, title and help
// keyword) and the game's own boxes on the settings page.
struct CRulesPage {
    int titleOffset = 0;
    std::string helpKeyword;
    std::vector<CFlagBox> rules;
    std::vector<CFlagBox> settingsPageBoxes;
};

// A copy of a game's settings for the settings sheet to edit; Apply takes
// it over into the game's record after OK.
class CSettingsDraft {
public:
    virtual ~CSettingsDraft() = default;
    virtual CCommonSettings& Values() = 0;
    virtual void Apply() = 0;

    CRulesPage page;
    // The table's settings, shown in a box of the settings page when given;
    // the sheet stores into them only after OK.
    CPlaySettings* play = nullptr;
};

template <typename TSettings>
class CSettingsDraftOf : public CSettingsDraft {
public:
    // `makePage` binds the page's boxes to the draft's flags.
    template <typename MakePage>
    CSettingsDraftOf(TSettings& target, MakePage makePage) : m_target(target), m_draft(target)
    {
        page = makePage(m_draft);
    }
    CCommonSettings& Values() override { return m_draft; }
    void Apply() override { m_target = m_draft; }

private:
    TSettings& m_target;
    TSettings m_draft;
};
