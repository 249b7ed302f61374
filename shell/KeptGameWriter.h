#pragma once

#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

// Appends the game's record to the kept game's file line by line as it is
// played, so a kill at any moment loses at most the move under way; the end
// of a round is synced to disk as well, for a power cut. A write that fails
// (a full disk) removes the file rather than keep a game with a gap in it.
class CKeptGameWriter : private std::streambuf {
public:
    CKeptGameWriter() : m_stream(this) {}
    ~CKeptGameWriter() override;
    CKeptGameWriter(const CKeptGameWriter&) = delete;
    CKeptGameWriter& operator=(const CKeptGameWriter&) = delete;

    // Replaces the file at `path` by `lines` at once and appends from then
    // on; false, keeping nothing, when it cannot be written.
    bool Start(const std::string& path, const std::vector<std::string>& lines);
    void Stop();
    bool Writing() const { return m_fd >= 0; }
    // The stream the record writes to; lines written while not writing are dropped.
    std::ostream& Stream() { return m_stream; }

private:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    void Append(char c);
    void Fail();

    std::ostream m_stream;
    std::string m_path;
    std::string m_line;
    int m_fd = -1;
};
