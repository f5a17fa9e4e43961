// The long built-in texts: the nine numerology texts, the five biorhythm help
// pages and the about window's introduction. Their wording is free; their form
// is not: the boxes glue them after a greeting and the label wraps them as they
// stand, so lengths, openings, endings and blank runs must hold exactly.

#include "resourcetext.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Lengths of all runs of two or more blanks, in order of appearance.
QList<qsizetype> blankRuns(const QString &text)
{
    static const QRegularExpression run(QStringLiteral(" {2,}"));
    QList<qsizetype> runs;
    for (const QRegularExpressionMatch &m : run.globalMatch(text))
        runs.append(m.capturedLength());
    return runs;
}

} // namespace

class TestTexts : public QObject
{
    Q_OBJECT

private slots:
    void form_data();
    void form();
    void introductionLayout();
    void missingTextWarns();
};

void TestTexts::form_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("length");
    // Anchored patterns for the opening and the ending of the text.
    QTest::addColumn<QString>("begins");
    QTest::addColumn<QString>("ends");
    // The longest blank run allowed after the opening.
    QTest::addColumn<int>("longestRun");

    // After "Здравствуйте " and the name: " !", a few blanks, the type in doubled apostrophes.
    const QString numerologyStart = QStringLiteral("^ ! {1,6}''[^' ][^']*''");
    const QString stop = QStringLiteral("\\S\\.$");
    const QString stopBlank = QStringLiteral("\\S\\. $");
    const QString stopTwoBlanks = QStringLiteral("\\S\\.  $");

    const struct
    {
        int length;
        QString ends;
    } numerology[] = {
        {776, stop},
        {966, stop},
        {869, stopBlank},
        {943, stopBlank},
        {892, stop},
        {897, stopTwoBlanks},
        {845, u"\\p{L}$"_s},
        {968, stopBlank},
        {936, stopTwoBlanks},
    };
    for (int digit = 1; digit <= 9; ++digit) {
        QTest::addRow("numerology %d", digit)
            << QStringLiteral(":/texts/numerology/%1.txt").arg(digit) << numerology[digit - 1].length
            << numerologyStart << numerology[digit - 1].ends << 10;
    }

    // Page 1 follows "        Уважаемый гость " and the name; the others stand alone.
    QTest::newRow("help 1") << ":/texts/help/1.txt" << 573 << "^ ! {7}\\S" << stopBlank << 6;
    QTest::newRow("help 2") << ":/texts/help/2.txt" << 740 << "^ {10}\\S" << stopBlank << 6;
    QTest::newRow("help 3") << ":/texts/help/3.txt" << 722
                            << QStringLiteral("^ {12}Физический биоритм\\. {8}\\S") << stop << 6;
    QTest::newRow("help 4") << ":/texts/help/4.txt" << 1014
                            << QStringLiteral("^ {8}Эмоциональный биоритм\\. {6}\\S") << stop << 6;
    QTest::newRow("help 5") << ":/texts/help/5.txt" << 876
                            << QStringLiteral("^ {8}Интеллектуальный биоритм\\. {6}\\S") << stop << 6;

    QTest::newRow("introduction") << ":/texts/about/intro.txt" << 397 << "^\\S" << stopBlank << 10;
}

void TestTexts::form()
{
    QFETCH(QString, path);
    QFETCH(int, length);
    QFETCH(QString, begins);
    QFETCH(QString, ends);
    QFETCH(int, longestRun);

    const QString text = readText(path);
    QVERIFY2(!text.isEmpty(), qPrintable(path + QStringLiteral(" is missing or empty")));
    QCOMPARE(text.size(), length);

    // One line each: the message box and the label do the wrapping.
    QVERIFY(!text.contains(QLatin1Char('\n')));
    QVERIFY(!text.contains(QLatin1Char('\r')));
    // Quotation marks are doubled apostrophes, never a double quote, never a lone one.
    QVERIFY(!text.contains(QLatin1Char('"')));
    QVERIFY(!text.contains(QRegularExpression(QStringLiteral("(?<!')'(?!')"))));
    QCOMPARE(text.count(QStringLiteral("''")) % 2, 0);

    const QRegularExpressionMatch opening = QRegularExpression(begins).match(text);
    QVERIFY2(opening.hasMatch(), qPrintable(text.left(40)));
    QVERIFY2(QRegularExpression(ends).match(text).hasMatch(), qPrintable(text.right(20)));

    // The opening carries the layout; inside the body a longer run would be stray padding.
    const QString body = text.mid(opening.capturedEnd());
    for (qsizetype run : blankRuns(body))
        QVERIFY2(run <= longestRun, qPrintable(QStringLiteral("run of %1 blanks").arg(run)));
}

void TestTexts::introductionLayout()
{
    // The label's line breaks depend on how the words and the blank runs fall.
    const QString text = readText(QStringLiteral(":/texts/about/intro.txt"));
    QCOMPARE(text.split(QLatin1Char(' '), Qt::SkipEmptyParts).size(), 47);

    const QList<qsizetype> runs = blankRuns(text);
    QCOMPARE(runs.size(), 30);
    QCOMPARE(*std::max_element(runs.cbegin(), runs.cend()), 10);

    // The widest gap comes first, right after the greeting, the text's first word.
    QCOMPARE(runs.first(), 10);
    QCOMPARE(text.indexOf(QRegularExpression(QStringLiteral(" {2,}"))), text.indexOf(QLatin1Char(' ')));
}

void TestTexts::missingTextWarns()
{
    // A text the build lacks leaves its part of the box empty, and says so.
    QTest::ignoreMessage(QtWarningMsg, "Missing built-in text :/texts/none.txt");
    QVERIFY(resourcetext::load(QStringLiteral(":/texts/none.txt")).isEmpty());
}

QTEST_GUILESS_MAIN(TestTexts)
#include "tst_texts.moc"
