// The main window's frames: their captions reach accessibility tools and the
// widget tree, and the frames still look as they did.

#include "form1.h"
#include "testenvironment.h"

#include "framebox.h"

#include <QAccessible>
#include <QImage>
#include <QTest>

class TestFrameBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testenv::setUpApplication(); }
    void cleanup() { testenv::restore(); }

    void captionIsTitleAndAccessibleName_data();
    void captionIsTitleAndAccessibleName();
    void captionIsSetIntoTheEtchedBorder();
};

void TestFrameBox::captionIsTitleAndAccessibleName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");

    // clang-format off
    QTest::newRow("periods") << "Frame1" << "Значение периодов";
    QTest::newRow("today") << "Frame2" << "Сегодня";
    // clang-format on
    // One caption spaced out over three headings.
    // clang-format off
    QTest::newRow("numerology corner") << "Frame3" << "Интересная информация для Вас Узнайте Вашу магическую цифру "
                                          // clang-format on
                                          "Шифр даты рождения";
}

void TestFrameBox::captionIsTitleAndAccessibleName()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    testenv::setNow(QDateTime(QDate(2011, 2, 23), QTime(12, 0)));
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QWidget *frame = form.findChild<QWidget *>(name);
    QVERIFY(frame);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(frame);
    QVERIFY(accessible);
    const QString accessibleName = accessible->text(QAccessible::Name);
    QCOMPARE(accessibleName.simplified(), caption);
    QCOMPARE(accessible->role(), QAccessible::Grouping);
    QCOMPARE(frame->property("title").toString(), accessibleName);
}

void TestFrameBox::captionIsSetIntoTheEtchedBorder()
{
    // The frame paints itself, not as the style draws a group box: a dark
    // outline with a light one inside it, broken where the caption stands.
    const QColor background(0, 0, 255);
    const QColor captionColor(255, 255, 0);
    FrameBox frame(QStringLiteral("Сегодня"));
    frame.resize(160, 80);
    frame.setColors(background, captionColor);
    const QImage image = frame.grab().toImage();
    const QRgb dark = background.darker(160).rgb();
    const QRgb light = background.lighter(160).rgb();

    const int x = frame.width() - 20;
    int top = 0;
    while (top < image.height() && image.pixel(x, top) == background.rgb())
        ++top;
    QVERIFY(top < image.height() - 1);
    QCOMPARE(image.pixel(x, top), dark);
    QCOMPARE(image.pixel(x, top + 1), light);
    const int right = frame.width() - 2;
    QCOMPARE(image.pixel(right, frame.height() / 2), dark);
    QCOMPARE(image.pixel(right + 1, frame.height() / 2), light);

    bool captionShown = false;
    for (int cx = 10; cx < 40; ++cx) {
        QVERIFY2(image.pixel(cx, top) != dark, "the border runs through the caption");
        for (int cy = 0; cy <= top + 1; ++cy)
            captionShown = captionShown || image.pixel(cx, cy) == captionColor.rgb();
    }
    QVERIFY(captionShown);
}

QTEST_MAIN(TestFrameBox)
#include "tst_framebox.moc"
