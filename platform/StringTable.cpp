/*
 * Merges numbered texts into one map and looks them up by number.
 */
#include "platform/StringTable.h"

CStringTable::CStringTable(const CStringTable& shared,
                           std::initializer_list<std::pair<const int, std::string>> own)
    : m_texts(shared.m_texts)
{
    for (const auto& [id, text] : own)
        m_texts.insert_or_assign(id, text);
}

const std::string& CStringTable::Load(int id) const
{
    // Static, so the returned reference stays valid after the call.
    static const std::string empty;
    auto found = m_texts.find(id);
    return found == m_texts.end() ? empty : found->second;
}
