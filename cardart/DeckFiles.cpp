/*
 * Reads deck files within fixed size limits and turns them into SVG text. ReadDeckSvg() loads the
 * file, looks at its first two bytes and either returns the content as it is or passes it through
 * Gunzip(). Failures come back as empty values, not exceptions.
 */
#include "cardart/DeckFiles.h"

#include "platform/SmallFile.h"

// Qt
#include <QFile>
// Std
#include <algorithm>
#include <climits>
// zlib
#include <zlib.h>

namespace cardart {
namespace {

// Unpacked in steps of this, so a lying size in the gzip trailer costs
// nothing.
constexpr qsizetype INFLATE_STEP = 256 * 1024;

bool IsGzip(const QByteArray& data)
{
    return data.startsWith("\x1f\x8b");
}

// The size gzip's trailer claims (modulo 4 GiB): a hint, never trusted.
qsizetype ClaimedSize(const QByteArray& packed)
{
    if (packed.size() < 4)
        return 0;
    const auto* tail = reinterpret_cast<const uchar*>(packed.constData() + packed.size() - 4);
    // The trailer is little-endian; the cast keeps a top byte of 128 or more from shifting into
    // the sign bit.
    return qsizetype(tail[0] | tail[1] << 8 | tail[2] << 16 | quint32(tail[3]) << 24);
}

} // namespace

QString SvgNameInIndex(const QByteArray& index)
{
    for (const QByteArray& rawLine : index.split('\n')) {
        // Trimming also drops the carriage return of files with Windows line ends. The first
        // "SVG=" line decides, even if its value is empty.
        const QByteArray line = rawLine.trimmed();
        if (line.startsWith("SVG="))
            return QString::fromUtf8(line.mid(4).trimmed());
    }
    return {};
}

std::optional<QByteArray> Gunzip(const QByteArray& packed, std::size_t limit)
{
    z_stream stream{};
    // zlib counts its input in an unsigned int, hence the size check. Adding 16 to the window bits
    // makes it expect a gzip wrapper.
    if (packed.size() > qsizetype(UINT_MAX) || inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        return std::nullopt;
    const auto most = qsizetype(std::min<std::size_t>(limit, MAX_SVG_BYTES));
    QByteArray text;
    text.reserve(std::min(ClaimedSize(packed), most) + 1);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.constData()));
    stream.avail_in = static_cast<uInt>(packed.size());
    int result = Z_OK;
    // One byte of room beyond the limit tells a stream that is too long.
    while (result == Z_OK && text.size() <= most) {
        const qsizetype done = text.size();
        // With a limit of 1000 the buffer may grow to 1001 bytes; reaching 1001 ends the loop and
        // the text is refused below.
        const qsizetype room = std::min(INFLATE_STEP, most + 1 - done);
        text.resize(done + room);
        stream.next_out = reinterpret_cast<Bytef*>(text.data() + done);
        stream.avail_out = static_cast<uInt>(room);
        result = inflate(&stream, Z_NO_FLUSH);
        // Cuts off what inflate left unfilled, so that size() is the true length and the next
        // round continues there.
        text.resize(done + room - qsizetype(stream.avail_out));
    }
    inflateEnd(&stream);
    // Input that stops early ends the loop with an error code instead of Z_STREAM_END, so partial
    // text is not returned.
    if (result != Z_STREAM_END || text.size() > most)
        return std::nullopt;
    return text;
}

QByteArray ReadDeckSvg(const QString& file)
{
    const auto data = ReadSmallFile(QFile::encodeName(file).toStdString(), MAX_DECK_FILE_BYTES);
    if (!data)
        return {};
    QByteArray content(data->data(), qsizetype(data->size()));
    if (!IsGzip(content))
        return content.size() <= qsizetype(MAX_SVG_BYTES) ? content : QByteArray();
    return Gunzip(content, MAX_SVG_BYTES).value_or(QByteArray());
}

} // namespace cardart
