#pragma once

#include <memory>
#include <span>
#include <string>
#include <utility>

#include "platform/Platform.h"
#include "shell/GameDoc.h"
#include "shell/SettingsDraft.h"
#include "shell/SettingsTable.h"

// What ties a game's settings record to the shell: the table of its
// settings, its file's layout and its rules page.
template <typename TSettings>
struct CSettingsKind {
    CSettingsTable<TSettings> (*table)();
    const CConfigLayout& (*layout)();
    CRulesPage (*rulesPage)(TSettings& settings);
};

// A game document whose settings record is `TSettings`: it stores, loads
// and drafts them as their kind says.
template <typename TSettings>
class CGameDocOf : public CGameDoc {
public:
    CGameDocOf(CPlatform& services, const CCardStyle& cards, std::span<const char* const> sounds,
               std::string rankingFile, const CSettingsKind<TSettings>& kind)
        : CGameDoc(services, cards, sounds, std::move(rankingFile)),
          settings(DefaultSettings(kind.table())),
          m_kind(kind)
    {
        settings.LanguageBase = LanguageBaseFor(services.SystemLanguage());
    }

    CCommonSettings& Common() override { return settings; }
    std::unique_ptr<CSettingsDraft> DraftSettings() override
    {
        return std::make_unique<CSettingsDraftOf<TSettings>>(settings, m_kind.rulesPage);
    }
    const CConfigLayout& ConfigLayout() const override { return m_kind.layout(); }

    TSettings settings;

protected:
    void StoreSettings(CConfigValues& values) const override { ::StoreSettings(m_kind.table(), settings, values); }
    void LoadSettings(const CConfigValues& values) override { ::LoadSettings(m_kind.table(), values, settings); }

private:
    CSettingsKind<TSettings> m_kind;
};
