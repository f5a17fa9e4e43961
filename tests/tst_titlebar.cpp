// What the window system shows in the main window's title bar: read back from
// the X server (xprop), not from the widget, since Qt's platform window may hand
// the server another text than the widget holds. Runs under the xcb platform on
// a virtual X server.

#include "form1.h"
#include "testenvironment.h"

#include "charttool.h"
#include "frm2.h"
#include "graphicalbutton.h"
#include "mainwindowobject.h"

#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

namespace {

const QDateTime march15at10(QDate(2024, 3, 15), QTime(10, 0, 0));
const QString applicationTitle = QStringLiteral("Тремалон");
const QString chartCaption = QStringLiteral("Биоритмы на март   2024   года ");

// The title as the X server holds it, for the window manager and the task bar.
QString serverTitle(const QWidget &window)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
        {QStringLiteral("-id"), QString::number(window.winId()), QStringLiteral("-notype"),
            QStringLiteral("_NET_WM_NAME")});
    if (!xprop.waitForFinished(5000) || xprop.exitCode() != 0)
        return QStringLiteral("<xprop failed: %1>").arg(QString::fromLocal8Bit(xprop.readAllStandardError()));
    // _NET_WM_NAME = "text"
    const QString line = QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
    const qsizetype open = line.indexOf(QLatin1Char('"'));
    if (open < 0 || !line.endsWith(QLatin1Char('"')))
        return QStringLiteral("<no title: %1>").arg(line);
    return line.mid(open + 1, line.size() - open - 2);
}

// Every title the server holds from now on, as xprop reports the changes.
class TitleSpy
{
public:
    explicit TitleSpy(const QWidget &window)
    {
        m_xprop.start(QStringLiteral("xprop"),
            {QStringLiteral("-spy"), QStringLiteral("-id"), QString::number(window.winId()),
                QStringLiteral("-notype"), QStringLiteral("_NET_WM_NAME")});
        m_xprop.waitForStarted();
    }
    ~TitleSpy()
    {
        m_xprop.kill();
        m_xprop.waitForFinished();
    }
    QStringList titles()
    {
        m_output += QString::fromUtf8(m_xprop.readAllStandardOutput());
        QStringList list;
        for (const QString &line : m_output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const qsizetype open = line.indexOf(QLatin1Char('"'));
            if (open >= 0 && line.endsWith(QLatin1Char('"')))
                list << line.mid(open + 1, line.size() - open - 2);
        }
        return list;
    }

private:
    QProcess m_xprop;
    QString m_output;
};

} // namespace

class TestTitleBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { testenv::setNow(march15at10); }
    void cleanup() { testenv::restore(); }

    void captionAsShown_data();
    void captionAsShown();
    void marqueeNeverRestoresTheTitle();
};

void TestTitleBar::initTestCase()
{
    testenv::setUpApplication();
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
}

void TestTitleBar::captionAsShown_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shown");

    QTest::newRow("empty caption shows nothing") << QString() << QStringLiteral(" ");
    QTest::newRow("a typed prefix") << QStringLiteral("Zo") << QStringLiteral("Zo");
    QTest::newRow("the chart's caption, blanks kept") << chartCaption << chartCaption;
}

void TestTitleBar::captionAsShown()
{
    QFETCH(QString, caption);
    QFETCH(QString, shown);

    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_COMPARE(serverTitle(form), applicationTitle);

    MainWindowObject::setCaption(caption);
    QTRY_COMPARE(serverTitle(form), shown);
}

void TestTitleBar::marqueeNeverRestoresTheTitle()
{
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QSignalSpy finished(form.findChild<ChartTool *>(), &ChartTool::drawingFinished);
    form.controls().command1->click();
    QVERIFY(finished.count() == 1 || finished.wait(20000));
    QTRY_COMPARE(serverTitle(form), chartCaption);

    TitleSpy spy(form);
    Frm2 quiz;
    quiz.show();
    // Through the typing and into the blinking: the empty captions of both.
    const QString text = QStringLiteral("Zorvek - Игра Флажинка");
    QTRY_VERIFY_WITH_TIMEOUT(spy.titles().count(text) >= 2, 20000);
    const QStringList titles = spy.titles();
    QVERIFY2(
        !titles.contains(QCoreApplication::applicationName()), qPrintable(titles.join(QLatin1Char('|'))));
    QVERIFY2(titles.contains(QStringLiteral(" ")), qPrintable(titles.join(QLatin1Char('|'))));
}

QTEST_MAIN(TestTitleBar)
#include "tst_titlebar.moc"
