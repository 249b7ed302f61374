#include "zim/ui/RegelPage.h"

#include "platform/StringTable.h"

// Qt
#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

namespace {

// Offsets from the language base.
constexpr int TEXT_TITLE = 145;
// Lay after draw, eight on eight, jack always, anything on a first jack, end
// the round when one is out: 49 to 53.
constexpr int TEXT_FIRST_RULE = 49;

} // namespace

CRegelPage::CRegelPage(const CStringTable& strings, int languageBase, const CSettingsValues& values,
                       CFrameState* frame, QWidget* parent)
    : CSheetPage(DialogText(strings, languageBase + TEXT_TITLE), HELP_KEYWORD, frame, parent)
{
    setObjectName(QStringLiteral("rulesPage"));
    auto* group = new QGroupBox;
    auto* column = new QVBoxLayout(group);
    column->setSpacing(10);
    for (int index = 0; index < RULE_COUNT; ++index) {
        auto* box = new QCheckBox(DialogText(strings, languageBase + TEXT_FIRST_RULE + index));
        box->setObjectName(QStringLiteral("rule%1").arg(index));
        box->setChecked(values.rules[index] != 0);
        m_rules[index] = box;
        column->addWidget(box);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 12);
    layout->addWidget(group);
    layout->addStretch();
}

void CRegelPage::Store(CSettingsValues& values) const
{
    for (int index = 0; index < RULE_COUNT; ++index)
        values.rules[index] = m_rules[index]->isChecked() ? 1 : 0;
}
