// The screenshots of the AppStream files: each program's whole window (menu,
// toolbar, table, status bar) in English, dealt, with the person to move.
// Kept in TAVOLETTE_SCREENSHOTS as <game>.png when it names a folder.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

// Qt
#include <QDir>
#include <QImage>

#include "ScreenshotGameList.h"
#include "shell/ui/GameProgram.h"
#include "shell/ui/GameWindow.h"
#include "tests/support/TestWindow.h"

namespace {

constexpr int ENGLISH = 5000;
// 16:10, wide enough for a software centre's large picture.
constexpr int SHOT_WIDTH = 1024;
constexpr int SHOT_HEIGHT = 640;

struct CShotGame {
    std::string name;
    const CGameProgram& (*program)();
};

void PrintTo(const CShotGame& game, std::ostream* out)
{
    *out << game.name;
}

std::vector<CShotGame> Games()
{
    std::vector<CShotGame> games;
#define SHOT_GAME(game, Title) games.push_back({#game, &Title##Game});
    TAVOLETTE_GAMES(SHOT_GAME)
#undef SHOT_GAME
    return games;
}

// How many different colours a picture has, up to `enough`.
int Colours(const QImage& image, int enough)
{
    std::set<QRgb> seen;
    for (int y = 0; y < image.height() && static_cast<int>(seen.size()) < enough; y += 3) {
        for (int x = 0; x < image.width(); x += 3)
            seen.insert(image.pixel(x, y));
    }
    return static_cast<int>(seen.size());
}

class Screenshot : public testing::TestWithParam<CShotGame> {};

TEST_P(Screenshot, TheWholeDealtWindowAtTheSoftwareCentresSize)
{
    const CShotGame& game = GetParam();
    CTestWindow test(game.program(), TAVOLETTE_DATA_ROOT + game.name + "/");
    CGameWindow& window = test.Open(ENGLISH);
    window.resize(SHOT_WIDTH, SHOT_HEIGHT);
    ASSERT_TRUE(test.PersonToMove());
    ASSERT_TRUE(WaitUntil([&window] { return window.size() == QSize(SHOT_WIDTH, SHOT_HEIGHT); }));

    const QImage shot = window.grab().toImage();
    EXPECT_EQ(shot.size(), QSize(SHOT_WIDTH, SHOT_HEIGHT));
    // Card faces, text and the green table, not an empty or unpainted window.
    EXPECT_GE(Colours(shot, 64), 64);

    const QString folder = qEnvironmentVariable("TAVOLETTE_SCREENSHOTS");
    if (!folder.isEmpty())
        EXPECT_TRUE(shot.save(QDir(folder).filePath(QString::fromStdString(game.name + ".png"))));
}

INSTANTIATE_TEST_SUITE_P(Games, Screenshot, testing::ValuesIn(Games()),
                         [](const testing::TestParamInfo<CShotGame>& game) { return game.param.name; });

} // namespace
