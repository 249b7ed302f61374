#pragma once

// Qt
#include <QRectF>
#include <QString>
#include <QSvgRenderer>
// Std
#include <memory>

// The SVG decks of kdegames-card-data, read once and kept for the run.
namespace cardart {

struct CDeck {
    std::unique_ptr<QSvgRenderer> renderer;
    // The German deck: true when its upper halves are laid out on our grid,
    // else its cards are drawn one by one.
    bool halves = false;
    // A whole card's bounds in document units, for drawing it by element.
    QRectF cardBounds;
};

// Where a deck's SVG file is: its path when its index.desktop names one,
// or broken when the deck's folder is there but its index cannot be read or
// names no file; neither when the deck is not installed.
struct CDeckFile {
    QString path;
    bool broken = false;
};

// An empty deckRoot looks in the carddecks folders of the person's and the
// system's data folders.
CDeckFile FindDeck(const QString& deckRoot, const char* deck);
// The path alone; empty when the deck is missing or broken.
QString DeckFile(const QString& deckRoot, const char* deck);
// Null when the file was not read yet; safe from any thread.
const CDeck* CachedDeck(const QString& file);
// Keeps the deck for the rest of the run and returns it.
const CDeck* CacheDeck(const QString& file, CDeck deck);
bool HasAllCards(const QSvgRenderer& renderer, const QString& prefix);
// svg-standard, or null when it cannot be read.
const CDeck* FrenchDeck(const QString& file);

} // namespace cardart
