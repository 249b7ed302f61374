// Zim: the shedding game with sevens, eights and wishing jacks.
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

// Qt
#include <QApplication>

#include "platform/qt/QtPlatform.h"
#include "platform/qt/SdlSoundSystem.h"
#include "shell/DataDirectory.h"
#include "shell/ui/InfoDlg.h"
#include "shell/ui/LanguageDlg.h"
#include "shell/ui/QtTranslations.h"
#include "zim/SelfPlay.h"
#include "shell/GameConfig.h"
#include "zim/ZimProgram.h"
#include "zim/TabuloDoc.h"
#include "zim/ZimStrings.h"
#include "zim/ui/ZimWindow.h"

namespace {

void PrintUsage(std::ostream& out)
{
    out << "Usage: zim [--help] [--version] [--selfplay ROUNDS [--seed N]]\n"
           "\n"
           "Zim, a card game for one person against up to three computer players.\n"
           "\n"
           "  --help               show this text\n"
           "  --version            show the version\n"
           "  --selfplay ROUNDS    let the computer play ROUNDS rounds at all four seats,\n"
           "                       without a window, and print the scores\n"
           "  --seed N             start the simulated clock at N seconds (default 0),\n"
           "                       so the same seed replays the same games\n";
}

bool ParseNumber(const char* text, long& value)
{
    char* end = nullptr;
    value = std::strtol(text, &end, 10);
    return end != text && *end == '\0';
}

int AskLanguage(const CStringTable& strings, int languageBase)
{
    CLanguageDlg dialog(strings, languageBase, nullptr);
    return dialog.exec() == QDialog::Accepted ? dialog.LanguageBase() : languageBase;
}

// The info window without its button, for a second while the table is made.
void ShowStartScreen(CQtPlatform& platform, const CTabuloDoc& doc)
{
    const CProgramFacts& facts = ZimProgramFacts();
    CInfoContent content{QString::fromStdString(ZimStrings().Load(facts.titleText)), QString::fromStdString(facts.version),
                         QString::fromStdString(doc.German() ? facts.dateGerman : facts.dateEnglish)};
    CInfoDlg splash(ZimStrings(), doc.settings.LanguageBase, content, CInfoDlg::CUse::StartScreen, nullptr);
    splash.setWindowTitle(QString::fromStdString(ZimStrings().Load(128)));
    splash.show();
    platform.Wait(1000);
}

int RunHeadless(int argc, char** argv)
{
    CSelfPlayOptions options;
    for (int index = 1; index < argc; ++index) {
        std::string argument = argv[index];
        bool hasValue = index + 1 < argc;
        if (argument == "--selfplay" && hasValue && ParseNumber(argv[index + 1], options.rounds) && options.rounds > 0) {
            ++index;
        } else if (argument == "--seed" && hasValue && ParseNumber(argv[index + 1], options.seed)) {
            ++index;
        } else {
            std::cerr << "zim: unexpected argument '" << argument << "'\n";
            PrintUsage(std::cerr);
            return 2;
        }
    }
    PrintSelfPlay(RunSelfPlay(options), std::cout);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    for (int index = 1; index < argc; ++index) {
        if (std::strcmp(argv[index], "--help") == 0) {
            PrintUsage(std::cout);
            return 0;
        }
        if (std::strcmp(argv[index], "--version") == 0) {
            std::cout << "Zim (Tavolette) " << ZimProgramFacts().version << "\n";
            return 0;
        }
        if (std::strcmp(argv[index], "--selfplay") == 0)
            return RunHeadless(argc, argv);
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zim"));
    QApplication::setDesktopFileName(QStringLiteral("tavolette-zim"));
    std::string dataDirectory = DataDirectoryFor(QApplication::applicationFilePath().toStdString(), "zim");
    auto sound = std::make_unique<CSdlSoundSystem>(dataDirectory);
    CQtPlatform platform(QString::fromStdString(ZimStrings().Load(128)), std::move(sound));

    CTabuloDoc doc(platform);
    doc.DataDirectory = dataDirectory;
    // A first start asks for the language before any window exists.
    ReadConfig(doc, ZimStrings(), [](int languageBase) { return AskLanguage(ZimStrings(), languageBase); });
    doc.CreateCards();
    // Qt's own buttons and dialogs speak the program's language.
    CQtTranslations translations;
    translations.SetLanguage(doc.settings.LanguageBase);

    CZimWindow window(platform, doc);
    ShowStartScreen(platform, doc);
    window.Start();
    return app.exec();
}
