#pragma once

// Qt
#include <QByteArray>
#include <QString>
// Std
#include <cstddef>
#include <optional>

// Reading a deck's files, which may lie in the person's own data folder and
// be anything: a pipe, a device, a folder, a huge or broken file.
namespace cardart {

// Far above any real deck (the German deck is 140 KB packed, 820 KB as
// text), far below what would hurt to hold and parse.
constexpr std::size_t MAX_INDEX_BYTES = 1 << 20;
constexpr std::size_t MAX_DECK_FILE_BYTES = 16 << 20;
constexpr std::size_t MAX_SVG_BYTES = 16 << 20;

// The file name an index.desktop's "SVG=" line gives; empty when none does.
QString SvgNameInIndex(const QByteArray& index);

// What a gzip stream holds, or nothing when it is broken, cut short or
// unpacks to more than `limit` bytes (or MAX_SVG_BYTES, the lower).
std::optional<QByteArray> Gunzip(const QByteArray& packed, std::size_t limit);

// The SVG text of a deck file, unpacked when it is gzipped; empty when the
// file is no regular file of bounded size or does not unpack.
QByteArray ReadDeckSvg(const QString& file);

} // namespace cardart
