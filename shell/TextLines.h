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

// Reads a text file line by line. A missing line reads as "".
class CLineReader {
public:
    explicit CLineReader(std::unique_ptr<std::istream> stream);

    // Null when the file cannot be opened or is not a regular file.
    static std::unique_ptr<CLineReader> Open(const std::string& path);

    // The next line without its line end ("\n" or "\r\n"), cut to `limit`
    // characters; the rest of an over-long line is skipped, so it never
    // becomes the next value.
    std::string ReadLine(std::size_t limit);
    long ReadNumber() { return NumberFromLine(ReadLine(SHORT_LINE)); }

private:
    std::unique_ptr<std::istream> m_stream;
};

// Replaces the file at `path` with `lines`, each ended by "\n". The lines
// go to a temporary file in the same folder that is renamed over the old
// one, so a failed write leaves the old file whole. Line breaks inside a
// line are written as blanks so no value can push the others down.
bool WriteLinesSafely(const std::string& path, const std::vector<std::string>& lines);
