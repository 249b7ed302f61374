// The table of one game in a real window (by default offscreen), its card
// glides at their own pace: how long a collect and deal takes at each card
// speed, and what one glide frame costs the process.
//   bench_table GAME [RUNS]
// prints "deal_ms_<speed> N" and "frame_us_<speed> N" lines, medians of RUNS.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

// POSIX
#include <sys/resource.h>

// Qt
#include <QApplication>
#include <QEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include "BenchGamePrograms.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/ViewWidget.h"
#include "shell/GameDoc.h"
#include "shell/GameTable.h"
#include "shell/ui/GameWindow.h"

namespace {

// Counts the table's paint events: one per glide frame.
class CPaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

double ProcessCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

const CGameProgram* GameNamed(const std::string& name)
{
#define GAME_PROGRAM(game, Title)                                                                             \
    if (name == #game)                                                                                          \
        return &Title##Game();
    TAVOLETTE_GAMES(GAME_PROGRAM)
#undef GAME_PROGRAM
    return nullptr;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || GameNamed(argv[1]) == nullptr) {
        std::fprintf(stderr, "usage: bench_table GAME [RUNS]\n");
        return 2;
    }
    const CGameProgram& game = *GameNamed(argv[1]);
    int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir settings;

    // No sound: what is measured is the table.
    CQtPlatform platform(QString::fromStdString(game.title), std::make_unique<CHeadlessPlatform>());
    std::unique_ptr<CGameDoc> doc = game.makeDoc(platform);
    doc->WindowsDirectory = settings.path().toStdString() + "/";
    doc->Common().SoundOn = 0;
    doc->Common().MusicOn = 0;
    doc->Common().AnimateCards = 1;
    // Nobody plays after the deal: the round waits for a person at once.
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        doc->Seat(seat).Computer = 0;
    doc->CreateCards();
    CGameWindow window(platform, *doc, game);
    window.Start();

    // A message shown at a deal (a first eight) is answered at once.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    });
    answer.start(20);

    CPaintCounter counter;
    window.Table().installEventFilter(&counter);
    for (int speed : {10, 20, 40}) {
        doc->Common().CardSpeed = speed;
        std::vector<double> millis;
        std::vector<double> frameMicros;
        std::vector<double> framesPerCard;
        for (int run = 0; run < runs; ++run) {
            counter.paints = 0;
            double cpu = ProcessCpuSeconds();
            auto started = std::chrono::steady_clock::now();
            window.Game().NewRound();
            auto took = std::chrono::steady_clock::now() - started;
            cpu = ProcessCpuSeconds() - cpu;
            millis.push_back(std::chrono::duration<double, std::milli>(took).count());
            frameMicros.push_back(counter.paints > 0 ? cpu * 1e6 / counter.paints : 0);
            int dealt = 0;
            for (int seat = 0; seat < SEAT_COUNT; ++seat)
                dealt += doc->Seat(seat).hand.GetCount();
            framesPerCard.push_back(dealt > 0 ? double(counter.paints) / dealt : 0);
        }
        std::printf("deal_ms_%d %.0f\n", speed, Median(millis));
        std::printf("frame_us_%d %.0f\n", speed, Median(frameMicros));
        std::printf("frames_per_card_%d %.1f\n", speed, Median(framesPerCard));
    }
    window.Game().RequestStop();
    return 0;
}
