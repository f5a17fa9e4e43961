// The screenshot tool refuses bad arguments at once, with a message and a
// failing exit status, and writes no picture.

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Each test starts the program named by the macro SCREENSHOT_TOOL as a separate process and judges
// it from outside: by its exit status, its output streams and the file it leaves. QStringLiteral
// needs that macro to be a string literal.
class TestScreenshotTool : public QObject
{
    Q_OBJECT

private slots:
    void rejectsBadArguments_data();
    void rejectsBadArguments();
    void writesThePicture();
    void helpOffersWhatItServes();
};

void TestScreenshotTool::rejectsBadArguments_data()
{
    // Each row streams its arguments first and then the message, in the order of these columns.
    // The message is matched as a part of the error output, so a row may give just a stretch of
    // it.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    const QString date = QStringLiteral("--date");
    QTest::newRow("date not a moment")
        << QStringList{QStringLiteral("form1"), QStringLiteral("out.png"), date, QStringLiteral("garbage")}
        << QStringLiteral("'garbage' is not a moment");
    // The text has the shape of a date and time, but there is no month 13, so a check of the shape
    // alone would let it through.
    QTest::newRow("month out of range") << QStringList{QStringLiteral("form1"), QStringLiteral("out.png"),
        date, QStringLiteral("2024-13-01T10:00:00")}
                                        << QStringLiteral("is not a moment");
    QTest::newRow("unknown window") << QStringList{QStringLiteral("form9"), QStringLiteral("out.png")}
                                    << QStringLiteral("unknown window 'form9'");
    QTest::newRow("unknown option") << QStringList{QStringLiteral("form1"), QStringLiteral("out.png"),
        QStringLiteral("--zoom"), QStringLiteral("2")}
                                    << QStringLiteral("Unknown option 'zoom'");
    QTest::newRow("click without a name") << QStringList{QStringLiteral("form1"), QStringLiteral("out.png"),
        QStringLiteral("--click")} << QStringLiteral("Missing value after '--click'");
    // The date is valid and another control is named first, so the expected message has to come
    // from the second --click.
    QTest::newRow("click on a control the window lacks") << QStringList{QStringLiteral("form1"),
        QStringLiteral("out.png"), date, QStringLiteral("2024-03-15T10:00:00"), QStringLiteral("--click"),
        QStringLiteral("Command1"), QStringLiteral("--click"), QStringLiteral("cmdNowhere")}
                                                         << QStringLiteral("no control named cmdNowhere");
    QTest::newRow("help-all is not an option")
        << QStringList{QStringLiteral("--help-all")} << QStringLiteral("Unknown option 'help-all'");
    QTest::newRow("no output file") << QStringList{QStringLiteral("form1")}
                                    << QStringLiteral("expected a window and an output file");
}

void TestScreenshotTool::rejectsBadArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QProcess tool;
    // The relative name out.png resolves against this directory, which is where the last check
    // looks for it.
    tool.setWorkingDirectory(dir.path());
    tool.start(QStringLiteral(SCREENSHOT_TOOL), arguments);
    // Before the fix a bad date left the tool waiting on a box nobody sees.
    const bool ended = tool.waitForFinished(20000);
    // A failing QVERIFY2 returns from the function, so a tool still running has to be killed
    // before it. The wait also yields false when the program could not be started.
    if (!ended)
        tool.kill();
    QVERIFY2(ended, "the tool did not end");
    // A crash must not pass for a refusal, so the exit code counts only after a normal exit.
    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
    QVERIFY(tool.exitCode() != 0);
    const QString error = QString::fromLocal8Bit(tool.readAllStandardError());
    QVERIFY2(error.contains(message), qPrintable(error));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("out.png"))));
}

// The same tool with good arguments, so that the failures above are the arguments'.
void TestScreenshotTool::writesThePicture()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QProcess tool;
    tool.setWorkingDirectory(dir.path());
    tool.start(QStringLiteral(SCREENSHOT_TOOL),
        {QStringLiteral("form1"), QStringLiteral("out.png"), QStringLiteral("--date"),
            QStringLiteral("2024-03-15T10:00:00")});
    QVERIFY(tool.waitForFinished(60000));
    QCOMPARE(tool.exitCode(), 0);
    // A QImage is null both when the file is missing and when it cannot be decoded, so this one
    // check covers both.
    QVERIFY(!QImage(dir.filePath(QStringLiteral("out.png"))).isNull());
}

void TestScreenshotTool::helpOffersWhatItServes()
{
    QProcess tool;
    tool.start(QStringLiteral(SCREENSHOT_TOOL), {QStringLiteral("--help")});
    QVERIFY(tool.waitForFinished(20000));
    QCOMPARE(tool.exitCode(), 0);
    const QString help = QString::fromLocal8Bit(tool.readAllStandardOutput());
    QVERIFY2(help.contains(QStringLiteral("--click")), qPrintable(help));
    // The help must not list an option that the "help-all is not an option" row expects to be
    // refused.
    QVERIFY2(!help.contains(QStringLiteral("--help-all")), qPrintable(help));
}

QTEST_GUILESS_MAIN(TestScreenshotTool)
#include "tst_screenshottool.moc"
