/*
 * Puts on disk the things a file reader must refuse, and packs and unpacks gzip. MakeHostileFile
 * turns one kind from the constant table into a special file, a link, a folder or spoiled content,
 * the last through Write and, for the cut archive, Gzipped. A step that fails throws, so a case
 * that could not be set up does not pass for one. ReleasePipes is the counterpart to the Pipe
 * kind, for readers left waiting on it.
 */
#include "tests/support/HostileFile.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>

// POSIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
// zlib
#include <zlib.h>

namespace {

void Write(const std::string& path, const std::string& content)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    // The stream buffers, so a full disk may show only at the flush; a failed open is caught here
    // too, as the error state stays set.
    if (!out.flush())
        throw std::runtime_error("cannot write " + path);
}

std::string RandomBytes(std::size_t size)
{
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(7);
    std::string bytes(size, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random());
    return bytes;
}

} // namespace

const std::vector<CHostileCase>& HostileFiles()
{
    static const std::vector<CHostileCase> cases = {
        {"Pipe", CHostile::Pipe, "open() waits for a writer for ever"},
        {"EndlessDevice", CHostile::EndlessDevice, "/dev/zero never ends"},
        {"Folder", CHostile::Folder, "a folder where the file belongs"},
        {"SymlinkLoop", CHostile::SymlinkLoop, "a link that leads to itself"},
        {"Huge", CHostile::Huge, "the good content, grown past the reader's bound"},
        {"Binary", CHostile::Binary, "random bytes"},
        {"TruncatedGzip", CHostile::TruncatedGzip, "the packed content cut in half"},
        {"InvalidUtf8", CHostile::InvalidUtf8, "bytes of no UTF-8 sequence in the content"},
    };
    return cases;
}

// Nothing may lie at `path` for the pipe and link kinds, which fail on an existing entry; those
// that go through Write replace a file's content.
void MakeHostileFile(const std::string& path, CHostile kind, const std::string& text, std::size_t limit)
{
    namespace fs = std::filesystem;
    switch (kind) {
    case CHostile::Pipe:
        if (::mkfifo(path.c_str(), 0600) != 0)
            throw std::runtime_error("cannot make a pipe at " + path);
        break;
    case CHostile::EndlessDevice:
        fs::create_symlink("/dev/zero", path);
        break;
    case CHostile::Folder:
        fs::create_directory(path);
        break;
    case CHostile::SymlinkLoop:
        // A relative target is resolved from the link's own folder, so the bare file name leads
        // back to the link: a/b.cfg points to b.cfg.
        fs::create_symlink(fs::path(path).filename(), path);
        break;
    case CHostile::Huge:
        // Sparse: the disk holds only the content.
        Write(path, text);
        // One byte past the bound: 100 bytes of text with a limit of 1000 become 1001, the last
        // 901 of them zeros.
        fs::resize_file(path, limit + 1);
        break;
    case CHostile::Binary:
        Write(path, RandomBytes(4096));
        break;
    case CHostile::TruncatedGzip: {
        // The gzip header survives but the trailer is lost, so the damage shows only while
        // unpacking.
        const std::string packed = Gzipped(text);
        Write(path, packed.substr(0, packed.size() / 2));
        break;
    }
    case CHostile::InvalidUtf8: {
        // At the start, and in the last file name (before its last dot).
        std::string garbled = text;
        const std::size_t dot = garbled.rfind('.');
        garbled.insert(dot == std::string::npos ? garbled.size() : dot, "\xc0\xaf\xed\xa0\x80");
        Write(path, "\xff\xfe\xc0\xaf" + garbled);
        break;
    }
    }
}

std::string Gzipped(const std::string& text)
{
    z_stream stream{};
    // Adding 16 to the window bits asks zlib for a gzip wrapper instead of its own.
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("no deflate");
    // deflateBound gives the worst case, so a single call with Z_FINISH has room for everything.
    std::string packed(deflateBound(&stream, text.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    const int result = deflate(&stream, Z_FINISH);
    // The stream is read, then freed, and only then is the result checked, so the throw leaks
    // nothing.
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
        throw std::runtime_error("deflate failed");
    return packed;
}

std::string Gunzipped(const std::string& packed)
{
    z_stream stream{};
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        throw std::runtime_error("no inflate");
    std::string text;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    int result = Z_OK;
    // Input that ends early makes inflate return Z_BUF_ERROR once it can get no further, which
    // ends the loop and throws below. 70000 bytes take at least two passes, 65536 and then 4464.
    while (result == Z_OK) {
        char chunk[65536];
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        result = inflate(&stream, Z_NO_FLUSH);
        text.append(chunk, sizeof chunk - stream.avail_out);
    }
    inflateEnd(&stream);
    if (result != Z_STREAM_END)
        throw std::runtime_error("not gzip");
    return text;
}

void ReleasePipes(const std::string& folder)
{
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_fifo())
            continue;
        // Without O_NONBLOCK this would itself wait for a reader; with it, a pipe nobody reads
        // just fails to open and is passed over.
        const int fd = ::open(entry.path().c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0)
            ::close(fd);
    }
}
