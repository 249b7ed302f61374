#pragma once

// Qt
#include <QByteArray>
#include <QImage>
#include <QPointF>
#include <QString>
// Std
#include <array>
#include <future>
#include <vector>

// The German-suited faces of svg-xskat-german, drawn on a second thread
// while the main thread draws the rest.
namespace cardart {

// One face's art, pixel ratio set, with the device pixel that goes on the
// card's centre.
struct CFaceArt {
    QImage image;
    QPointF centre;
};

// What the second thread makes of the German deck, as images only: pixmaps
// and fonts stay with the main thread.
struct CBavarianArt {
    bool ownIndex = false;
    std::vector<CFaceArt> faces;
    // By suit block, a card-sized layer with the suit symbol under both
    // index letters.
    std::array<QImage, 4> indexMarks;
};

// Empty faces when the deck cannot be read.
std::future<CBavarianArt> StartBavarianArt(const QString& file, qreal dpr);

// The deck's SVG text cut after its definitions, index letters hidden, with
// our grid of upper halves added; empty when the text has no <defs> to keep.
QByteArray HalvesDocument(const QByteArray& xml);

} // namespace cardart
