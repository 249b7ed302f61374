/*
 * Paints a table in the middle of a round into a recording draw context and compares the pictures,
 * texts and fills with what the layout asks for. The fixture plays real cards by dragging, so
 * piles, trick places and turn are in the state that play leaves behind. Pictures are compared in
 * drawing order, because a later one covers an earlier one.
 */
#include "QuarleFixture.h"

#include <array>

#include "QuarleCards.h"
#include "tests/support/RecordingDrawContext.h"

namespace {

constexpr CColor WHITE{255, 255, 255};

// Seats 0 to 2 played by people, seat 3 empty; one trick won by seat 2,
// which has led the next.
class QuarlePaint : public QuarleTable {
protected:
    // Seat 3 must be out before Arrange runs, which copies each seat's Plays into InRound. The
    // hands replace those dealt by Start. Each drag goes to the trick place of the seat whose turn
    // it is, so the cards have to be listed in playing order: H7 beats K7 and K9 by its suit, seat
    // 2 wins and leads P8, and the turn passes over the empty seat to seat 0.
    QuarlePaint()
    {
        AllPeople();
        SetPlaying(3, false, false);
        Start();
        doc->settings.ShowTrickWinner = 0;
        Arrange({"K7 K8 HZ", "K9 XA P7", "H7 P8 PA", ""}, 'Z', 'P', 0);
        for (const char* card : {"K7", "K9", "H7", "P8"})
            DragToTrickPlace(card);
    }

    using Image = CRecordingDrawContext::Image;
    // Reads the card's place at the moment of the call, so it must be called after the moves it
    // should reflect.
    Image ShownAt(int number) const
    {
        const CCard& card = doc->Card(number);
        return {card.ShownImage(), card.x, card.y, card.Width(1)};
    }
    std::vector<std::array<int, 2>> Positions() const
    {
        std::vector<std::array<int, 2>> positions;
        for (int number = 0; number < CARD_COUNT; ++number)
            positions.push_back({doc->Card(number).x, doc->Card(number).y});
        return positions;
    }
};

// An image as "resource@x,y/width", so a wrong order reads well.
std::string Described(const CRecordingDrawContext::Image& image)
{
    return std::to_string(image.resourceId) + "@" + std::to_string(image.x) + "," + std::to_string(image.y) + "/" +
           std::to_string(image.width);
}

// Comparing texts makes a failure list readable pictures instead of raw structures.
std::vector<std::string> Described(const std::vector<CRecordingDrawContext::Image>& images)
{
    std::vector<std::string> described;
    for (const auto& image : images)
        described.push_back(Described(image));
    return described;
}

} // namespace

TEST_F(QuarlePaint, PaintsHandsPilesTrickPlacesAndTheDraggedCardLast)
{
    ASSERT_EQ(TrickPlaces(), "P8");
    ASSERT_EQ(doc->CurrentSeat, 0);
    // A card of the person's, picked up and held over the table.
    view->OnLButtonDown(MK_LBUTTON, At("K8").x, At("K8").y);
    view->OnMouseMove(MK_LBUTTON, 300, 300);
    // Taken with K8 already lifted, so the last check compares only what painting itself changed.
    const auto before = Positions();
    CRecordingDrawContext dc;

    view->OnPaint(dc);

    const CCardPile& draw = doc->DrawPile;
    const CCardPile& won = doc->WonPile;
    // Both piles keep a fixed distance from the right and bottom edges of the client area, here
    // 784 by 520.
    EXPECT_EQ(draw.x, 784 - 81);
    EXPECT_EQ(draw.y, 520 - 262);
    EXPECT_EQ(won.y, 520 - 146);
    const std::vector<Image> expected{
        // The hands in seat order; the held card is drawn once, last.
        ShownAt(CardNamed("HZ")), ShownAt(CardNamed("P7")), ShownAt(CardNamed("XA")),
        ShownAt(CardNamed("PA")),
        {197, draw.x, draw.y, 71}, {182, won.x, won.y, 71},
        // The trick places of the playing seats, each with its card.
        {182, 380, 10, 71}, {182, 380, 110, 71}, {182, 380, 210, 71}, ShownAt(CardNamed("P8")),
        // The last card won, and the draw pile once more.
        ShownAt(CardNamed("H7")), {197, draw.x, draw.y, 71},
        ShownAt(CardNamed("K8"))};
    EXPECT_EQ(Described(dc.images), Described(expected));
    EXPECT_EQ(ShownAt(CardNamed("H7")).x, won.x);
    EXPECT_EQ(ShownAt(CardNamed("P8")).x, 380);
    // The held card is centred on the pointer: half of its width of 71, rounded down, is 35.
    EXPECT_EQ(ShownAt(CardNamed("K8")).x, 300 - 35);
    // After the seat panels come the trick counts of the playing seats.
    ASSERT_GE(dc.texts.size(), 3u);
    // The counts are the last texts drawn. The assertion before keeps this from stepping in front
    // of the first one.
    const auto counts = dc.texts.end() - 3;
    for (int seat = 0; seat < 3; ++seat) {
        // Seat 2 has won the only finished trick.
        EXPECT_EQ(counts[seat].text, seat == 2 ? "1" : "0");
        EXPECT_EQ(counts[seat].x, 460);
        EXPECT_EQ(counts[seat].y, 100 * seat + 85);
        EXPECT_EQ(counts[seat].foreground, WHITE);
    }
    // Painting moves no card.
    EXPECT_EQ(Positions(), before);
}

TEST_F(QuarlePaint, SeatPanelsShowNamesScoresAndWhoseTurnItIs)
{
    doc->Seat(1).Score = 35;
    CRecordingDrawContext dc;
    view->OnPaint(dc);

    std::vector<std::string> panel;
    // The panel texts are picked out by their left edge at 1, which leaves out the trick counts at
    // 460.
    for (const auto& text : dc.texts) {
        if (text.x == 1)
            panel.push_back(std::to_string(text.y) + " " + text.text);
    }
    // Panels are 100 apart, so seat 1's score stands at 130. Seats not on turn still get a line of
    // blanks where "Am Zug" would be, and the empty seat 3 gets that line alone.
    const std::vector<std::string> expected{
        "10 Peter", "30 0", "50 Punkte", "80 Am Zug",       "110 Frank", "130 35", "150 Punkte", "180          ",
        "210 Tina", "230 5", "250 Punkte", "280          ", "380          "};
    EXPECT_EQ(panel, expected);
    // K7 has been played, so K8 is now the first card of the first hand.
    EXPECT_EQ(dc.images.front().resourceId, doc->Card(CardNamed("K8")).FaceImageId());
    EXPECT_EQ(dc.fills.front().rect, host.client);
    EXPECT_EQ(dc.fills.front().color, (CColor{0, 128, 0}));
}

TEST_F(QuarlePaint, ThePilesFollowTheWindowsCornerAndTheRestStays)
{
    const auto hands = Hand(1);
    const int handX = doc->Card(CardNamed("XA")).x;
    const int trickCard = CardNamed("P8");
    // K9 lies beneath H7 in the won pile, so this shows that covered cards move along with their
    // pile.
    const int wonCard = CardNamed("K9");
    const int drawCard = doc->DrawPile.Top();

    // The host's client area and the size message have to agree, as in a real resize.
    host.client = {0, 0, 1000, 700};
    view->OnSize(1000, 700);

    EXPECT_EQ(doc->DrawPile.x, 1000 - 81);
    EXPECT_EQ(doc->DrawPile.y, 700 - 262);
    EXPECT_EQ(doc->WonPile.x, 1000 - 81);
    EXPECT_EQ(doc->WonPile.y, 700 - 146);
    EXPECT_EQ(doc->Card(drawCard).x, doc->DrawPile.x);
    EXPECT_EQ(doc->Card(wonCard).y, doc->WonPile.y);
    EXPECT_EQ(doc->Card(0).y, doc->WonPile.y);
    EXPECT_EQ(doc->Card(trickCard).x, 380);
    EXPECT_EQ(doc->Card(trickCard).y, 210);
    EXPECT_EQ(doc->Card(CardNamed("XA")).x, handX);
    EXPECT_EQ(Hand(1), hands);
}
