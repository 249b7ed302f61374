#include "cardart/CardDecks.h"

#include "cardart/CardPainting.h"
#include "cardart/DeckFiles.h"
#include "platform/SmallFile.h"

// Qt
#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
// Std
#include <map>
#include <mutex>

namespace cardart {

CDeckFile FindDeck(const QString& deckRoot, const char* deck)
{
    QString folder;
    if (deckRoot.isEmpty()) {
        folder = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                        QStringLiteral("carddecks/") + QLatin1String(deck),
                                        QStandardPaths::LocateDirectory);
    } else {
        folder = deckRoot + QLatin1Char('/') + QLatin1String(deck);
    }
    if (folder.isEmpty())
        return {};
    const std::string index = QFile::encodeName(folder + QStringLiteral("/index.desktop")).toStdString();
    if (!SomethingAt(index))
        return {};
    const auto text = ReadSmallFile(index, MAX_INDEX_BYTES);
    const QString name = text ? SvgNameInIndex(QByteArray(text->data(), qsizetype(text->size()))) : QString();
    if (name.isEmpty())
        return {QString(), true};
    return {folder + QLatin1Char('/') + name, false};
}

QString DeckFile(const QString& deckRoot, const char* deck)
{
    return FindDeck(deckRoot, deck).path;
}

// Parsed decks live as long as the application: parsing costs more than
// drawing, and a program renders again when its screen's pixel ratio changes.
// The German deck is read on a second thread, hence the lock.
namespace {
std::mutex g_deckCacheLock;
std::map<QString, CDeck> g_deckCache;
} // namespace

const CDeck* CachedDeck(const QString& file)
{
    std::lock_guard<std::mutex> lock(g_deckCacheLock);
    auto found = g_deckCache.find(file);
    return found == g_deckCache.end() ? nullptr : &found->second;
}

const CDeck* CacheDeck(const QString& file, CDeck deck)
{
    // Owned by the main thread like the rest of the program's objects.
    if (QCoreApplication* app = QCoreApplication::instance())
        deck.renderer->moveToThread(app->thread());
    std::lock_guard<std::mutex> lock(g_deckCacheLock);
    static bool cleanupRegistered = false;
    if (!cleanupRegistered) {
        // Drop the documents while Qt's font and image caches still exist.
        qAddPostRoutine([] {
            std::lock_guard<std::mutex> clearLock(g_deckCacheLock);
            g_deckCache.clear();
            cleanupRegistered = false;
        });
        cleanupRegistered = true;
    }
    return &g_deckCache.emplace(file, std::move(deck)).first->second;
}

bool HasAllCards(const QSvgRenderer& renderer, const QString& prefix)
{
    for (int number = 1; number <= 32; ++number) {
        if (!renderer.elementExists(prefix + ElementId(number)))
            return false;
    }
    return true;
}

const CDeck* FrenchDeck(const QString& file)
{
    if (file.isEmpty())
        return nullptr;
    if (const CDeck* cached = CachedDeck(file))
        return cached;
    const QByteArray svg = ReadDeckSvg(file);
    if (svg.isEmpty())
        return nullptr;
    CDeck deck;
    deck.renderer = std::make_unique<QSvgRenderer>(svg);
    if (!deck.renderer->isValid() || !HasAllCards(*deck.renderer, QString()))
        return nullptr;
    return CacheDeck(file, std::move(deck));
}

} // namespace cardart
