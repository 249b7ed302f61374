/*
 * Reads and writes line-based text files, coping with foreign encodings, over-long lines and saves
 * that break off. Reading takes bytes straight from the stream buffer, stops at a line end or a
 * byte limit, repairs the bytes to valid UTF-8 and then trims them to a character count. Writing
 * builds the whole content in memory, brings it to disk under a temporary name and renames that
 * over the target. RemoveStaleTemporaries recognises such names by the same suffix pattern, so the
 * two must change together.
 */
#include "shell/TextLines.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <limits>

// POSIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The six letters mkstemp puts in place of "XXXXXX".
constexpr std::size_t TEMPORARY_SUFFIX = 6;
// Older than this, a temporary file is no save in progress.
constexpr std::time_t STALE_SECONDS = 60;
// No UTF-8 character takes more bytes.
constexpr std::size_t MAX_CHARACTER_BYTES = 4;
constexpr const char* REPLACEMENT_CHARACTER = "\xEF\xBF\xBD";

// Continuation bytes look like 10xxxxxx and any other byte counts as a start, so counting starts
// gives the number of characters only in valid UTF-8.
bool StartsCharacter(unsigned char byte)
{
    return (byte & 0xC0) != 0x80;
}

// write may take only part of the data or be interrupted by a signal, so each call goes on where
// the last one stopped. A result of 0 counts as failure, which keeps the loop from spinning.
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

// Length of the well-formed UTF-8 sequence at `at`, 0 when there is none.
std::size_t SequenceLength(const std::string& bytes, std::size_t at)
{
    const auto byte = [&](std::size_t offset) { return static_cast<unsigned char>(bytes[at + offset]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    // The second byte's range also rules out overlong forms, surrogates and
    // code points beyond U+10FFFF.
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // C0 and C1 could only begin overlong forms, so two-byte leads start at C2.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // E0 80 80 would be an overlong form; the first proper one is E0 A0 80, which is U+0800.
        low = lead == 0xE0 ? 0xA0 : low;
        // ED A0 80 would be U+D800, the first surrogate, so the second byte ends at 9F.
        high = lead == 0xED ? 0x9F : high;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : low;
        // F4 8F BF BF is U+10FFFF, the last code point.
        high = lead == 0xF4 ? 0x8F : high;
    } else {
        return 0;
    }
    // The length test comes first, so byte(1) and the loop below stay inside the string.
    if (bytes.size() - at < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t offset = 2; offset < length; ++offset) {
        if ((byte(offset) & 0xC0) != 0x80)
            return 0;
    }
    return length;
}

bool IsTemporaryLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// True for "<fileName>.XXXXXX" as WriteLinesSafely names its temporary file.
bool IsTemporaryOf(const std::string& name, const std::string& fileName)
{
    // The size test comes first and keeps the index of the dot in range. For "rank.txt" (8
    // characters) a name needs 8 + 1 + 6 = 15, as "rank.txt.a1B2c3" has.
    return name.size() == fileName.size() + 1 + TEMPORARY_SUFFIX && name.compare(0, fileName.size(), fileName) == 0 &&
           name[fileName.size()] == '.' && std::all_of(name.end() - TEMPORARY_SUFFIX, name.end(), IsTemporaryLetter);
}

// The slash is kept so that "/b" gives "/" and not an empty path; a bare name means the current
// folder.
std::string FolderOf(const std::string& path)
{
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash + 1);
}

std::string FileNameOf(const std::string& path)
{
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A rename is only durable once the folder holding it is on disk.
void SyncFolderOf(const std::string& path)
{
    int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// Keeps the permissions of the file being replaced (mkstemp makes 0600).
mode_t ModeFor(const std::string& path)
{
    struct stat old {};
    // The mask drops the file type bits that st_mode also carries. A target that does not exist
    // yet gets 0644.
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
        // Negative numbers are built downwards because LONG_MIN has no positive counterpart. The
        // limit is tested before multiplying: with 64-bit longs, -922337203685477580 still takes
        // the digit 8 and becomes LONG_MIN, while a 9 saturates.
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
        // Cuts at the first byte of character limit + 1. In "äbc" characters start at bytes 0, 2
        // and 3, so a limit of 2 returns the first three bytes.
        if (StartsCharacter(static_cast<unsigned char>(text[position])) && characters++ == limit)
            return text.substr(0, position);
    }
    return text;
}

std::string ValidUtf8(const std::string& bytes)
{
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t position = 0; position < bytes.size();) {
        std::size_t length = SequenceLength(bytes, position);
        if (length == 0) {
            text += REPLACEMENT_CHARACTER;
            // Moves on by a single byte, so a good character right after a bad byte survives: E2
            // 41 becomes U+FFFD and "A".
            ++position;
        } else {
            text.append(bytes, position, length);
            position += length;
        }
    }
    return text;
}

CLineReader::CLineReader(std::unique_ptr<std::istream> stream) : m_stream(std::move(stream)) {}

std::unique_ptr<CLineReader> CLineReader::Open(const std::string& path)
{
    struct stat info {};
    // Tested before opening, because opening a named pipe for reading would block until a writer
    // appears.
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return nullptr;
    auto file = std::make_unique<std::ifstream>(path, std::ios::binary);
    if (!file->is_open())
        return nullptr;
    return std::make_unique<CLineReader>(std::move(file));
}

std::string CLineReader::ReadLine(std::size_t limit)
{
    // The min keeps the product from wrapping around for huge limits. A limit of 19 allows 76
    // bytes; a sequence broken off there lies past the 19th character, so the final cut removes
    // it.
    const std::size_t byteLimit = std::min(limit, std::numeric_limits<std::size_t>::max() / MAX_CHARACTER_BYTES) *
                                  MAX_CHARACTER_BYTES;
    std::string bytes;
    std::streambuf& in = *m_stream->rdbuf();
    for (int next = in.sbumpc(); next != std::char_traits<char>::eof(); next = in.sbumpc()) {
        if (next == '\n')
            break;
        if (next == '\r') {
            EndLineAfterReturn();
            break;
        }
        // Line ends are tested earlier in the loop, so a line of exactly byteLimit bytes still
        // ends normally. The byte in `next` is dropped with the rest.
        if (bytes.size() == byteLimit) {
            SkipRestOfLine();
            break;
        }
        bytes += static_cast<char>(next);
    }
    // The repair comes first: CutToCharacters would not count a stray continuation byte, but it
    // counts the U+FFFD that replaces it.
    return CutToCharacters(ValidUtf8(bytes), limit);
}

bool CLineReader::AtEnd()
{
    // sgetc only peeks, so the byte is still there for the next ReadLine. After a final "\n" this
    // is already true; no extra empty line follows.
    return m_stream->rdbuf()->sgetc() == std::char_traits<char>::eof();
}

void CLineReader::SkipRestOfLine()
{
    std::streambuf& in = *m_stream->rdbuf();
    for (int next = in.sbumpc(); next != std::char_traits<char>::eof(); next = in.sbumpc()) {
        if (next == '\n')
            return;
        if (next == '\r') {
            EndLineAfterReturn();
            return;
        }
    }
}

void CLineReader::EndLineAfterReturn()
{
    std::streambuf& in = *m_stream->rdbuf();
    // Peeks before taking, because after a lone "\r" the next byte belongs to the following line.
    if (in.sgetc() == '\n')
        in.sbumpc();
}

bool WriteLinesSafely(const std::string& path, const std::vector<std::string>& lines)
{
    std::string content;
    for (const std::string& line : lines) {
        for (char c : line)
            content += (c == '\n' || c == '\r') ? ' ' : c;
        content += '\n';
    }

    // mkstemp replaces the X's in this very string, so `temporary` holds the real file name from
    // then on.
    std::string temporary = path + ".XXXXXX";
    int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return false;
    // The data must be on disk before the rename; otherwise a crash could leave the final name on
    // an incomplete file.
    bool written = WriteAll(fd, content) && ::fchmod(fd, ModeFor(path)) == 0 && ::fsync(fd) == 0;
    // close stands on the left so that it runs even after a failed step, and its own error also
    // spoils the save.
    written = ::close(fd) == 0 && written;
    if (written && ::rename(temporary.c_str(), path.c_str()) == 0) {
        SyncFolderOf(path);
        return true;
    }
    ::unlink(temporary.c_str());
    return false;
}

void RemoveStaleTemporaries(const std::string& path)
{
    const std::string fileName = FileNameOf(path);
    if (fileName.empty())
        return;
    int folderFd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0)
        return;
    // On success the DIR owns folderFd and closedir closes it, so folderFd may be used until then
    // but not closed separately.
    DIR* folder = ::fdopendir(folderFd);
    if (folder == nullptr) {
        ::close(folderFd);
        return;
    }
    // Names are collected first and deleted after the scan, so the folder does not change while
    // readdir walks it.
    std::vector<std::string> stale;
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(folder)) {
        struct stat info {};
        // A symbolic link is judged as itself and fails the regular-file test. A file exactly 60
        // seconds old, or dated in the future, stays.
        if (IsTemporaryOf(entry->d_name, fileName) &&
            ::fstatat(folderFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode) &&
            info.st_uid == ::geteuid() && now - info.st_mtime > STALE_SECONDS)
            stale.emplace_back(entry->d_name);
    }
    for (const std::string& name : stale)
        ::unlinkat(folderFd, name.c_str(), 0);
    ::closedir(folder);
}
