/*
 * Tests the table from the making of a document to the deal, the turn order, the first card's
 * effects and the painted picture. Most tests start a game on the fixture, put chosen cards in
 * place with Arrange, call one engine or view method and read the result from the document or from
 * the recording host, platform and draw context. Settings that act on the deal or on the making of
 * the document have to be set before Start or Rebuild.
 */
#include "ZimFixture.h"


#include "tests/support/RecordingDrawContext.h"

TEST_F(ZimTable, NewDocumentTakesTheSharedDefaultsAndTheSystemLanguage)
{
    struct Case {
        const char* systemLanguage;
        int languageBase;
        const char* why;
    };
    const Case cases[] = {
        {"DEU", LANGUAGE_GERMAN, "the table's own language"},
        {"EN", LANGUAGE_ENGLISH, "the system's language wins over the table's"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        platform.systemLanguage = c.systemLanguage;
        // A document of its own: the fixture turns the glides off in its one.
        CZimDoc fresh(platform);

        // The language is the one setting that does not come from the table of defaults, so it is
        // replaced before the two are compared.
        CZimSettings expected = DefaultSettings(ZimSettingsTable());
        expected.LanguageBase = c.languageBase;
        EXPECT_TRUE(fresh.settings == expected);

        CConfigValues defaultFile = DefaultConfig(ZimConfigLayout(), c.languageBase);
        for (int seat = 0; seat < SEAT_COUNT; ++seat) {
            const CPlayer& player = fresh.Seat(seat);
            EXPECT_EQ(player.Name, defaultFile.seats[seat].Name) << seat;
            EXPECT_EQ(player.Plays, defaultFile.seats[seat].Plays) << seat;
            EXPECT_EQ(player.InRound, player.Plays) << seat;
            EXPECT_EQ(player.Computer, defaultFile.seats[seat].Computer) << seat;
        }
        // The person's seat is never the computer's.
        EXPECT_EQ(fresh.Seat(0).Computer, 0);

        // Written now, the file would be the default file to the line.
        CConfigValues written = fresh.ConfigValues();
        // Numbers and texts are compared on their own first, so that a failure shows which part
        // differs; the comparison of the whole then covers the rest.
        EXPECT_EQ(written.numbers, defaultFile.numbers);
        EXPECT_EQ(written.texts, defaultFile.texts);
        EXPECT_TRUE(written == defaultFile);
        EXPECT_EQ(fresh.WindowsDirectory.back(), '/');
    }
}

TEST_F(ZimTable, SettingsFolderGetsItsSeparator)
{
    // The fixture's folder ends in a separator. Without it the document has to add one, or the
    // file name would run into the folder's name.
    std::string bare = settingsFolder.substr(0, settingsFolder.size() - 1);
    platform.settingsDirectory = bare;
    CZimDoc fresh(platform);
    EXPECT_EQ(fresh.WindowsDirectory, bare + "/");
    EXPECT_EQ(fresh.ConfigPath(), bare + "/zim32.ini");
}

TEST_F(ZimTable, CardsCountZimsPointsByRank)
{
    struct Case {
        char rank;
        int points;
    };
    // Jack 20, queen 3, king 4, ace 11; the number cards count nothing.
    const Case cases[] = {{'7', 0}, {'8', 0}, {'9', 0}, {'Z', 0}, {'B', 20}, {'D', 3}, {'K', 4}, {'A', 11}};
    for (const Case& c : cases) {
        // In every suit alike.
        for (char suit : std::string("KHPX")) {
            // The braces matter: they make a string of the two characters, 'K' and 'B' giving KB.
            // Parentheses would choose the constructor that takes a count and a character and
            // repeat the rank.
            std::string name{suit, c.rank};
            EXPECT_EQ(doc->Card(CardNamed(name)).points, c.points) << name;
        }
    }
}

TEST(ZimLanguage, ProfileValueChoosesGermanOrEnglish)
{
    EXPECT_EQ(LanguageBaseFor(""), LANGUAGE_GERMAN);
    EXPECT_EQ(LanguageBaseFor("deu"), LANGUAGE_GERMAN);
    EXPECT_EQ(LanguageBaseFor("DEU"), LANGUAGE_GERMAN);
    EXPECT_EQ(LanguageBaseFor("EN"), LANGUAGE_ENGLISH);
    // A missing separator is added and a present one is not doubled, so the root stays as it is.
    EXPECT_EQ(WithTrailingSeparator("/home/a/.config/tavolette"), "/home/a/.config/tavolette/");
    EXPECT_EQ(WithTrailingSeparator("/"), "/");
}

TEST_F(ZimTable, EnglishDocumentShowsEnglishJacks)
{
    platform.systemLanguage = "EN";
    // The document takes up the system's language when it is made, so the table is built anew
    // after the change.
    Rebuild();
    EXPECT_EQ(doc->settings.LanguageBase, LANGUAGE_ENGLISH);
    // Herz jack and queen carry J and Q; the other cards keep their faces.
    EXPECT_EQ(doc->Card(13).FaceImageId(), 217);
    EXPECT_EQ(doc->Card(14).FaceImageId(), 218);
    EXPECT_EQ(doc->Card(12).FaceImageId(), 148);
}

TEST_F(ZimTable, DealGivesEveryPlayingSeatItsCardsAndTurnsOneUp)
{
    struct Case {
        std::vector<int> playing;
        int cardsPerPlayer;
    };
    const Case cases[] = {{{0, 1}, 5}, {{0, 1, 3}, 3}, {{0, 1, 2, 3}, 6}};
    for (const Case& c : cases) {
        Rebuild();
        // Seat 0 plays in every row, so only the others are switched on or off.
        for (int seat = 1; seat < SEAT_COUNT; ++seat)
            SetPlaying(seat, std::count(c.playing.begin(), c.playing.end(), seat) != 0);
        doc->settings.CardsPerPlayer = c.cardsPerPlayer;
        doc->settings.RuleEightOnEight = 1; // no automatic skip muddling the seat
        Start();
        for (int seat = 0; seat < SEAT_COUNT; ++seat) {
            bool plays = std::count(c.playing.begin(), c.playing.end(), seat) != 0;
            EXPECT_EQ(doc->Seat(seat).hand.GetCount(), plays ? c.cardsPerPlayer : 0) << seat;
        }
        // The 32 cards split into hands, one card turned up and the draw pile: 2 seats with 5
        // cards leave 32 - 10 - 1 = 21, and 4 seats with 6 leave 7.
        int dealt = c.cardsPerPlayer * static_cast<int>(c.playing.size());
        EXPECT_EQ(doc->DiscardPile.CardCount(), 1);
        EXPECT_EQ(doc->DrawPile.CardCount(), 32 - dealt - 1);
        EXPECT_EQ(doc->DrawPile.hasCards, 1);
        EXPECT_EQ(engine->MovingCard(), 0);
        EXPECT_EQ(Census().Fault(), "");
        // New rounds collect everything first.
        engine->NewRound();
        EXPECT_EQ(Census().Fault(), "");
        EXPECT_EQ(doc->DiscardPile.CardCount(), 1);
    }
}

TEST_F(ZimTable, HandsLieSortedAndCoveredButTheLastCard)
{
    Start();
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        std::vector<int> hand = Hand(seat);
        EXPECT_TRUE(std::is_sorted(hand.begin(), hand.end()));
        for (int position = 0; position < static_cast<int>(hand.size()); ++position) {
            const CCard& card = doc->Card(hand[position]);
            // Cards in a hand lie 18 apart and the seats 100 below each other, so the third card
            // of seat 1 is at x 136, y 110. Each card but the last is partly hidden by the next,
            // which the covered flag records. Only seat 0 shows its faces.
            EXPECT_EQ(card.x, 100 + 18 * position);
            EXPECT_EQ(card.y, 10 + 100 * seat);
            EXPECT_EQ(card.covered, position + 1 < static_cast<int>(hand.size()) ? 1 : 0);
            EXPECT_EQ(card.ShowsBack(), seat != 0) << "seat " << seat;
        }
    }
    EXPECT_TRUE(Played("karten.wav"));
    EXPECT_EQ(platform.StatusText(0), "Bereit");
}

TEST_F(ZimTable, DealingGlidesWhenAnimated)
{
    // The fixture switches the glides off; they must be on before Start, which does the dealing.
    doc->settings.AnimateCards = 1;
    Start();
    // Every dealt card is seen on its way.
    EXPECT_GE(host.glideFrames, 20);
}

TEST_F(ZimTable, NextSeatSkipsSeatsOutOfTheGame)
{
    SetPlaying(2, false);
    Start();
    Arrange({{"H9"}, {"K9"}, {}, {"P9"}}, "HZ");
    doc->CurrentSeat = 1;
    engine->NextSeat();
    // Seat 2 sits out, so the turn goes from 1 to 3 and then wraps round to 0.
    EXPECT_EQ(doc->CurrentSeat, 3);
    engine->NextSeat();
    EXPECT_EQ(doc->CurrentSeat, 0);
    // The seat panels are repainted.
    ASSERT_FALSE(host.invalidations.empty());
    // The hands begin at x 100, so this rectangle is the strip to the left of them.
    EXPECT_EQ(host.invalidations.back().rect, (CRect{0, 0, 100, 520}));
}

TEST_F(ZimTable, NextSeatSkipsOnceForAnEightWhenEightOnEightIsOff)
{
    Start();
    Arrange({{"H9"}, {"K9"}, {"P9"}, {"X9"}}, "H8");
    doc->settings.RuleEightOnEight = 0;
    engine->NextSeat();
    // The eight costs seat 1 its turn, so the step from seat 0 ends at 2. EightServed records that
    // this eight has had its effect; without it the second step would skip again and miss seat 3.
    EXPECT_EQ(doc->CurrentSeat, 2);
    EXPECT_EQ(doc->EightServed, 1);
    engine->NextSeat();
    EXPECT_EQ(doc->CurrentSeat, 3);
}

TEST_F(ZimTable, NextSeatWithNobodyLeftStopsAfterOneLap)
{
    // With no seat in the round the search has nothing to find. It must end after one lap instead
    // of running on, and the turn stays where it was.
    Start();
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        doc->Seat(seat).InRound = 0;
    doc->CurrentSeat = 2;
    engine->NextSeat();
    EXPECT_EQ(doc->CurrentSeat, 2);
}

TEST_F(ZimTable, RefillKeepsTheTopCard)
{
    Start();
    Arrange({{"H9", "HK"}, {"K9"}, {"P9"}, {"X9"}}, "HZ");
    // Move the draw pile onto the discard pile under the top card.
    int top = doc->DiscardPile.Remove(CardNamed("HZ"));
    while (doc->DrawPile.CardCount() > 0)
        doc->DiscardPile.Push(doc->DrawPile.DrawRandom());
    doc->DiscardPile.Push(top);
    // Everything beneath the top card is expected back on the draw pile, which is empty at this
    // point.
    int below = doc->DiscardPile.CardCount() - 1;
    engine->RefillDrawPile();
    EXPECT_EQ(doc->DiscardPile.Top(), CardNamed("HZ"));
    EXPECT_EQ(doc->DiscardPile.CardCount(), 1);
    EXPECT_EQ(doc->DrawPile.CardCount(), below);
    EXPECT_EQ(Census().Fault(), "");
}

TEST_F(ZimTable, FirstCardEffects)
{
    struct Case {
        std::string first;
        int eightOnEight;
        int anythingOnJack;
        int pendingDraws;
        int firstJackFree;
        int currentSeat;
        bool message1139;
    };
    // A seven leaves 2 cards to draw. An eight passes over seat 0 and tells so only while eight on
    // eight is off. A jack frees the next card only under its own rule, and a king does nothing.
    const Case cases[] = {
        {"H7", 1, 1, 2, 0, 0, false},
        {"H8", 0, 1, 0, 0, 1, true},
        {"H8", 1, 1, 0, 0, 0, false},
        {"HB", 1, 1, 0, 1, 0, false},
        {"HB", 1, 0, 0, 0, 0, false},
        {"HK", 1, 1, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        Rebuild();
        Start();
        // Leave the wanted card alone on the draw pile so it is turned up.
        Arrange({{"K9", "KZ"}, {"P9"}, {"X9"}, {"XZ"}}, "");
        // None of the hands above holds a card from the table of cases, so the wanted one is sure
        // to be on the draw pile. A new row must not name one of the cards dealt there.
        for (int number = 1; number <= 32; ++number) {
            if (number != CardNamed(c.first))
                doc->DrawPile.Remove(number);
        }
        doc->settings.RuleEightOnEight = c.eightOnEight;
        doc->settings.RuleAnythingOnFirstJack = c.anythingOnJack;
        for (int seat = 1; seat < SEAT_COUNT; ++seat)
            doc->Seat(seat).Computer = 0; // nobody moves on its own here
        engine->TurnUpCard(-1);
        EXPECT_EQ(doc->DiscardPile.Top(), CardNamed(c.first));
        EXPECT_EQ(doc->PendingDraws, c.pendingDraws) << c.first;
        EXPECT_EQ(doc->FirstJackFree, c.firstJackFree) << c.first;
        EXPECT_EQ(doc->CurrentSeat, c.currentSeat) << c.first;
        // Comparing two truth values also fails a row in which the message appears without being
        // expected.
        EXPECT_EQ(Messages() == ZimText(1139), c.message1139) << c.first << ": " << Messages();

        // Put back by a refill, the same card keeps its effects to itself.
        doc->PendingDraws = 0;
        engine->RefillDrawPile();
        EXPECT_EQ(doc->PendingDraws, 0) << c.first;
    }
}

TEST_F(ZimTable, NothingLeftToTurnUpSaysSo)
{
    Start();
    Arrange({{"K9"}}, "");
    // With both piles empty there is no card to turn up and none to refill from; the discard pile
    // must stay empty after the message.
    doc->DrawPile.RemoveAll();
    engine->TurnUpCard(-1);
    EXPECT_EQ(Messages(), ZimText(1101));
    EXPECT_EQ(doc->DiscardPile.CardCount(), 0);
}

TEST_F(ZimTable, PilesFollowTheWindowSize)
{
    Start();
    // The host's client area and the size passed to the view are changed together so that both
    // tell the same story.
    host.client = {0, 0, 640, 400};
    view->OnSize(640, 400);
    // Both piles keep 81 from the right edge, 640 - 81 = 559, and stand 116 apart in height. The
    // hands are tied to the left edge and do not move.
    EXPECT_EQ(doc->DrawPile.x, 559);
    EXPECT_EQ(doc->DrawPile.y, 138);
    EXPECT_EQ(doc->DiscardPile.x, 559);
    EXPECT_EQ(doc->DiscardPile.y, 254);
    int inHand = Hand(0).front();
    EXPECT_EQ(doc->Card(inHand).x, 100);
}

TEST_F(ZimTable, PaintShowsPanelsHandsAndPiles)
{
    Start();
    CRecordingDrawContext dc;
    view->OnPaint(dc);
    ASSERT_FALSE(dc.fills.empty());
    EXPECT_EQ(dc.fills[0].color, (CColor{0, 128, 0}));
    int turnMarkers = 0;
    for (const auto& text : dc.texts) {
        if (text.text == "Am Zug") {
            ++turnMarkers;
            // The marker belongs to the seat to move, at y 280 for seat 2 for instance. Counting
            // the markers catches a missing one, for which this line would never run.
            EXPECT_EQ(text.y, 100 * doc->CurrentSeat + 80);
        }
        if (text.text == "Peter") {
            EXPECT_EQ(text.foreground, (CColor{255, 0, 0}));
        }
    }
    EXPECT_EQ(turnMarkers, 1);
    // Draw pile shows the back, the discard pile its top card, last of the piles.
    auto drawPile = std::find_if(dc.images.begin(), dc.images.end(), [&](const auto& image) {
        return image.x == doc->DrawPile.x && image.y == doc->DrawPile.y;
    });
    // Stops the test when no image was drawn at the pile's place, as the next line reads through
    // the iterator.
    ASSERT_NE(drawPile, dc.images.end());
    EXPECT_EQ(drawPile->resourceId, 130);
    EXPECT_EQ(dc.images.back().resourceId, doc->Card(doc->DiscardPile.Top()).FaceImageId());
}

TEST_F(ZimTable, EmptyDiscardPileShowsThePlaceholder)
{
    Start();
    Arrange({{"K9"}}, "");
    CRecordingDrawContext dc;
    view->OnPaint(dc);
    // The discard pile is painted last, so the last image tells what stands in its place when it
    // holds no card.
    EXPECT_EQ(dc.images.back().resourceId, 184);
}
