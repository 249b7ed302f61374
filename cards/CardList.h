#pragma once

#include <vector>

// An ordered list of card numbers with zero-based positions, kept in one
// block: hands and piles are small and read far more often than changed.
// Hands are filled through InsertSorted and so stay in ascending order. A
// position out of range throws std::out_of_range before anything changes.
class CCardList {
public:
    CCardList() { m_values.reserve(TYPICAL_CAPACITY); }
    CCardList(const CCardList&) = delete;
    CCardList& operator=(const CCardList&) = delete;

    void RemoveAll() { m_values.clear(); }
    void Append(int value) { m_values.push_back(value); }
    // A negative position yields the first value.
    int GetAt(int position) const;
    // position == count appends.
    void InsertAt(int value, int position);
    // In front of any equal values already present.
    void InsertSorted(int value);
    void RemoveAt(int position);
    // GetAt and RemoveAt in one.
    int TakeAt(int position);
    // -1 when absent.
    int IndexOf(int value) const;
    // Removes the first such value; false when absent.
    bool Remove(int value);
    int GetCount() const { return static_cast<int>(m_values.size()); }

    // Calls visit(value) from the first value on, while it returns true.
    template <typename Visit>
    void ForEachWhile(Visit visit) const
    {
        for (int value : m_values) {
            if (!visit(value))
                return;
        }
    }
    template <typename Visit>
    void ForEach(Visit visit) const
    {
        for (int value : m_values)
            visit(value);
    }

private:
    // A whole deck: no list grows past it in play.
    static constexpr int TYPICAL_CAPACITY = 40;

    std::vector<int> m_values;
};
