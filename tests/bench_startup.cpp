// Start-up to the first painted main window, beside a bare Qt window with one
// line of text as the reference: the toolkit's floor.
//
// startUpSideBySide starts this same executable again and again in a child mode,
// the program and the bare window in turn, and reports the medians of the time
// from the start of the process to its first painted frame and of its peak
// memory, with their ratios. Set BENCH_ROUNDS for more or fewer rounds (21).
// Without a display it starts its own Xvfb if there is one, else it runs on the
// offscreen platform. The *InProcess benchmarks time the window alone.

#include "applicationsetup.h"
#include "form1.h"
#include "testenvironment.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

const char *const childMain = "--start-main-window";
const char *const childBare = "--start-bare-window";
// About the main window's size, so that both paint and keep the same area.
const QSize bareSize(862, 629);

// The reference: a plain widget with one label, nothing set up.
class BareWindow : public QWidget
{
public:
    BareWindow()
    {
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(QStringLiteral("Тремалон")));
        resize(bareSize);
    }
};

// The process's own peak resident memory in KiB. Not getrusage's ru_maxrss:
// Linux carries that figure over fork and exec, so a child would report at least
// the peak of the benchmark that started it.
long peakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

// Ends the child once the window's first frame is painted, and tells the parent
// its peak memory (KiB) on one line, the moment it stops the clock.
class FirstFrame : public QObject
{
public:
    explicit FirstFrame(QWidget *window)
        : m_window(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // Queued: runs after the frame is painted and handed to the window system.
            QTimer::singleShot(0, this, [] {
                std::printf("%ld\n", peakResidentKiB());
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    QWidget *m_window;
    bool m_seen = false;
};

int runChild(int argc, char *argv[], bool mainWindow)
{
    QApplication app(argc, argv);
    if (!mainWindow) {
        BareWindow window;
        FirstFrame frame(&window);
        window.show();
        return app.exec();
    }
    // As app/main.cpp starts.
    ApplicationSetup::apply(QLocale::system());
    Form1 form;
    FirstFrame frame(&form);
    form.show();
    return app.exec();
}

struct Sample
{
    double milliseconds = 0;
    double mebibytes = 0;
};

bool startAndMeasure(const char *mode, Sample *sample)
{
    QProcess child;
    QElapsedTimer clock;
    clock.start();
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(mode)});
    while (!child.canReadLine()) {
        if (!child.waitForReadyRead(60000))
            return false;
    }
    sample->milliseconds = clock.nsecsElapsed() / 1e6;
    sample->mebibytes = child.readLine().trimmed().toDouble() / 1024.0;
    return child.waitForFinished(60000) && child.exitStatus() == QProcess::NormalExit
        && child.exitCode() == 0;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// An X server of our own where none is given and Xvfb is installed.
class OwnXvfb
{
public:
    bool start()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            return false;
        m_server.start(xvfb,
            {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                QStringLiteral("1280x1024x24")});
        while (!m_server.canReadLine()) {
            if (!m_server.waitForReadyRead(10000))
                return false;
        }
        m_display = QStringLiteral(":") + QString::fromLatin1(m_server.readLine().trimmed());
        return true;
    }
    ~OwnXvfb()
    {
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            m_server.waitForFinished(5000);
        }
    }
    QString display() const { return m_display; }

private:
    QProcess m_server;
    QString m_display;
};

} // namespace

class BenchStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testenv::setUpApplication(); }
    void cleanup() { testenv::restore(); }

    void bareWindowInProcess();
    void mainWindowInProcess();
    void startUpSideBySide();
};

void BenchStartup::bareWindowInProcess()
{
    QBENCHMARK
    {
        BareWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
}

void BenchStartup::mainWindowInProcess()
{
    testenv::setNow(QDateTime(QDate(2024, 3, 15), QTime(10, 0, 0)));
    QBENCHMARK
    {
        Form1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
    }
}

void BenchStartup::startUpSideBySide()
{
    // The main window against the bare one.
    constexpr double timeGoal = 1.25, memoryGoal = 1.30;
    const int rounds
        = qEnvironmentVariableIsSet("BENCH_ROUNDS") ? qEnvironmentVariableIntValue("BENCH_ROUNDS") : 21;
    QList<double> bareTimes, mainTimes, bareMemory, mainMemory;
    // One child at a time, the two in turn, so that both see the same machine.
    for (int round = 0; round < rounds; ++round) {
        Sample bare, main;
        QVERIFY(startAndMeasure(childBare, &bare));
        QVERIFY(startAndMeasure(childMain, &main));
        bareTimes << bare.milliseconds;
        mainTimes << main.milliseconds;
        bareMemory << bare.mebibytes;
        mainMemory << main.mebibytes;
    }
    const double bareTime = median(bareTimes), mainTime = median(mainTimes);
    const double bareMiB = median(bareMemory), mainMiB = median(mainMemory);
    std::printf("\nStart-up to the first painted frame, %d rounds, platform %s, medians:\n", rounds,
        qPrintable(QGuiApplication::platformName()));
    std::printf("  bare window with a label   %7.1f ms  %6.1f MiB peak\n", bareTime, bareMiB);
    std::printf("  main window                %7.1f ms  %6.1f MiB peak\n", mainTime, mainMiB);
    // PASS below only says the measurement ran; these lines say whether the figures are good enough.
    const auto verdict = [](double ratio, double goal) { return ratio <= goal ? "met" : "NOT met"; };
    const double timeRatio = mainTime / bareTime, memoryRatio = mainMiB / bareMiB;
    std::printf("  main / bare, time          %7.2fx   goal at most %.2fx: %s\n", timeRatio, timeGoal,
        verdict(timeRatio, timeGoal));
    std::printf("  main / bare, memory        %7.2fx   goal at most %.2fx: %s\n\n", memoryRatio, memoryGoal,
        verdict(memoryRatio, memoryGoal));
}

int main(int argc, char *argv[])
{
    if (argc > 1 && (std::strcmp(argv[1], childMain) == 0 || std::strcmp(argv[1], childBare) == 0))
        return runChild(argc, argv, std::strcmp(argv[1], childMain) == 0);

    // Children inherit the environment, and with it the display.
    OwnXvfb xvfb;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")) {
        if (xvfb.start())
            qputenv("DISPLAY", xvfb.display().toLocal8Bit());
        else
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    BenchStartup bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_startup.moc"
