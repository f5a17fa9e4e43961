// The one pseudo-random generator and the pick among N pictures.

#include "clock.h"
#include "randomgenerator.h"

#include <QTest>

#include <set>

namespace {

// A moment of 15 March 2024, some seconds after midnight.
QDateTime moment(qint64 milliseconds)
{
    return QDateTime(QDate(2024, 3, 15), QTime(0, 0)).addMSecs(milliseconds);
}

} // namespace

class TestRandomGenerator : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void nextStaysBelowOne();
    void sameMomentSamePick();
    void pickCoversOneToN_data();
    void pickCoversOneToN();
};

void TestRandomGenerator::cleanup()
{
    Clock::reset();
}

void TestRandomGenerator::nextStaysBelowOne()
{
    for (float seed : {0.0f, 1.0f, 43210.5f, 86399.99f}) {
        RandomGenerator::reseed(seed);
        for (int i = 0; i < 100000; ++i) {
            const float r = RandomGenerator::next();
            QVERIFY2(r >= 0.0f && r < 1.0f, qPrintable(QString::number(r, 'g', 9)));
        }
    }
}

void TestRandomGenerator::sameMomentSamePick()
{
    // Reseeding from the clock decides the pick; whatever was drawn before does not.
    for (qint64 ms = 0; ms < 86'400'000; ms += 997'001) {
        Clock::setFixed(moment(ms));
        const qint16 first = RandomGenerator::pick(32);
        for (int i = 0; i < 1 + ms % 7; ++i)
            RandomGenerator::next();
        QCOMPARE(RandomGenerator::pick(32), first);
    }
}

void TestRandomGenerator::pickCoversOneToN_data()
{
    QTest::addColumn<int>("n");
    QTest::newRow("one") << 1;
    QTest::newRow("two") << 2;
    QTest::newRow("ten pictures") << 10;
    QTest::newRow("32 flags") << 32;
}

void TestRandomGenerator::pickCoversOneToN()
{
    // One pick a second for a whole day: every value 1..n comes up, and no other.
    QFETCH(int, n);
    std::set<int> seen;
    for (qint64 second = 0; second < 86'400; ++second) {
        Clock::setFixed(moment(second * 1000 + second % 1000));
        const int k = RandomGenerator::pick(qint16(n));
        QVERIFY2(k >= 1 && k <= n, qPrintable(QString::number(k)));
        seen.insert(k);
    }
    QCOMPARE(int(seen.size()), n);
}

QTEST_GUILESS_MAIN(TestRandomGenerator)
#include "tst_randomgenerator.moc"
