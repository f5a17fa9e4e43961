// Two marquees on one caption: a quiz window's and an about window's, the second
// opened about 0.7 s after the first. Counts the writes that the other window's write
// replaces within 2 ms (too soon for the title bar to show them), once with the
// timers as the program sets them and once with Qt's default coarse timers.
//
// Usage: bench_marquee [seconds per run, default 30]

#include "mainwindowobject.h"
#include "marqueetimers.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <memory>

namespace {

struct Write
{
    qint64 at; // ns since the start of the run
    int window;
};

struct Result
{
    int writes = 0;
    int replacedSoon = 0;
};

// Stops and restarts the running timer so that the type takes effect.
void useTimerType(QWidget &window, Qt::TimerType type)
{
    for (QTimer *timer : window.findChildren<QTimer *>()) {
        const bool active = timer->isActive();
        timer->stop();
        timer->setTimerType(type);
        if (active)
            timer->start();
    }
}

Result run(std::optional<Qt::TimerType> type, int seconds)
{
    QWidget main;
    MainWindowObject::set(&main);
    QElapsedTimer clock;
    clock.start();
    QList<Write> writes;

    std::unique_ptr<QWidget> windows[2];
    const QString texts[2] = {QStringLiteral("Zorvek - Игра Флажинка"), QStringLiteral("Zorvek - Тремалон")};
    const auto open = [&](int i) {
        windows[i] = std::make_unique<QWidget>();
        auto *timers = new MarqueeTimers(*windows[i]);
        timers->marquee().checkAgain(texts[i]);
        if (type)
            useTimerType(*windows[i], *type);
        for (QTimer *timer : windows[i]->findChildren<QTimer *>()) {
            // Connected after the marquee's own slot, so this runs right after its write.
            QObject::connect(timer, &QTimer::timeout, timer, [&, i] {
                writes.append({clock.nsecsElapsed(), i});
            });
        }
    };
    open(0);
    // About 0.7 s apart, as a visitor opens them; not a whole multiple of 20 ms,
    // which would line the precise ticks of the two up exactly by construction.
    QTimer::singleShot(707, Qt::PreciseTimer, [&] { open(1); });
    QTimer::singleShot(seconds * 1000, [] { QCoreApplication::quit(); });
    QApplication::exec();
    MainWindowObject::set(nullptr);

    Result result;
    result.writes = int(writes.size());
    for (qsizetype k = 0; k + 1 < writes.size(); ++k) {
        if (writes[k + 1].window != writes[k].window && writes[k + 1].at - writes[k].at < 2'000'000) {
            ++result.replacedSoon;
            if (qEnvironmentVariableIsSet("BENCH_MARQUEE_TRACE"))
                std::printf(
                    "  %.3f s: %.3f ms\n", writes[k].at / 1e9, (writes[k + 1].at - writes[k].at) / 1e6);
        }
    }
    return result;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 30;
    if (seconds <= 0) {
        std::fprintf(stderr, "usage: bench_marquee [seconds per run]\n");
        return 2;
    }
    const Result precise = run(std::nullopt, seconds);
    std::printf(
        "program's timers: %d writes, %d replaced within 2 ms\n", precise.writes, precise.replacedSoon);
    const Result coarse = run(Qt::CoarseTimer, seconds);
    std::printf("coarse timers:    %d writes, %d replaced within 2 ms\n", coarse.writes, coarse.replacedSoon);
    return 0;
}
