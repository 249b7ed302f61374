#pragma once

// Std
#include <array>

#include "shell/ui/SettingsSheet.h"

class CStringTable;
class QCheckBox;

// Zim's rules page of the settings sheet: the five rule switches, in the
// order of CSettingsValues::rules.
class CRegelPage : public CSheetPage {
    Q_OBJECT
public:
    static constexpr char HELP_KEYWORD[] = "Spielregeln einstellen";
    static constexpr int RULE_COUNT = 5;

    CRegelPage(const CStringTable& strings, int languageBase, const CSettingsValues& values, CFrameState* frame,
               QWidget* parent = nullptr);

    void Store(CSettingsValues& values) const override;

    QCheckBox* RuleBox(int index) const { return m_rules.at(index); }

private:
    std::array<QCheckBox*, RULE_COUNT> m_rules{};
};
