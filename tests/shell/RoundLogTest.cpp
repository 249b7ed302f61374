// The last round in words, built from the game's record events.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/headless/HeadlessPlatform.h"
#include "shell/GameRecord.h"
#include "shell/RoundLog.h"
#include "zim/ZimDoc.h"

namespace {

// A Zim round as its record has it.
const char* const ROUND = R"(round 3
seats 0 1 2
deal 0 1 9 17 25 26
deal 1 2 10 18 27 28
deal 2 3 11
up 12
lay 0 10
skip 1
lay 2 29
wish 2 4
draw 0 5
pass 0
nodraw 1
out 2
gain 2 35
score 10 0 35 0
gameover
)";

class RoundLogTest : public ::testing::Test {
protected:
    // The members are built in the order of their declaration: the document needs the platform,
    // and the log needs the document.
    RoundLogTest() : doc(platform), log(doc, CMoveVerb::Lays)
    {
        record = CGameRecord(&written);
        // The listener is attached after the assignment above, because that replaces the whole
        // record. Events then reach both the written text and the log.
        record.SetListener(&log);
        log.onNotice = [this](const std::string& text) { notices.push_back(text); };
    }

    // Sends each line through the record, as the game does.
    void Play(const std::string& lines)
    {
        std::istringstream in(lines);
        for (std::string line; std::getline(in, line);) {
            std::istringstream words(line);
            std::string name;
            words >> name;
            std::vector<int> numbers;
            // Reads until no further number follows, so any count is accepted: "lay 0 10" becomes
            // the event "lay" with 0 and 10, "gameover" one with no numbers.
            for (int number; words >> number;)
                numbers.push_back(number);
            record.Event(name.c_str(), {}, numbers);
        }
    }

    CHeadlessPlatform platform;
    CZimDoc doc;
    CRoundLog log;
    std::ostringstream written;
    CGameRecord record;
    std::vector<std::string> notices;
};

TEST_F(RoundLogTest, ARecordedRoundReadsMoveByMoveInGerman)
{
    // In a deal the first number is the seat and the rest are cards, so "deal 2 3 11" means two
    // cards for Tina. The score line has four numbers, but only the seats named by "seats 0 1 2"
    // are listed, which leaves Linda out.
    Play(ROUND);
    const std::vector<std::string> expected = {
        "Runde 3",
        "Es spielen: Peter, Frank, Tina",
        "Peter bekommt 5 Karten",
        "Frank bekommt 5 Karten",
        "Tina bekommt 2 Karten",
        "Aufgedeckt wird Herz Zehn",
        "Peter legt Herz Acht",
        "Frank muss wegen Herz Acht aussetzen",
        "Tina legt Kreuz Bube",
        "Tina wünscht sich Pik",
        "Peter zieht eine Karte",
        "Peter passt",
        "Frank kann nicht ziehen, der Stapel ist leer",
        "Tina hat keine Karte mehr",
        "Tina bekommt 35 Punkte",
        "Punktestand: Peter 10, Frank 0, Tina 35",
        "Das Spiel ist aus",
    };
    EXPECT_EQ(log.Lines(LANGUAGE_GERMAN), expected);
    EXPECT_EQ(written.str(), ROUND) << "the record itself is written as before";
}

TEST_F(RoundLogTest, ARecordedRoundReadsMoveByMoveInEnglish)
{
    Play(ROUND);
    const std::vector<std::string> expected = {
        "Round 3",
        "Playing: Peter, Frank, Tina",
        "Peter is dealt 5 cards",
        "Frank is dealt 5 cards",
        "Tina is dealt 2 cards",
        "Turned up: the Ten of Hearts",
        "Peter lays the Eight of Hearts",
        "Frank misses a turn because of the Eight of Hearts",
        "Tina lays the Jack of Clubs",
        "Tina asks for Spades",
        "Peter draws a card",
        "Peter passes",
        "Frank cannot draw, the pile is empty",
        "Tina has no cards left",
        "Tina scores 35 points",
        "Scores: Peter 10, Frank 0, Tina 35",
        "The game is over",
    };
    EXPECT_EQ(log.Lines(LANGUAGE_ENGLISH), expected);
}

TEST_F(RoundLogTest, OneAndOtherCountsAreSaidAsPeopleSayThem)
{
    // No card has been laid or turned up, so the deductions are told without a cause. A count of 1
    // becomes "eine Karte" or "einen Punkt" instead of a figure.
    Play("round 1\ndeal 3 4\nminus 1 1\nminus 2 18\ngain 0 1\nrefill 18\n");
    const std::vector<std::string> expected = {
        "Runde 1",
        "Linda bekommt eine Karte",
        "Frank verliert einen Punkt",
        "Tina verliert 18 Punkte",
        "Peter bekommt einen Punkt",
        "Der Ablagestapel wird neuer Ziehstapel, Pik Acht bleibt liegen",
    };
    EXPECT_EQ(log.Lines(LANGUAGE_GERMAN), expected);
}

// The record says who lost or missed, the pile says why: a deduction is for
// the card the seat laid on, a missed turn for the card on the pile.
TEST_F(RoundLogTest, DeductionsAndMissedTurnsNameTheCardThatCausedThem)
{
    // Seat 2 lays 5 on the turned-up 27 and seat 1 later lays 3 on its own 27, so both deductions
    // name 27, the Nine of Clubs, which lies under the new top card. The skip follows card 10 and
    // names that top card itself, the Eight of Hearts. The log therefore has to know the top card
    // and the one below it.
    const std::string moves = "round 1\nup 27\nlay 2 5\nminus 2 18\nlay 1 27\nlay 1 3\nminus 1 1\nlay 0 10\nskip 1\n";
    Play(moves);
    // Keeps only lines with a word for losing points or missing a turn. The words of both
    // languages are tried, so one filter serves both calls.
    auto penalties = [this](int languageBase) {
        std::vector<std::string> lines = log.Lines(languageBase);
        std::vector<std::string> kept;
        for (const std::string& line : lines) {
            if (line.find("verliert") != std::string::npos || line.find("aussetzen") != std::string::npos ||
                line.find("loses") != std::string::npos || line.find("misses") != std::string::npos)
                kept.push_back(line);
        }
        return kept;
    };
    EXPECT_EQ(penalties(LANGUAGE_GERMAN), (std::vector<std::string>{
                                              "Tina verliert 18 Punkte für Kreuz Neun",
                                              "Frank verliert einen Punkt für Kreuz Neun",
                                              "Frank muss wegen Herz Acht aussetzen",
                                          }));
    EXPECT_EQ(penalties(LANGUAGE_ENGLISH), (std::vector<std::string>{
                                               "Tina loses 18 points for the Nine of Clubs",
                                               "Frank loses one point for the Nine of Clubs",
                                               "Frank misses a turn because of the Eight of Hearts",
                                           }));
    EXPECT_EQ(written.str(), moves) << "the record stays as the game wrote it";
}

TEST_F(RoundLogTest, TheRoundBeforeStaysUntilTheNextBegins)
{
    EXPECT_EQ(log.Lines(LANGUAGE_ENGLISH), std::vector<std::string>{"Nothing has been played yet."});
    Play("round 1\nlay 1 9\nround 2\nlay 2 10\n");
    EXPECT_EQ(log.Lines(LANGUAGE_GERMAN),
              (std::vector<std::string>{"Runde 1", "Frank legt Herz Sieben", "Runde 2", "Tina legt Herz Acht"}));
    // Two rounds are kept, the older first: when round 3 begins, round 1 drops out although round
    // 3 has no moves yet.
    Play("round 3\n");
    EXPECT_EQ(log.Lines(LANGUAGE_GERMAN),
              (std::vector<std::string>{"Runde 2", "Tina legt Herz Acht", "Runde 3"}));
}

TEST_F(RoundLogTest, PassesAndThePersonsMissedTurnsAreNoticedAtOnce)
{
    Play(ROUND);
    // Passes and failed draws are noticed for any seat here, Frank's included, but his skip in the
    // same round is not; below, the skip of seat 0 is.
    EXPECT_EQ(notices, (std::vector<std::string>{"Peter passt", "Frank kann nicht ziehen, der Stapel ist leer"}))
        << "a computer seat's missed turn is the person's own doing";
    notices.clear();
    // A notice takes its language from the document's settings when the event arrives, whereas
    // Lines is told the language by its caller.
    doc.settings.LanguageBase = LANGUAGE_ENGLISH;
    Play("lay 3 10\nskip 0\n");
    EXPECT_EQ(notices, std::vector<std::string>{"Peter misses a turn because of the Eight of Hearts"});
}

// A notice stands for its seat's turn only: the next seat's move, or the
// end of the round, takes it away; the seat's own further moves do not.
TEST_F(RoundLogTest, ANoticeEndsWhenAnotherSeatMoves)
{
    struct Case {
        const char* moves;
        int ended;
    };
    // In "nodraw 2, pass 2, lay 3 7" the seat's own pass ends nothing and the lay of seat 3 ends
    // the notice once. The last row has no notice at all, so another seat's move must not report
    // an end.
    const Case cases[] = {
        {"pass 0\n", 0},
        {"pass 0\nlay 1 5\n", 1},
        {"skip 0\ndraw 1\n", 1},
        {"nodraw 2\npass 2\n", 0},
        {"nodraw 2\npass 2\nlay 3 7\n", 1},
        {"pass 1\nout 0\n", 1},
        {"lay 1 5\ndraw 2\n", 0},
    };
    int ended = 0;
    log.onNoticeEnd = [&ended] { ++ended; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moves);
        ended = 0;
        Play("round 1\n");
        // A row can leave its notice standing, as "pass 0" does, and the "round 1" just played may
        // end it. Counting starts again here so that this is not charged to the next row.
        ended = 0;
        Play(c.moves);
        EXPECT_EQ(ended, c.ended);
    }
}

} // namespace
