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

// The SVG file a deck's index.desktop names; empty when the deck is missing.
// An empty deckRoot looks in the system's carddecks folder.
QString DeckFile(const QString& deckRoot, const char* deck);
// Null when the file was not read yet; safe from any thread.
const CDeck* CachedDeck(const QString& file);
// Keeps the deck for the rest of the run and returns it.
const CDeck* CacheDeck(const QString& file, CDeck deck);
bool HasAllCards(const QSvgRenderer& renderer, const QString& prefix);
// svg-standard, or null when it cannot be read.
const CDeck* FrenchDeck(const QString& file);

} // namespace cardart
