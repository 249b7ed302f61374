#include "shell/GameConfig.h"

#include "shell/GameDoc.h"
#include "shell/PlaySettingsFile.h"
#include "shell/TextLines.h"

bool ReadConfig(CGameDoc& doc, const CStringTable& strings, const CLanguageChooser& chooseLanguage)
{
    // What the document holds now are the defaults: they stand in for
    // anything the file lacks or holds out of range.
    CConfigValues values = doc.ConfigValues();
    CConfigStatus status =
        LoadConfig(doc.platform, strings, doc.ConfigPath(), doc.ConfigLayout(), values, chooseLanguage);
    doc.ApplyConfig(values);
    // What saves killed in an earlier run left of the other files goes too.
    RemoveStaleTemporaries(PlaySettingsPath(doc.ConfigPath()));
    RemoveStaleTemporaries(doc.RankingPath());
    return status == CConfigStatus::Read;
}

bool WriteConfig(const CGameDoc& doc, const CStringTable& strings)
{
    return SaveConfig(doc.platform, strings, doc.ConfigPath(), doc.ConfigLayout(), doc.ConfigValues());
}

CRankingServices RankingServicesOf(CGameDoc& doc, const CStringTable& strings, CStandingsView& view)
{
    return {doc.platform, strings, view, doc.RankingPath(), doc.Common().LanguageBase, doc.Common().SoundOn,
            [&doc](int slot) { doc.PlaySound(slot); }};
}
