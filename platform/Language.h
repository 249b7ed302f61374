#pragma once

// The two languages a program speaks. Every text a program shows is its
// string table's entry at the language's base plus the text's offset; texts
// are named by their German number (base 1000 + offset).
enum CLanguage : int {
    LANGUAGE_GERMAN = 1000,
    LANGUAGE_ENGLISH = 5000,
};

inline bool IsLanguage(long value)
{
    return value == LANGUAGE_GERMAN || value == LANGUAGE_ENGLISH;
}

// The id of a text named by its German number, in `language`.
inline int InLanguage(int germanId, int language)
{
    return germanId - LANGUAGE_GERMAN + language;
}
