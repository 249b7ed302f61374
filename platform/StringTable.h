#pragma once

#include <map>
#include <string>

// A program's numbered texts (German at 1000 + offset, English at 5000 +
// offset, and a few fixed ids). A missing number yields "".
class CStringTable {
public:
    CStringTable() = default;
    CStringTable(std::initializer_list<std::pair<const int, std::string>> entries) : m_texts(entries) {}
    // `shared`'s texts, with `own` added and overriding.
    CStringTable(const CStringTable& shared, std::initializer_list<std::pair<const int, std::string>> own);

    const std::string& Load(int id) const;
    bool Contains(int id) const { return m_texts.count(id) != 0; }

private:
    std::map<int, std::string> m_texts;
};
