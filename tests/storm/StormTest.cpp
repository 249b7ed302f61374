// Thousands of random inputs on each program's real window while it deals
// and the computer plays: no card is lost or doubled, hands stay sorted,
// input during a running round changes nothing, and nothing crashes.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

// Qt
#include <QApplication>

#include "InputStorm.h"
#include "StormPlatform.h"
#include "platform/qt/SdlSoundSystem.h"
#include "shell/GameDoc.h"
#include "shell/ui/GameProgram.h"
#include "shell/ui/GameWindow.h"

namespace {

// A storm with the cards gliding (paced in real time, so shorter), then a
// longer one with the cards put down at once.
struct StormPass {
    unsigned seed;
    int animateCards;
    int events;
};
constexpr StormPass PASSES[] = {{1, 1, 1500}, {2, 0, 3000}};

std::string KindsOf(const CInputStorm& storm)
{
    std::ostringstream kinds;
    for (const auto& [kind, count] : storm.Kinds())
        kinds << kind << ' ' << count << "; ";
    return kinds.str() + "dialogs " + std::to_string(storm.Answered()) + ", edited " + std::to_string(storm.Edited());
}

class InputStormTest : public testing::TestWithParam<CStormGame> {};

TEST_P(InputStormTest, TableHoldsUnderRandomInput)
{
    const CStormGame& game = GetParam();
    const CGameProgram& program = game.program();
    const std::string data = TAVOLETTE_DATA_ROOT + program.name + "/";
    CStormPlatform platform(QString::fromStdString(program.title), std::make_unique<CSdlSoundSystem>(data), 1000000);
    std::unique_ptr<CGameDoc> doc = program.makeDoc(platform);
    CCommonSettings& settings = doc->Common();
    settings.CardSpeed = 40;
    settings.SoundOn = 1;
    settings.MusicOn = 0;
    doc->DataDirectory = data;
    doc->CreateCards();
    CGameWindow window(platform, *doc, program);
    const CConfigValues before = doc->ConfigValues();

    int edited = 0;
    for (const StormPass& pass : PASSES) {
        settings.AnimateCards = pass.animateCards;
        CInputStorm storm(platform, window, *doc, game, pass.seed, pass.events);
        if (!window.isVisible())
            window.Start();
        const std::string fault = storm.Run();
        ASSERT_EQ(fault, "") << "seed " << pass.seed << "; " << KindsOf(storm);
        EXPECT_GE(storm.Sent(), pass.events);
        edited += storm.Edited();
    }
    EXPECT_GT(edited, 0) << "no dialog was filled in";
    EXPECT_NE(doc->ConfigValues(), before) << "no setting changed under the storm";
}

INSTANTIATE_TEST_SUITE_P(Programs, InputStormTest, testing::ValuesIn(StormGames()),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
