#pragma once

#include <cstddef>
#include <istream>
#include <memory>
#include <string>
#include <vector>

// The settings and ranking files: plain text, one value per line.

// Longest numeric line and seat name; longest header and MIDI path.
constexpr std::size_t SHORT_LINE = 19;
constexpr std::size_t LONG_LINE = 254;

// A line as a decimal number: leading white space, an optional sign, the
// digits up to the first other character; 0 when there are none. Saturates
// instead of overflowing.
long NumberFromLine(const std::string& line);

// `text` cut to at most `limit` characters (UTF-8 code points, never split).
std::string CutToCharacters(const std::string& text, std::size_t limit);

// `bytes` as valid UTF-8: each byte that does not begin a well-formed
// sequence (stray continuation, overlong form, surrogate, beyond U+10FFFF,
// cut-off sequence) becomes U+FFFD, so a file from another encoding still
// shows where its letters were.
std::string ValidUtf8(const std::string& bytes);

// Reads a text file line by line. A missing line reads as "".
class CLineReader {
public:
    explicit CLineReader(std::unique_ptr<std::istream> stream);

    // Null when the file cannot be opened or is not a regular file.
    static std::unique_ptr<CLineReader> Open(const std::string& path);

    // The next line without its line end ("\n", "\r\n" or a lone "\r"),
    // as valid UTF-8 cut to `limit` characters; the rest of an over-long line
    // is skipped unread, so it never becomes the next value and a huge line
    // costs no more memory than four bytes a character.
    std::string ReadLine(std::size_t limit);
    long ReadNumber() { return NumberFromLine(ReadLine(SHORT_LINE)); }
    // Every line has been read.
    bool AtEnd();

private:
    void SkipRestOfLine();
    // Eats the "\n" of a "\r\n" line end.
    void EndLineAfterReturn();

    std::unique_ptr<std::istream> m_stream;
};

// Replaces the file at `path` with `lines`, each ended by "\n". The lines
// go to a temporary file in the same folder that is renamed over the old
// one, so a failed write leaves the old file whole, and the folder is
// synced after so the new one survives a power cut. Line breaks inside a
// line are written as blanks so no value can push the others down.
bool WriteLinesSafely(const std::string& path, const std::vector<std::string>& lines);

// Removes what interrupted saves of `path` left behind: in its folder, the
// regular files of ours named `path`'s file name, a dot and a six-letter
// temporary suffix, untouched for over a minute (a younger one may belong to
// a save still running in another instance).
void RemoveStaleTemporaries(const std::string& path);
