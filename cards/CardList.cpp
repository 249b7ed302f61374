/*
 * An ordered list of card numbers in a vector, addressed by position or by value. Negative
 * positions mean the front, while positions too far back throw std::out_of_range before anything
 * changes. A value that is not found is reported through the result instead.
 */
#include "cards/CardList.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

[[noreturn]] void Beyond(const char* operation, int position)
{
    throw std::out_of_range(std::string(operation) + " position " + std::to_string(position) + " beyond the list");
}

} // namespace

int CCardList::GetAt(int position) const
{
    if (m_values.empty())
        throw std::out_of_range("GetAt on an empty card list");
    if (position >= GetCount())
        Beyond("GetAt", position);
    return m_values[static_cast<std::size_t>(std::max(position, 0))];
}

void CCardList::InsertAt(int value, int position)
{
    // A position equal to the count is allowed and appends.
    if (position > GetCount())
        Beyond("InsertAt", position);
    m_values.insert(m_values.begin() + std::max(position, 0), value);
}

void CCardList::InsertSorted(int value)
{
    // Before the first value not smaller, as a walk from the front finds it.
    // Hands hold a handful of cards: a plain walk beats an unrolled search.
    auto at = m_values.begin();
    // An equal value stops the walk, so a duplicate goes in before its equals. The list must
    // already be in ascending order.
    while (at != m_values.end() && *at < value)
        ++at;
    m_values.insert(at, value);
}

void CCardList::RemoveAt(int position)
{
    // The empty check is needed for negative positions, which pass the second test and would then
    // erase from an empty vector.
    if (m_values.empty() || position >= GetCount())
        Beyond("RemoveAt", position);
    m_values.erase(m_values.begin() + std::max(position, 0));
}

int CCardList::TakeAt(int position)
{
    if (m_values.empty() || position >= GetCount())
        Beyond("TakeAt", position);
    auto at = m_values.begin() + std::max(position, 0);
    int value = *at;
    m_values.erase(at);
    return value;
}

// Takes out the first match only; further copies of the value stay.
bool CCardList::Remove(int value)
{
    for (auto at = m_values.begin(); at != m_values.end(); ++at) {
        if (*at == value) {
            m_values.erase(at);
            return true;
        }
    }
    return false;
}

int CCardList::IndexOf(int value) const
{
    auto found = std::find(m_values.begin(), m_values.end(), value);
    return found == m_values.end() ? -1 : static_cast<int>(found - m_values.begin());
}
