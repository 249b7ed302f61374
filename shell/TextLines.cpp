#include "shell/TextLines.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <fstream>
#include <limits>

// POSIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool StartsCharacter(unsigned char byte)
{
    return (byte & 0xC0) != 0x80;
}

bool WriteAll(int fd, const std::string& data)
{
    std::size_t done = 0;
    while (done < data.size()) {
        ssize_t written = ::write(fd, data.data() + done, data.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += static_cast<std::size_t>(written);
    }
    return true;
}

// Keeps the permissions of the file being replaced (mkstemp makes 0600).
mode_t ModeFor(const std::string& path)
{
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        return old.st_mode & 07777;
    return 0644;
}

} // namespace

long NumberFromLine(const std::string& line)
{
    std::size_t position = 0;
    while (position < line.size() && std::isspace(static_cast<unsigned char>(line[position])))
        ++position;
    bool negative = false;
    if (position < line.size() && (line[position] == '+' || line[position] == '-')) {
        negative = line[position] == '-';
        ++position;
    }
    long value = 0;
    for (; position < line.size() && std::isdigit(static_cast<unsigned char>(line[position])); ++position) {
        int digit = line[position] - '0';
        if (negative) {
            if (value < (LONG_MIN + digit) / 10)
                return LONG_MIN;
            value = value * 10 - digit;
        } else {
            if (value > (LONG_MAX - digit) / 10)
                return LONG_MAX;
            value = value * 10 + digit;
        }
    }
    return value;
}

std::string CutToCharacters(const std::string& text, std::size_t limit)
{
    std::size_t characters = 0;
    for (std::size_t position = 0; position < text.size(); ++position) {
        if (StartsCharacter(static_cast<unsigned char>(text[position])) && characters++ == limit)
            return text.substr(0, position);
    }
    return text;
}

CLineReader::CLineReader(std::unique_ptr<std::istream> stream) : m_stream(std::move(stream)) {}

std::unique_ptr<CLineReader> CLineReader::Open(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return nullptr;
    auto file = std::make_unique<std::ifstream>(path, std::ios::binary);
    if (!file->is_open())
        return nullptr;
    return std::make_unique<CLineReader>(std::move(file));
}

std::string CLineReader::ReadLine(std::size_t limit)
{
    std::string line;
    std::size_t characters = 0;
    std::istream& in = *m_stream;
    for (int next = in.get(); next != std::char_traits<char>::eof(); next = in.get()) {
        char c = static_cast<char>(next);
        if (c == '\n')
            break;
        if (StartsCharacter(static_cast<unsigned char>(c)) && characters++ == limit) {
            in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
            break;
        }
        line += c;
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

bool WriteLinesSafely(const std::string& path, const std::vector<std::string>& lines)
{
    std::string content;
    for (const std::string& line : lines) {
        for (char c : line)
            content += (c == '\n' || c == '\r') ? ' ' : c;
        content += '\n';
    }

    std::string temporary = path + ".XXXXXX";
    int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return false;
    bool written = WriteAll(fd, content) && ::fchmod(fd, ModeFor(path)) == 0 && ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    if (written && ::rename(temporary.c_str(), path.c_str()) == 0)
        return true;
    ::unlink(temporary.c_str());
    return false;
}
