// A card deck's index.desktop, as found in the person's own data folder.
#include "FuzzSupport.h"
#include "cardart/CardDecks.h"
#include "cardart/DeckFiles.h"

#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Made once per process; each input then overwrites the same index file.
    static const std::string root = [] {
        const std::string folder = ScratchFolder() + "carddecks";
        std::filesystem::create_directories(folder + "/svg-standard");
        return folder;
    }();
    WriteInput(root + "/svg-standard/index.desktop", data, size);

    const cardart::CDeckFile found = cardart::FindDeck(QString::fromStdString(root), "svg-standard");
    const QString folder = QString::fromStdString(root) + QStringLiteral("/svg-standard/");
    if (found.broken) {
        // A caller that looks only at the path must not get one from a broken deck.
        Require(found.path.isEmpty(), "a broken deck has a file");
    } else {
        // The path must be longer than the folder, so an index with an empty file name fails here
        // too.
        Require(found.path.startsWith(folder) && found.path.size() > folder.size(), "a deck file outside its folder");
        Require(!found.path.contains(QLatin1Char('\n')), "a line break in a deck file's name");
        // The name can come only from the index, and decoding bytes never yields more UTF-16 units
        // than there were bytes.
        Require(std::size_t(found.path.size() - folder.size()) <= size, "a deck file name longer than its index");
    }
    // The deck file itself is missing: no faces, no crash.
    Require(cardart::FrenchDeck(found.path) == nullptr, "a deck read from nothing");
    return 0;
}
