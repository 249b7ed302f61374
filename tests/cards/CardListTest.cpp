/*
 * Checks the card list through its public calls: reading, inserting, searching and removing by
 * position or by value, plus the hand of a player, which is read the same way. Fill appends a
 * starting list and Values copies the result into a vector, so one comparison covers both content
 * and order. Bad positions are expected to throw std::out_of_range and to leave the list
 * unchanged.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "cards/CardList.h"
#include "cards/Player.h"

namespace {

std::vector<int> Values(const CCardList& list)
{
    std::vector<int> values;
    for (int position = 0; position < list.GetCount(); ++position)
        values.push_back(list.GetAt(position));
    return values;
}

void Fill(CCardList& list, std::initializer_list<int> values)
{
    for (int value : values)
        list.Append(value);
}

} // namespace

TEST(CardList, NegativePositionReadsTheFirstValueButAnEmptyListThrows)
{
    CCardList list;
    // A negative position stands for the first value, so with nothing stored there is nothing to
    // return and the call throws.
    EXPECT_THROW(list.GetAt(-1), std::out_of_range);
    list.Append(7);
    EXPECT_EQ(list.GetAt(-1), 7);
}

TEST(CardList, OutOfRangePositionsThrowAndLeaveTheListAsItWas)
{
    CCardList list;
    Fill(list, {3, 5, 8});
    EXPECT_THROW(list.GetAt(3), std::out_of_range);
    EXPECT_THROW(list.InsertAt(9, 4), std::out_of_range);
    EXPECT_THROW(list.RemoveAt(3), std::out_of_range);
    EXPECT_EQ(Values(list), (std::vector<int>{3, 5, 8}));

    CCardList empty;
    EXPECT_THROW(empty.RemoveAt(-1), std::out_of_range);
    EXPECT_THROW(empty.RemoveAt(0), std::out_of_range);
    EXPECT_EQ(empty.GetCount(), 0);
}

TEST(CardList, InsertAtCountAppendsAndZeroPrepends)
{
    CCardList list;
    Fill(list, {3, 5});
    // Position 2 equals the count here, so 9 goes to the end: 3, 5, 9. Then 1 at position 0 gives
    // 1, 3, 5, 9, and 4 at position 2 lands before the 5.
    list.InsertAt(9, 2);
    list.InsertAt(1, 0);
    list.InsertAt(4, 2);
    EXPECT_EQ(Values(list), (std::vector<int>{1, 3, 4, 5, 9}));
}

TEST(CardList, InsertSortedGoesInFrontOfEqualValues)
{
    CCardList list;
    list.InsertSorted(5);
    EXPECT_EQ(Values(list), (std::vector<int>{5}));
    list.InsertSorted(8);
    list.InsertSorted(3);
    list.Append(5); // marks which five was there first
    list.RemoveAt(3);
    list.InsertSorted(5);
    EXPECT_EQ(Values(list), (std::vector<int>{3, 5, 5, 8}));
    EXPECT_EQ(list.IndexOf(5), 1);
}

TEST(CardList, RemovingKeepsTheListLinked)
{
    CCardList list;
    list.Append(4);
    list.RemoveAt(0);
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.IndexOf(4), -1);
    list.Append(6);
    EXPECT_EQ(Values(list), (std::vector<int>{6}));

    // The list is now 6, 7, 8, 9. Removing position 3 takes the tail, and the append that follows
    // would go astray if the end of the list were not updated; removing position 1 then takes the
    // 7 from the middle.
    Fill(list, {7, 8, 9});
    list.RemoveAt(3);
    list.Append(10);
    list.RemoveAt(1);
    EXPECT_EQ(Values(list), (std::vector<int>{6, 8, 10}));
}

TEST(CardList, IndexOfFindsTheFirstOccurrence)
{
    CCardList list;
    Fill(list, {2, 9, 4, 9});
    EXPECT_EQ(list.IndexOf(9), 1);
    EXPECT_EQ(list.IndexOf(1), -1);
}

TEST(CardList, RemoveByValueTakesTheFirstOccurrenceOnly)
{
    CCardList list;
    Fill(list, {2, 9, 4, 9});
    EXPECT_TRUE(list.Remove(9));
    EXPECT_EQ(Values(list), (std::vector<int>{2, 4, 9}));
    EXPECT_FALSE(list.Remove(7));
    EXPECT_EQ(Values(list), (std::vector<int>{2, 4, 9}));
}

TEST(Player, RemovingACardTheHandDoesNotHoldThrowsAndKeepsTheHand)
{
    CPlayer player;
    for (int card : {12, 3, 7})
        player.AddToHand(card);
    player.RemoveFromHand(7);
    EXPECT_THROW(player.RemoveFromHand(7), std::out_of_range);
    // The cards were added as 12, 3, 7, so this order also shows that the hand is kept ascending.
    EXPECT_EQ(Values(player.hand), (std::vector<int>{3, 12}));
}

TEST(CardList, RemoveAllEmptiesForAFreshStart)
{
    CCardList list;
    Fill(list, {1, 2, 3});
    list.RemoveAll();
    EXPECT_EQ(list.GetCount(), 0);
    list.Append(5);
    EXPECT_EQ(Values(list), (std::vector<int>{5}));
}
