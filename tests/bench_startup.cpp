// Start-up to the first shown main window, beside a bare Qt window's start-up in
// the same run as the reference. Twice: inside this process (the window alone),
// and as a whole new process (loading, application set-up, fonts, the window),
// which starts this same executable in a child mode and waits for it to end.
// Run with -median N for medians; QT_QPA_PLATFORM=offscreen or under Xvfb.

#include "appfonts.h"
#include "applocale.h"
#include "form1.h"
#include "testenvironment.h"

#include <QApplication>
#include <QProcess>
#include <QStyleFactory>
#include <QTest>

#include <cstring>

namespace {

const char *const childMain = "--start-main-window";
const char *const childBare = "--start-bare-window";

// The child: starts as the program does, shows the window, ends once it is shown.
int runChild(int argc, char *argv[], bool mainWindow)
{
    QApplication app(argc, argv);
    if (!mainWindow) {
        QWidget window;
        window.resize(640, 480);
        window.show();
        return QTest::qWaitForWindowExposed(&window) ? 0 : 1;
    }
    QApplication::setApplicationName(QStringLiteral("Тремалон"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    AppFonts::install();
    AppLocale::set(AppLocale::fromSystem(QLocale::system()));
    Form1 form;
    form.show();
    return QTest::qWaitForWindowExposed(&form) ? 0 : 1;
}

bool startAndWait(const char *mode)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(mode)});
    return child.waitForFinished(60000) && child.exitStatus() == QProcess::NormalExit
        && child.exitCode() == 0;
}

} // namespace

class BenchStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testenv::setUpApplication(); }
    void cleanup() { testenv::restore(); }

    void bareWindowInProcess();
    void mainWindowInProcess();
    void bareWindowNewProcess();
    void mainWindowNewProcess();
};

void BenchStartup::bareWindowInProcess()
{
    QBENCHMARK
    {
        QWidget window;
        window.resize(640, 480);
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

void BenchStartup::bareWindowNewProcess()
{
    QBENCHMARK
    {
        QVERIFY(startAndWait(childBare));
    }
}

void BenchStartup::mainWindowNewProcess()
{
    QBENCHMARK
    {
        QVERIFY(startAndWait(childMain));
    }
}

int main(int argc, char *argv[])
{
    if (argc > 1 && (std::strcmp(argv[1], childMain) == 0 || std::strcmp(argv[1], childBare) == 0))
        return runChild(argc, argv, std::strcmp(argv[1], childMain) == 0);

    QApplication app(argc, argv);
    BenchStartup bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_startup.moc"
