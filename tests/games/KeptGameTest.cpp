// The game in progress kept beside the settings and resumed at the next
// start, on each program's table: as it was, or set aside when it cannot be.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Keys.h"
#include "shell/KeptGameFile.h"
#include "shell/PlayTexts.h"
#include "platform/StringTable.h"
#include "tests/games/TableGames.h"
#include "tests/shell/ShellTestSupport.h"
#include "tests/support/HostileFile.h"

namespace {

// Plays the start of a game on a headless table, takes the text of its kept file, and starts the
// program again on that file, left as it is or changed by the test. The outcome is read from the
// table's state, its messages, the rounds started and the files in the folder. The folder belongs
// to the fixture, so a table made by Fresh meets the file its predecessor left. Changes to seats
// or settings go between Fresh and StartProgram(false), since a plain StartProgram makes the table
// anew and loses them.
std::string ReadWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    // A missing or empty file gives an empty string and no error, so the tests have to look at
    // content or length to notice it.
    text << in.rdbuf();
    return text.str();
}

void WriteWhole(const std::string& path, const std::string& text)
{
    // The stream is a temporary that closes at the end of the statement, so the text is written
    // out before the next program start reads it.
    std::ofstream(path, std::ios::binary) << text;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

class KeptGame : public TableGameTest {
protected:
    std::string KeptPath() const { return m_folder.File("game-game.txt"); }

    // A program start keeping its game in the test's folder.
    void StartProgram(bool fresh = true)
    {
        if (fresh)
            Fresh();
        // The path has to be set before Start, where the choice between resuming and dealing is
        // made.
        T().Table().KeepGameIn(KeptPath());
        T().Start();
    }

    // The person plays a few cards the rules allow, the computer answering.
    void PlaySomeCards(int cards)
    {
        // The number is an upper limit: the loop ends early when it is not the person's turn, no
        // card may be laid or the focus cannot reach the card.
        for (int played = 0; played < cards; ++played) {
            if (Game().beforeCard)
                Game().beforeCard(T());
            const CPlayer& person = Doc().Seat(0);
            // The cards offered are seat 0's, while Quarle's mayPlay judges by the hand of the
            // seat to move, so both must be the same seat.
            if (Doc().CurrentSeat != 0)
                return;
            // 0 means no card found yet; testing for it keeps the first allowed card in the order
            // of the hand.
            int chosen = 0;
            person.hand.ForEach([&](int card) {
                if (chosen == 0 && Game().mayPlay(T(), card))
                    chosen = card;
            });
            if (chosen == 0 || !T().FocusOn(chosen))
                return;
            T().Key(VK_RETURN);
        }
    }

    std::string Notice() const
    {
        return PlayStrings().Load(InLanguage(TEXT_KEPT_GAME_DAMAGED, LANGUAGE_GERMAN));
    }

    // A game kept after the first deal and a few cards, as its file holds it.
    std::string KeptAfterSomeCards()
    {
        StartProgram();
        PlaySomeCards(3);
        return ReadWhole(KeptPath());
    }

private:
    CTempFolder m_folder;
};

TEST_P(KeptGame, TheNextStartShowsTheTableAsItWas)
{
    StartProgram();
    PlaySomeCards(3);
    std::string before = T().State();
    // Four header lines and more than four events must be there, or resuming would prove little.
    ASSERT_GT(Lines(ReadWhole(KeptPath())).size(), 8u);

    StartProgram();
    EXPECT_EQ(T().State(), before);
    EXPECT_EQ(T().platform.StatusText(0), PlayStrings().Load(InLanguage(TEXT_GAME_RESUMED, LANGUAGE_GERMAN)));
    EXPECT_EQ(T().Messages(), "");
}

TEST_P(KeptGame, AKillInsideAMoveResumesAtItsStart)
{
    std::string kept = KeptAfterSomeCards();
    std::string before = T().State();
    // A write cut short: half a line, and a round's first lines without their deal.
    WriteWhole(KeptPath(), kept + "lay 0");
    StartProgram();
    EXPECT_EQ(T().State(), before);
    // The cut tail must be gone from the file too, or the next event would follow directly on "lay
    // 0".
    EXPECT_EQ(ReadWhole(KeptPath()), kept);
}

TEST_P(KeptGame, ChangedSeatsOrRulesStartANewGameQuietly)
{
    std::string kept = KeptAfterSomeCards();
    Fresh();
    T().SetPlaying(3, false);
    StartProgram(false);
    EXPECT_EQ(T().RoundsStarted(), 1);
    EXPECT_EQ(T().Messages(), "");
    EXPECT_NE(ReadWhole(KeptPath()), kept);
    EXPECT_FALSE(std::filesystem::exists(KeptPath() + ".damaged"));

    // The start above put its own game in the file, so the old one is written back for the second
    // change.
    WriteWhole(KeptPath(), kept);
    Fresh();
    Doc().Common().PointsToWin += 10;
    StartProgram(false);
    EXPECT_EQ(T().Messages(), "");
    // Index 3 is the last header line; it has to differ once the points to win are 10 higher.
    EXPECT_NE(Lines(ReadWhole(KeptPath()))[3], Lines(kept)[3]);
}

TEST_P(KeptGame, WithResumingOffEveryStartDealsANewGame)
{
    std::string kept = KeptAfterSomeCards();
    Fresh();
    Doc().Play.ResumeAtStart = 0;
    StartProgram(false);
    EXPECT_EQ(T().Messages(), "");
    EXPECT_NE(T().platform.StatusText(0), PlayStrings().Load(InLanguage(TEXT_GAME_RESUMED, LANGUAGE_GERMAN)));
    EXPECT_NE(ReadWhole(KeptPath()), kept);
}

TEST_P(KeptGame, ANewGameReplacesTheKeptOne)
{
    KeptAfterSomeCards();
    T().platform.answers.push_back(CAnswer::Yes);
    ASSERT_TRUE(T().RunCommand(T().CommandId(CShellCommand::NewGame)));
    std::vector<std::string> lines = Lines(ReadWhole(KeptPath()));
    ASSERT_GT(lines.size(), 5u);
    EXPECT_EQ(lines[4].substr(0, 6), "round ");
    std::string before = T().State();
    StartProgram();
    EXPECT_EQ(T().State(), before);
}

// What a kept game can have become; each is set aside with the notice and a
// new game dealt, the settings untouched.
struct DamageCase {
    const char* why;
    // Takes the lines by value, so each case spoils a copy and the good lines serve the next one.
    std::function<std::string(std::vector<std::string>)> spoil;
};

std::string WithLine(std::vector<std::string> lines, std::size_t index, const std::string& line)
{
    lines.at(index) = line;
    return Joined(lines);
}

// The first line after the header that starts with `event`.
std::size_t FirstOf(const std::vector<std::string>& lines, const std::string& event)
{
    for (std::size_t index = 4; index < lines.size(); ++index) {
        if (lines[index].starts_with(event))
            return index;
    }
    // Without a match the last line is named, which is a valid index as long as there is at least
    // one line.
    return lines.size() - 1;
}

const std::vector<DamageCase>& DamageCases()
{
    static const std::vector<DamageCase> cases = {
        {"another format", [](auto lines) { return WithLine(lines, 0, "tavolette-game 2"); }},
        {"another game's", [](auto lines) { return WithLine(lines, 2, "game chess"); }},
        {"only a header", [](auto lines) { return Joined({lines[0]}); }},
        {"a line that is no event", [](auto lines) { return WithLine(lines, 5, "seats zero one"); }},
        {"a word of letters and digits", [](auto lines) { return WithLine(lines, 4, "round1"); }},
        {"a number out of any range", [](auto lines) { return WithLine(lines, 4, "round 99999999999"); }},
        {"a control character", [](auto lines) { return WithLine(lines, 4, "round\t1"); }},
        {"a card dealt twice",
         [](auto lines) {
             std::size_t deal = FirstOf(lines, "deal 0 ");
             // The first card starts at position 7, after "deal 0 ", and ends before the next
             // space. From "deal 0 12 30" this takes "12"; a following "deal 1 5 9" then becomes
             // "deal 1 5 12", so the number of cards stays right and only the double card is
             // wrong.
             std::string first = lines[deal].substr(7, lines[deal].find(' ', 7) - 7);
             lines[deal + 1] = lines[deal + 1].substr(0, lines[deal + 1].rfind(' ')) + " " + first;
             return Joined(lines);
         }},
        {"a card laid that the seat does not hold",
         [](auto lines) {
             std::size_t lay = FirstOf(lines, "lay ");
             return WithLine(lines, lay, lay < lines.size() ? "lay 0 0" : lines[lay]);
         }},
        {"a move of a seat out of turn",
         [](auto lines) {
             std::size_t lay = FirstOf(lines, "lay ");
             std::string line = lines[lay];
             // Position 4 is the seat digit after "lay ". "lay 0 17" becomes "lay 3 17", and a 3
             // becomes 2, so the seat always changes while the card stays.
             line[4] = line[4] == '3' ? '2' : '3';
             return WithLine(lines, lay, line);
         }},
        {"scores other than the points won",
         [](auto lines) {
             lines.push_back("score 1 2 3 4");
             return Joined(lines);
         }},
        {"an event no game has", [](auto lines) { return WithLine(lines, 5, "shuffle 0"); }},
    };
    return cases;
}

TEST_P(KeptGame, ADamagedKeptGameIsSetAsideAndANewGameBegins)
{
    std::vector<std::string> good = Lines(KeptAfterSomeCards());
    for (const DamageCase& damage : DamageCases()) {
        std::string spoilt = damage.spoil(good);
        WriteWhole(KeptPath(), spoilt);
        // The copy set aside in the pass before must go, or the check below could be met by an old
        // file.
        std::filesystem::remove(KeptPath() + ".damaged");
        Fresh();
        StartProgram(false);
        EXPECT_EQ(T().Messages(), Notice()) << damage.why;
        EXPECT_EQ(T().RoundsStarted(), 1) << damage.why;
        EXPECT_EQ(ReadWhole(KeptPath() + ".damaged"), spoilt) << damage.why;
        EXPECT_FALSE(T().ConfigWritten()) << damage.why;
        EXPECT_EQ(Lines(ReadWhole(KeptPath())).size() > 4, true) << damage.why;
    }
}

TEST_P(KeptGame, AHostileFileIsSetAsideAtOnce)
{
    std::string good = KeptAfterSomeCards();
    for (const CHostileCase& hostile : HostileFiles()) {
        std::filesystem::remove_all(KeptPath());
        std::filesystem::remove_all(KeptPath() + ".damaged");
        MakeHostileFile(KeptPath(), hostile.kind, good, KEPT_GAME_LIMIT);
        Fresh();
        StartProgram(false);
        EXPECT_EQ(T().Messages(), Notice()) << hostile.why;
        EXPECT_EQ(T().RoundsStarted(), 1) << hostile.why;
        // symlink_status does not follow a link, so a link set aside counts as present even when
        // its target does not exist.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(KeptPath() + ".damaged")))
            << hostile.why;
    }
    std::filesystem::remove_all(KeptPath() + ".damaged");
}

// Each test runs once per row of TableGames, with the row's name at the end of the test's name, as
// in /Zim.
INSTANTIATE_TEST_SUITE_P(Games, KeptGame, ::testing::ValuesIn(TableGames()), TableGameName);

} // namespace
