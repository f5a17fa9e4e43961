// The about window: its photograph, introduction text and ten project pictures,
// the two buttons that show a picture at random, the layout, the marquee, and
// one state per window.

#include "appfonts.h"
#include "frm3.h"
#include "testenvironment.h"

#include "clock.h"
#include "mainwindowobject.h"
#include "marqueetimers.h"
#include "pushbuttoncheckbox.h"
#include "randomgenerator.h"
#include "resourcetext.h"
#include "shapewidget.h"
#include "twips.h"

#include <QApplication>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>
#include <optional>
#include <set>

using namespace Qt::StringLiterals;

namespace {

// The fixed starting moment for the clock, so the picks in these tests don't depend on the day or
// hour they are run.
const QDateTime someMorning(QDate(2024, 3, 15), QTime(10, 0, 0));

// Indexed by picture number, 1 to 10. Slot 0 holds an invalid QSize, because index 0 is what the
// window reports before the first pick.
const QSize projectSizes[11] = {{}, {345, 253}, {345, 259}, {345, 259}, {302, 214}, {345, 258}, {325, 230},
    {199, 266}, {199, 265}, {345, 200}, {365, 269}};

const QColor windowGreen(128, 255, 128);

// What the start-of-frame segment of a JPEG file says.
struct JpegFrame
{
    // Set only for marker 0xC2, the progressive Huffman frame.
    bool progressive = false;
    // Bits per sample, or -1 when the frame is neither baseline nor progressive.
    int precision = 0;
    int components = 0;
    QSize size;
};

// Walks the segments from the start of the file and returns the first frame header it meets.
// Yields nullopt if the file can't be opened, doesn't begin with the bytes FF D8, has no FF where
// a segment should start, or ends before a frame header.
std::optional<JpegFrame> readJpegFrame(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray data = file.readAll();
    // QByteArray holds char, which may be signed: without the cast 0xFF could read as -1, and both
    // the comparisons and the shifts below would go wrong.
    const auto byte = [&](qsizetype i) { return static_cast<quint8>(data.at(i)); };
    // The size test must come first, since at() may not be called past the end of the data.
    if (data.size() < 4 || byte(0) != 0xFF || byte(1) != 0xD8)
        return std::nullopt;
    qsizetype pos = 2;
    // The furthest byte read in the loop is pos + 9, the component count, so this one condition
    // covers each access in the body.
    while (pos + 9 < data.size()) {
        if (byte(pos) != 0xFF)
            return std::nullopt;
        const quint8 marker = byte(pos + 1);
        const int length = byte(pos + 2) << 8 | byte(pos + 3);
        // Markers C0 to CF are frame headers except three: C4 defines Huffman tables, C8 is
        // reserved and CC sets arithmetic coding conditions.
        const bool startOfFrame
            = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            JpegFrame frame;
            frame.progressive = marker == 0xC2;
            // The progressive flag alone would let the other frame types pass as baseline. With -1
            // here, the comparison with 8 in projectPictures() fails for them.
            if (marker != 0xC0 && marker != 0xC2)
                frame.precision = -1; // neither baseline nor progressive
            else
                frame.precision = byte(pos + 4);
            // JPEG stores the height before the width, each with its high byte first. A width of
            // 345 is the bytes 01 59: 1 << 8 | 89 = 345.
            frame.size = QSize(byte(pos + 7) << 8 | byte(pos + 8), byte(pos + 5) << 8 | byte(pos + 6));
            frame.components = byte(pos + 9);
            return frame;
        }
        // The length counts its own two bytes but not the two of the marker. A segment at 2 with
        // length 16 is followed by the next one at 2 + 2 + 16 = 20.
        pos += 2 + length;
    }
    return std::nullopt;
}

// A shown about window with short ways to reach its controls. Each test makes its own, so no pick
// carries over from one test to the next.
struct About
{
    About()
    {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    // Finds a child by type and object name together. The result is null if either doesn't match,
    // so a renamed control shows up as a null pointer.
    template <typename T> T *control(const char *name) const
    {
        return window.findChild<T *>(QString::fromUtf8(name));
    }
    QLabel *display() const { return control<QLabel>("imgRnd"); }
    PushButtonCheckBox *button(const char *name) const { return control<PushButtonCheckBox>(name); }
    void press(const char *name) const { QTest::mouseClick(button(name), Qt::LeftButton); }
    // Makes the window show the picture of the given number, counted from 1. The clock has to be
    // set before the press, because the pick is made from the clock's time at that moment.
    void show(int index, const char *name = "Check1") const
    {
        QVERIFY(testenv::setClockForPick(someMorning, Frm3::projectCount, index));
        press(name);
    }

    Frm3 window;
};

QString introText()
{
    return resourcetext::load(QStringLiteral(":/texts/about/intro.txt"));
}

} // namespace

class TestFrm3 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testenv::setUpApplication(); }
    // QTest calls this after each test function and each data row, failed ones too, so restoring
    // doesn't depend on a test reaching its end.
    void cleanup() { testenv::restore(); }

    void projectPictures_data();
    void projectPictures();
    void photograph();
    void icon();
    void introductionText();
    void newWindow();
    void pressShowsOnePicture_data();
    void pressShowsOnePicture();
    void smallerPictureUncoversBackground();
    void picturesStayClearOfEverything();
    void manyPressesCoverAllPictures();
    void pickReseedsEveryTime();
    void windowLooks();
    void itemPlaces_data();
    void itemPlaces();
    void focusOrder();
    void marqueeAtLoad();
    void windowsAreIndependent();
    void closingKeepsLastCaption();
};

void TestFrm3::projectPictures_data()
{
    QTest::addColumn<int>("index");
    for (int i = 1; i <= 10; ++i)
        QTest::addRow("picture %d", i) << i;
}

// Checks each picture twice: decoded through Qt, and by its raw header, because a decoded QImage
// no longer tells whether the file was baseline or progressive.
void TestFrm3::projectPictures()
{
    QFETCH(int, index);
    const QString path = Frm3::projectPicturePath(index);
    // The number is padded to two digits: 3 gives 03.jpg and 10 gives 10.jpg.
    QCOMPARE(path, QStringLiteral(":/frm3/projects/%1.jpg").arg(index, 2, 10, QLatin1Char('0')));
    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    const QImage picture = reader.read();
    QVERIFY2(!picture.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(picture.size(), projectSizes[index]);

    const std::optional<JpegFrame> frame = readJpegFrame(path);
    QVERIFY(frame);
    QVERIFY(!frame->progressive);
    QCOMPARE(frame->precision, 8);
    QCOMPARE(frame->components, 3);
    QCOMPARE(frame->size, projectSizes[index]);
}

// Unlike the project pictures, the photograph is a progressive JPEG. Loading it as a QImage as
// well shows that Qt decodes that kind here.
void TestFrm3::photograph()
{
    const std::optional<JpegFrame> frame = readJpegFrame(QStringLiteral(":/frm3/photo.jpg"));
    QVERIFY(frame);
    QVERIFY(frame->progressive);
    QCOMPARE(frame->size, QSize(340, 255));
    const QImage photo(QStringLiteral(":/frm3/photo.jpg"));
    QCOMPARE(photo.size(), QSize(340, 255));
}

void TestFrm3::icon()
{
    QImageReader reader(QStringLiteral(":/frm3/icon.ico"));
    QCOMPARE(reader.imageCount(), 20);
    // A multiset, since the same side length occurs at several colour depths and each occurrence
    // has to be counted.
    std::multiset<int> sides;
    for (int i = 0; i < reader.imageCount(); ++i) {
        QVERIFY(reader.jumpToImage(i));
        const QImage image = reader.read();
        QVERIFY(!image.isNull());
        QCOMPARE(image.width(), image.height());
        sides.insert(image.width());
    }
    // 16, 24, 32, 48 at 4 and 8 bits, 16, 32, 48 at 1 bit, nine sizes at 32 bits.
    QCOMPARE(sides.count(16), std::size_t(4));
    // One fewer than its neighbours, as there is no 1-bit image of this size.
    QCOMPARE(sides.count(24), std::size_t(3));
    QCOMPARE(sides.count(32), std::size_t(4));
    QCOMPARE(sides.count(48), std::size_t(4));
    // These five with the 4 + 3 + 4 + 4 above make 20, the whole image count, so the icon can hold
    // no other size.
    for (int side : {64, 72, 80, 96, 128})
        QCOMPARE(sides.count(side), std::size_t(1));
}

void TestFrm3::introductionText()
{
    const QString text = introText();
    QCOMPARE(text.size(), 397);
    QVERIFY(!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')));
    QVERIFY(text.endsWith(QLatin1Char(' ')));
    QVERIFY(!text.endsWith(QStringLiteral("  ")));
    QVERIFY(!text.startsWith(QLatin1Char(' ')));
    // Empty parts are skipped so that long runs of blanks don't count as words. 47 words have 46
    // gaps between them: 30 longer runs and 16 single blanks.
    QCOMPARE(text.split(QLatin1Char(' '), Qt::SkipEmptyParts).size(), 47);

    // Runs of blanks between words: single ones, and 30 runs of 2 to 10.
    QList<int> runs;
    const QRegularExpression blanks(QStringLiteral(" {2,}"));
    for (const QRegularExpressionMatch &m : blanks.globalMatch(text.chopped(1)))
        runs << static_cast<int>(m.capturedLength());
    // This must stay ahead of the next two checks: on an empty list max_element and min_element
    // return end(), which may not be dereferenced.
    QCOMPARE(runs.size(), 30);
    QCOMPARE(*std::max_element(runs.begin(), runs.end()), 10);
    QVERIFY(*std::min_element(runs.begin(), runs.end()) >= 2);
    // The longest follows the opening greeting: it is the first of the runs.
    QCOMPARE(runs.first(), 10);
    QCOMPARE(runs.count(10), 1);
    QVERIFY(!text.contains(QLatin1Char('\t')));
    // The tool is described in general words: the Russian text holds no Latin name.
    QVERIFY(!text.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))));
}

void TestFrm3::newWindow()
{
    About about;
    QVERIFY(about.display()->pixmap().isNull());
    QCOMPARE(about.window.pickedIndex(), 0);
    QCOMPARE(about.display()->pos(), QPoint(432, 16));
    // Nothing shows in the display area: the window's own green.
    const QImage shot = about.window.grab().toImage();
    // All three points lie where a picture could be: the largest, 365 by 269 at (432, 16), reaches
    // to (796, 284).
    for (const QPoint &p : {QPoint(440, 20), QPoint(600, 150), QPoint(790, 280)})
        QCOMPARE(shot.pixelColor(p), windowGreen);

    QCOMPARE(about.control<QLabel>("Label1")->text(), introText());
    const QLabel *photo = about.control<QLabel>("Picture1");
    QCOMPARE(photo->pixmap().size(), QSize(340, 255));
    // The 340 by 255 photograph plus a frame of 2 pixels on each side: 340 + 4 = 344 and 255 + 4 =
    // 259.
    QCOMPARE(photo->geometry(), QRect(24, 24, 344, 259));
    QCOMPARE(photo->frameWidth(), 2);
    QCOMPARE(photo->frameShadow(), QFrame::Sunken);
    for (const char *name : {"Check1", "Check2"}) {
        QCOMPARE(about.button(name)->text(), QStringLiteral("Мои проекты"));
        QVERIFY(!about.button(name)->isChecked());
    }
}

void TestFrm3::pressShowsOnePicture_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("Check1") << QStringLiteral("Check1");
    QTest::newRow("Check2") << QStringLiteral("Check2");
}

void TestFrm3::pressShowsOnePicture()
{
    QFETCH(QString, name);
    About about;
    // Looked up directly because the name comes from the data row as a QString, while button()
    // takes a C string.
    auto *button = about.window.findChild<PushButtonCheckBox *>(name);
    QSignalSpy actions(button, &PushButtonCheckBox::triggered);
    // The sizes go from 302x214 up to 365x269 and then to the narrow 199x266, so the display has
    // to both grow and shrink with its picture.
    for (int index : {4, 10, 7}) {
        QVERIFY(testenv::setClockForPick(someMorning, Frm3::projectCount, index));
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(about.window.pickedIndex(), index);
        QCOMPARE(about.display()->geometry(), QRect(QPoint(432, 16), projectSizes[index]));
        // Images of different formats never compare equal, and the trip through a pixmap may
        // change the format, so both sides are brought to the same one.
        const QImage shown = about.display()->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown, QImage(Frm3::projectPicturePath(index)).convertToFormat(QImage::Format_RGB32));
        QVERIFY(!about.button("Check1")->isChecked() && !about.button("Check1")->isDown());
        QVERIFY(!about.button("Check2")->isChecked() && !about.button("Check2")->isDown());
    }
    QCOMPARE(actions.size(), 3);
}

void TestFrm3::smallerPictureUncoversBackground()
{
    About about;
    about.show(10);
    QCOMPARE(about.display()->size(), QSize(365, 269));
    about.show(9, "Check2");
    QCOMPARE(about.display()->size(), QSize(345, 200));
    QCOMPARE(about.display()->pos(), QPoint(432, 16));

    const QImage shot = about.window.grab().toImage();
    // Along the right and the bottom, where picture 10 was, the window's green.
    QCOMPARE(shot.pixelColor(432 + 355, 16 + 100), windowGreen);
    // Picture 9 ends at x 776 and y 215, picture 10 at x 796 and y 284. This point, (532, 246),
    // lies below the smaller one; the next, (792, 281), lies in the corner beyond both its edges.
    QCOMPARE(shot.pixelColor(432 + 100, 16 + 230), windowGreen);
    QCOMPARE(shot.pixelColor(432 + 360, 16 + 265), windowGreen);
}

void TestFrm3::picturesStayClearOfEverything()
{
    About about;
    const QRect client = about.window.rect();
    const QList<QRect> others
        = {about.control<QWidget>("Shape2")->geometry(), about.control<QWidget>("Check1")->geometry(),
            about.control<QWidget>("Check2")->geometry(), about.control<QWidget>("Picture1")->geometry()};
    // Picture 10 is both the widest and the tallest, so it is the tightest case: it ends at y 284,
    // and the panel begins at 4920 twips, which is 328 pixels.
    for (int index = 1; index <= 10; ++index) {
        about.show(index);
        const QRect shown = about.display()->geometry();
        QCOMPARE(shown.size(), projectSizes[index]);
        QVERIFY(client.contains(shown));
        for (const QRect &other : others)
            QVERIFY(!shown.intersects(other));
    }
}

void TestFrm3::manyPressesCoverAllPictures()
{
    About about;
    Clock::setFixed(someMorning);
    std::set<int> seen;
    // Ends as soon as all ten have appeared. The limit of 1000 turns a picture that never comes up
    // into a failed count below instead of an endless loop.
    for (int press = 0; press < 1000 && seen.size() < 10; ++press) {
        about.press(press % 2 == 0 ? "Check1" : "Check2");
        const int index = about.window.pickedIndex();
        // Checked before the index is used to read projectSizes.
        QVERIFY(index >= 1 && index <= 10);
        QCOMPARE(about.display()->size(), projectSizes[index]);
        seen.insert(index);
        // Uneven steps of 1000 to 1318 ms give each press a new time without one steady interval
        // between them.
        Clock::advance(1000 + 53 * (press % 7));
    }
    QCOMPARE(seen.size(), std::size_t(10));
}

// The clock stands still between the two presses, so the second button must repeat the first one's
// pick. A generator that carried its state on from press to press would usually give another
// number.
void TestFrm3::pickReseedsEveryTime()
{
    About about;
    Clock::setFixed(someMorning);
    about.press("Check1");
    const int first = about.window.pickedIndex();
    about.press("Check2");
    QCOMPARE(about.window.pickedIndex(), first);
}

void TestFrm3::windowLooks()
{
    About about;
    Frm3 &w = about.window;
    QCOMPARE(w.objectName(), QStringLiteral("frm3"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Об авторе."));
    QCOMPARE(w.size(), QSize(832, 509));
    QCOMPARE(w.minimumSize(), w.maximumSize());
    QVERIFY(!w.windowIcon().isNull());
    QCOMPARE(w.palette().color(QPalette::Window), windowGreen);
    // Placed centred on the screen (the platform may shift a window that is
    // larger than its screen once shown).
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // A second window that is never shown, so its geometry is still the one set by the
    // constructor. The margin of 1 pixel allows for the rounding in QRect::center().
    const Frm3 unshown;
    QVERIFY(qAbs(unshown.geometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(unshown.geometry().center().y() - screen.center().y()) <= 1);

    const QLabel *text = about.control<QLabel>("Label1");
    QVERIFY(!text->autoFillBackground());
    QVERIFY(text->wordWrap());
    QCOMPARE(text->textFormat(), Qt::PlainText);
    QCOMPARE(text->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    QCOMPARE(text->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(text->font().families(), AppFonts::font(QStringLiteral("MS Sans Serif")).families());
    QCOMPARE(text->font().pointSizeF(), 8.25);
    QVERIFY(text->font().bold());

    const auto *panel = about.control<ShapeWidget>("Shape2");
    QCOMPARE(panel->kind(), ShapeWidget::Kind::RoundedRectangle);
    QCOMPARE(panel->fill(), QColor(0, 255, 0));
    QCOMPARE(panel->borderWidth(), 1);
    // Siblings are painted in the order of children(), so a lower index means further back.
    for (const char *name : {"Check1", "Check2"}) {
        const PushButtonCheckBox *button = about.button(name);
        QCOMPARE(button->background(), QColor(0, 255, 0));
        QVERIFY(!button->font().bold());
        // The panel lies behind the buttons.
        QVERIFY(w.children().indexOf(const_cast<ShapeWidget *>(panel))
            < w.children().indexOf(const_cast<PushButtonCheckBox *>(button)));
    }
    // The text is wrapped inside its label and its blue shows on the green.
    const QImage shot = w.grab().toImage();
    // Looks for one pixel of nearly pure text colour. The background (128, 255, 128) fails both
    // limits, and so does an even blend of the two colours at the edge of a letter, about (64,
    // 127, 191).
    bool blue = false;
    const QRect area = text->geometry();
    for (int y = area.top(); y <= area.bottom() && !blue; ++y)
        for (int x = area.left(); x <= area.right() && !blue; ++x)
            blue = shot.pixelColor(x, y).blue() > 200 && shot.pixelColor(x, y).green() < 100;
    QVERIFY(blue);
    // The wrapped text must also fit the label's height, or its last lines would be cut off.
    QVERIFY(text->heightForWidth(area.width()) <= area.height());
}

void TestFrm3::itemPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twipsRect");
    // The name serves both as the row's title and as the object name to look up. The QRect only
    // carries four numbers in twips.
    const auto row = [](const char *name, int left, int top, int width, int height) {
        QTest::newRow(name) << QString::fromUtf8(name) << QRect(left, top, width, height);
    };
    row("Picture1", 360, 360, 5160, 3885);
    row("Label1", 120, 5400, 5295, 1695);
    row("Shape2", 8040, 4920, 2655, 1935);
    row("Check1", 8160, 5040, 2415, 735);
    row("Check2", 8160, 6000, 2415, 735);
}

// Compares in twips by converting the pixels back. At 15 twips to the pixel, the photograph's 24,
// 24, 344, 259 become 360, 360, 5160, 3885. Each number in the table is a multiple of 15, so
// nothing is lost in rounding.
void TestFrm3::itemPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, twipsRect);
    Frm3 window;
    auto *item = window.findChild<QWidget *>(name);
    QVERIFY(item);
    const QRect r = item->geometry();
    QCOMPARE(QRect(twips::fromPixels(r.left()), twips::fromPixels(r.top()), twips::fromPixels(r.width()),
                 twips::fromPixels(r.height())),
        twipsRect);
}

void TestFrm3::focusOrder()
{
    About about;
    QWidget *photo = about.control<QWidget>("Picture1");
    // Retried, because the window system may activate the window, and so give the focus, some time
    // after it is exposed.
    QTRY_COMPARE(QApplication::focusWidget(), photo);
    QStringList order;
    QWidget *w = photo;
    // The focus chain is a ring that also holds widgets which take no focus; the inner loop steps
    // over those. After three stops w must be back at the photograph, which shows there is no
    // fourth.
    for (int i = 0; i < 3; ++i) {
        order << w->objectName();
        w = w->nextInFocusChain();
        while (w->focusPolicy() == Qt::NoFocus)
            w = w->nextInFocusChain();
    }
    QCOMPARE(order, QStringList({u"Picture1"_s, u"Check1"_s, u"Check2"_s}));
    QCOMPARE(w, photo);
    QCOMPARE(about.control<QWidget>("Label1")->focusPolicy(), Qt::NoFocus);
}

// No event loop runs between the constructor and these checks, so Timer1 is already started but
// hasn't ticked, and both counters are still 0.
void TestFrm3::marqueeAtLoad()
{
    Frm3 window;
    const TitleMarquee &marquee = window.marqueeTimers().marquee();
    QCOMPARE(marquee.text(), QStringLiteral("Zorvek - Тремалон"));
    QCOMPARE(marquee.length(), 17);
    QCOMPARE(marquee.typingCounter(), 0);
    QCOMPARE(marquee.blinkCounter(), 0);
    auto *timer1 = window.findChild<QTimer *>(QStringLiteral("Timer1"));
    auto *timer2 = window.findChild<QTimer *>(QStringLiteral("Timer2"));
    QVERIFY(timer1 && timer1->isActive());
    QCOMPARE(timer1->interval(), 80);
    QVERIFY(timer2 && !timer2->isActive());
    QCOMPARE(timer2->interval(), 100);
}

// Both windows are read only after both presses, so a pick or picture shared between them would
// show up in the first.
void TestFrm3::windowsAreIndependent()
{
    About first;
    About second;
    first.show(3);
    second.show(8);
    QCOMPARE(first.window.pickedIndex(), 3);
    QCOMPARE(second.window.pickedIndex(), 8);
    QCOMPARE(first.display()->size(), projectSizes[3]);
    QCOMPARE(second.display()->size(), projectSizes[8]);
}

void TestFrm3::closingKeepsLastCaption()
{
    auto main = std::make_unique<QWidget>();
    main->setWindowTitle(QStringLiteral("Тремалон"));
    MainWindowObject::set(main.get());
    // Created after the title is set, so the list holds only the changes made by the marquee.
    QSignalSpy captions(main.get(), &QWidget::windowTitleChanged);

    auto *window = new Frm3;
    // The window lives on the heap because closing it deletes it.
    window->setAttribute(Qt::WA_DeleteOnClose);
    // A QPointer turns null when the timer is destroyed along with its window, which is how the
    // test learns that the window is gone.
    QPointer<QTimer> timer1 = window->findChild<QTimer *>(QStringLiteral("Timer1"));
    window->show();
    // The first tick writes an empty caption and each later one adds a letter: "", "Z", "Zo",
    // "Zor", "Zorv". So the entry at index 4 has four letters.
    QTRY_VERIFY_WITH_TIMEOUT(captions.size() >= 5, 10000);
    QCOMPARE(captions.at(4).at(0).toString(), QStringLiteral("Zorv"));

    window->close();
    // Deletion on close is deferred to the event loop, so it has to be waited for.
    QTRY_VERIFY_WITH_TIMEOUT(timer1.isNull(), 10000);
    const QString last = main->windowTitle();
    // More ticks may have passed since the fifth, so any beginning of the text will do.
    QVERIFY(QStringLiteral("Zorvek - Тремалон").startsWith(last));
    // Longer than three periods of Timer1 (80 ms) or two of Timer2 (100 ms), so a timer still
    // running would have changed the caption by now.
    QTest::qWait(300);
    QCOMPARE(main->windowTitle(), last);
    // Unregistered while the widget still exists, as main is destroyed at the end of this
    // function.
    MainWindowObject::set(nullptr);
}

QTEST_MAIN(TestFrm3)
#include "tst_frm3.moc"
