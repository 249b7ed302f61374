/*
 * Acts as the buffer behind an output stream: characters collect in m_line, and a finished line is
 * written to the file at once. Start writes the opening lines and then opens the file for
 * appending. After a failure the descriptor is -1, so further lines are dropped until the next
 * Start.
 */
#include "shell/KeptGameWriter.h"

#include <cerrno>

#include "shell/TextLines.h"

// POSIX
#include <fcntl.h>
#include <unistd.h>

namespace {

bool WriteWhole(int fd, const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        // A write may take only part of the text, so the loop continues from `done`; an
        // interrupted call is repeated, and a result of 0 counts as failure.
        ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return false;
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

} // namespace

CKeptGameWriter::~CKeptGameWriter()
{
    Stop();
}

bool CKeptGameWriter::Start(const std::string& path, const std::vector<std::string>& lines)
{
    Stop();
    // Drops an unfinished line of the previous game, which would otherwise begin the new one's
    // first line.
    m_line.clear();
    if (!WriteLinesSafely(path, lines))
        return false;
    m_fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC);
    m_path = path;
    return m_fd >= 0;
}

void CKeptGameWriter::Stop()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

void CKeptGameWriter::Fail()
{
    Stop();
    ::unlink(m_path.c_str());
}

CKeptGameWriter::int_type CKeptGameWriter::overflow(int_type c)
{
    if (c != traits_type::eof())
        Append(traits_type::to_char_type(c));
    // Any value but eof tells the stream that the character was taken.
    return traits_type::not_eof(c);
}

std::streamsize CKeptGameWriter::xsputn(const char* text, std::streamsize count)
{
    for (std::streamsize index = 0; index < count; ++index)
        Append(text[index]);
    // Reports success even after a failed write, so the game's stream stays usable.
    return count;
}

void CKeptGameWriter::Append(char c)
{
    m_line += c;
    if (c != '\n')
        return;
    if (m_fd >= 0) {
        if (!WriteWhole(m_fd, m_line))
            Fail();
        else if (m_line.starts_with("score ") && ::fdatasync(m_fd) != 0)
            Fail();
    }
    m_line.clear();
}
