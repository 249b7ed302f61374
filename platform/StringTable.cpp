#include "platform/StringTable.h"

const std::string& CStringTable::Load(int id) const
{
    static const std::string empty;
    auto found = m_texts.find(id);
    return found == m_texts.end() ? empty : found->second;
}
