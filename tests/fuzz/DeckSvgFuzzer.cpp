// A card deck's SVG file, packed or not, as read and rewritten before Qt
// parses it (the German deck's halves); Qt's own SVG parser is not ours
// to fuzz here.
#include "FuzzSupport.h"
#include "cardart/BavarianArt.h"
#include "cardart/DeckFiles.h"

#include <QByteArray>

// zlib
#include <zlib.h>

namespace {

QByteArray Gzipped(const QByteArray& text)
{
    z_stream stream{};
    Require(deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY) == Z_OK,
            "no deflate");
    QByteArray packed(qsizetype(deflateBound(&stream, uLong(text.size()))), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.constData()));
    stream.avail_in = uInt(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = uInt(packed.size());
    Require(deflate(&stream, Z_FINISH) == Z_STREAM_END, "deflate failed");
    packed.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return packed;
}

// The halves document keeps the deck's text up to its definitions, adds a
// hiding attribute per index letter and a grid of fixed size, and ends the
// document.
void CheckHalves(const QByteArray& svg)
{
    const QByteArray halves = cardart::HalvesDocument(svg);
    const qsizetype defsEnd = svg.lastIndexOf("</defs>");
    if (defsEnd < 0) {
        Require(halves.isEmpty(), "halves made of a deck without definitions");
        return;
    }
    const qsizetype kept = defsEnd + 7;
    Require(halves.endsWith("</svg>"), "the halves document is not closed");
    const qsizetype hidden = halves.count(" opacity=\"0\"") - svg.first(kept).count(" opacity=\"0\"");
    Require(hidden >= 0 && hidden <= svg.first(kept).count("id=\"i"), "more letters hidden than there are");
    Require(halves.size() <= kept + hidden * 12 + 32 * 100 + 6, "the halves document grew beyond its grid");
    QByteArray unhidden = halves.first(kept + hidden * 12);
    unhidden.replace(" opacity=\"0\"", "");
    Require(unhidden == QByteArray(svg.first(kept)).replace(" opacity=\"0\"", ""), "the deck's text was changed");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::string path = ScratchFolder() + "deck.svgz";
    WriteInput(path, data, size);

    // As found: plain text is taken whole, gzip unpacked within the bound.
    const QByteArray svg = cardart::ReadDeckSvg(QString::fromStdString(path));
    Require(std::size_t(svg.size()) <= cardart::MAX_SVG_BYTES, "a deck beyond the bound");
    if (!input.startsWith("\x1f\x8b"))
        Require(svg == input, "a plain deck was not read as it is");
    CheckHalves(svg);

    // The input packed: unpacks to itself.
    const QByteArray packed = Gzipped(input);
    WriteInput(path, reinterpret_cast<const std::uint8_t*>(packed.constData()), std::size_t(packed.size()));
    const QByteArray unpacked = cardart::ReadDeckSvg(QString::fromStdString(path));
    Require(unpacked == input || (input.isEmpty() && unpacked.isEmpty()), "a packed deck unpacked to other text");
    // Cut short, it is no deck.
    if (packed.size() > 18)
        Require(!cardart::Gunzip(packed.first(packed.size() - 9), cardart::MAX_SVG_BYTES), "a cut gzip was taken");
    return 0;
}
