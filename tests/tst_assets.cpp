// The pictures built into the program: each decodes at its own size and in its own format,
// the JPEG files are baseline or progressive and in colour, the icon files hold the images
// the windows ask for, and a few flags show their colours where a rendering fault would show.

#include <QColor>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QtTest>
#include <map>
#include <optional>

namespace {

// A resource that cannot be opened gives an empty array. The parsers below turn that into no frame
// or no entries, so the caller's first check fails.
QByteArray readResource(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Goes through uchar because plain char may be signed, which would make the byte 0xff come out as
// -1. That value is kept for a position past the end; `at` must not be negative.
int u8(const QByteArray &bytes, qsizetype at)
{
    return at < bytes.size() ? uchar(bytes.at(at)) : -1;
}

// JPEG stores its numbers high byte first: the bytes ff d8 give 0xffd8. The icon format is the
// other way round, hence the separate little-endian readers.
int u16be(const QByteArray &bytes, qsizetype at)
{
    return u8(bytes, at) << 8 | u8(bytes, at + 1);
}

quint32 u16le(const QByteArray &bytes, qsizetype at)
{
    return quint32(u8(bytes, at)) | quint32(u8(bytes, at + 1)) << 8;
}

// Built from two 16-bit halves, low half first: the bytes 28 00 00 00 give 40.
quint32 u32le(const QByteArray &bytes, qsizetype at)
{
    return u16le(bytes, at) | u16le(bytes, at + 2) << 16;
}

// The first start-of-frame segment of a JPEG file, found by walking its segments.
struct JpegFrame
{
    int marker = 0; // 0xc0 baseline, 0xc2 progressive
    int precision = 0;
    int components = 0;
};

// Returns the first frame header without decoding the picture. Data without the opening ffd8, a
// segment that does not begin with 0xff, or an end reached before a frame all give nullopt.
std::optional<JpegFrame> firstFrame(const QByteArray &bytes)
{
    if (u16be(bytes, 0) != 0xffd8)
        return std::nullopt;
    qsizetype at = 2;
    // Four bytes cover a marker and its length, so both reads of the loop stay inside the data.
    while (at + 4 <= bytes.size()) {
        if (u8(bytes, at) != 0xff)
            return std::nullopt;
        const int marker = u8(bytes, at + 1);
        // The range c0 to cf holds the start-of-frame markers, except c4 (Huffman tables), c8
        // (reserved) and cc (arithmetic coding conditions), which must be stepped over like other
        // segments. After marker and length come precision at 4, height at 5, width at 7 and the
        // component count at 9.
        if (marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc)
            return JpegFrame{marker, u8(bytes, at + 4), u8(bytes, at + 9)};
        // The stored length counts its own two bytes but not the marker's two. A first segment at
        // 2 with length 16 thus leads to 2 + 2 + 16 = 20.
        at += 2 + u16be(bytes, at + 2);
    }
    return std::nullopt;
}

// One 16-byte record of an icon file's directory. The field order matters, as iconEntries fills
// the struct by position, while the file itself keeps colour count and planes ahead of the bit
// depth.
struct IconEntry
{
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    int colourCount = 0;
    int planes = 0;
    quint32 size = 0;
    quint32 offset = 0;
};

// Reads the directory only, not the images. A wrong header (reserved word 0 and type 1 are
// expected) or a directory cut short gives an empty list rather than a partial one, so the count
// check in icons() catches it.
QList<IconEntry> iconEntries(const QByteArray &bytes)
{
    QList<IconEntry> entries;
    if (bytes.size() < 6 || u16le(bytes, 0) != 0 || u16le(bytes, 2) != 1)
        return entries;
    const int count = int(u16le(bytes, 4));
    for (int i = 0; i < count; ++i) {
        // Records follow the 6-byte header directly: the first lies at 6, the second at 22.
        const qsizetype at = 6 + 16 * i;
        if (at + 16 > bytes.size())
            return {};
        // Width and height take one byte each, so the format writes 256 as 0. A stored 96 is kept
        // as it is.
        entries.append({u8(bytes, at) ? u8(bytes, at) : 256, u8(bytes, at + 1) ? u8(bytes, at + 1) : 256,
            int(u16le(bytes, at + 6)), u8(bytes, at + 2), int(u16le(bytes, at + 4)), u32le(bytes, at + 8),
            u32le(bytes, at + 12)});
    }
    return entries;
}

// Icon images as size and bits per pixel, in file order.
using IconImages = QList<QPair<int, int>>;

// The index is padded to two digits: 7 with "jpg" gives ":/frm2/flags/07.jpg".
QString flagPath(int index, const char *extension)
{
    return QStringLiteral(":/frm2/flags/%1.%2")
        .arg(index, 2, 10, QLatin1Char('0'))
        .arg(QLatin1String(extension));
}

// The flags of the quiz: index, size, GIF or JPEG.
struct FlagPicture
{
    int index;
    QSize size;
    bool gif;
};

// The single source of flag sizes and formats for both pictures_data() and jpegCoding_data().
// Flags are 100 by 80 JPEG files unless listed otherwise; 1, 2, 3 and 32 are GIF, while 13 and 30
// differ in size only.
QList<FlagPicture> flagPictures()
{
    QList<FlagPicture> flags;
    for (int index = 1; index <= 32; ++index) {
        QSize size(100, 80);
        const std::map<int, QSize> special{
            {1, {90, 36}}, {2, {80, 54}}, {3, {80, 53}}, {13, {126, 63}}, {30, {126, 84}}, {32, {80, 48}}};
        if (const auto it = special.find(index); it != special.end())
            size = it->second;
        flags.append({index, size, index <= 3 || index == 32});
    }
    return flags;
}

const QList<std::pair<int, QSize>> projectSizes{
    {1, {345, 253}},
    {2, {345, 259}},
    {3, {345, 259}},
    {4, {302, 214}},
    {5, {345, 258}},
    {6, {325, 230}},
    {7, {199, 266}},
    {8, {199, 265}},
    {9, {345, 200}},
    {10, {365, 269}},
};

QString projectPath(int index)
{
    return QStringLiteral(":/frm3/projects/%1.jpg").arg(index, 2, 10, QLatin1Char('0'));
}

// Compares channel by channel and ignores alpha. An expected red of 220 accepts 172 and above, and
// an expected 0 accepts up to 48.
bool near(QColor actual, QColor expected)
{
    constexpr int tolerance = 48; // JPEG blurs colours a little near edges
    return std::abs(actual.red() - expected.red()) <= tolerance
        && std::abs(actual.green() - expected.green()) <= tolerance
        && std::abs(actual.blue() - expected.blue()) <= tolerance;
}

} // namespace

// Qt Test calls each _data slot first and then runs the slot of the same name once per row, so a
// failure names the picture concerned. The column names must match the names in QFETCH.
class TestAssets : public QObject
{
    Q_OBJECT

private slots:
    void pictures_data();
    void pictures();
    void jpegCoding_data();
    void jpegCoding();
    void icons_data();
    void icons();
    void flagColours_data();
    void flagColours();
};

void TestAssets::pictures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");
    for (const FlagPicture &flag : flagPictures())
        QTest::addRow("flag %d", flag.index) << flagPath(flag.index, flag.gif ? "gif" : "jpg")
                                             << QByteArray(flag.gif ? "gif" : "jpeg") << flag.size;
    QTest::newRow("quiz background") << ":/frm2/background.gif" << QByteArray("gif") << QSize(300, 321);
    QTest::newRow("photograph") << ":/frm3/photo.jpg" << QByteArray("jpeg") << QSize(340, 255);
    for (const auto &[index, size] : projectSizes)
        QTest::addRow("project %d", index) << projectPath(index) << QByteArray("jpeg") << size;
}

void TestAssets::pictures()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);

    QImageReader reader(path);
    QCOMPARE(reader.format(), format);
    // This is the size announced before decoding; the check after read() shows that the decoded
    // picture really has it.
    QCOMPARE(reader.size(), size);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), size);

    // A drawing that failed to render comes out as one flat colour.
    const QRgb first = image.pixel(0, 0);
    bool varied = false;
    // Every third pixel in each direction is enough: at most 34 * 27 = 918 samples for a 100 by 80
    // flag. The search stops at the first sample that differs from the corner by more than the
    // tolerance of near().
    for (int y = 0; y < image.height() && !varied; y += 3)
        for (int x = 0; x < image.width() && !varied; x += 3)
            varied = !near(image.pixel(x, y), first);
    QVERIFY(varied);
}

void TestAssets::jpegCoding_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("progressive");
    QTest::newRow("photograph") << ":/frm3/photo.jpg" << true;
    for (const auto &[index, size] : projectSizes)
        QTest::addRow("project %d", index) << projectPath(index) << false;
    for (const FlagPicture &flag : flagPictures())
        if (!flag.gif)
            QTest::addRow("flag %d", flag.index) << flagPath(flag.index, "jpg") << false;
}

void TestAssets::jpegCoding()
{
    QFETCH(QString, path);
    QFETCH(bool, progressive);

    const std::optional<JpegFrame> frame = firstFrame(readResource(path));
    // Must come before the frame is dereferenced; QVERIFY leaves the function when it fails.
    QVERIFY(frame);
    QCOMPARE(frame->marker, progressive ? 0xc2 : 0xc0);
    QCOMPARE(frame->precision, 8);
    QCOMPARE(frame->components, 3); // colour, not grey
}

void TestAssets::icons_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<IconImages>("images");
    using Images = IconImages;
    QTest::newRow("main window") << ":/form1/icon.ico" << Images{{32, 4}, {16, 4}};
    QTest::newRow("О проекте") << ":/form1/privet.ico" << Images{{32, 32}, {16, 32}};
    QTest::newRow("Cправка") << ":/form1/spravka.ico" << Images{{32, 32}, {16, 32}};
    QTest::newRow("date ahead") << ":/form1/pusk.ico" << Images{{32, 32}, {16, 32}};
    QTest::newRow("flag quiz") << ":/frm2/icon.ico"
                               << Images{{16, 32}, {24, 32}, {32, 32}, {48, 32}, {64, 32}, {72, 32}, {96, 32},
                                      {128, 32}, {24, 8}};
    QTest::newRow("about window") << ":/frm3/icon.ico"
                                  << Images{{16, 4}, {24, 4}, {32, 4}, {48, 4}, {16, 8}, {24, 8}, {32, 8},
                                         {48, 8}, {16, 1}, {32, 1}, {48, 1}, {16, 32}, {24, 32}, {32, 32},
                                         {48, 32}, {64, 32}, {72, 32}, {80, 32}, {96, 32}, {128, 32}};
}

void TestAssets::icons()
{
    QFETCH(QString, path);
    // The alias is needed here: the comma inside QList<QPair<int, int>> would split the macro's
    // arguments.
    QFETCH(IconImages, images);

    const QByteArray bytes = readResource(path);
    const QList<IconEntry> entries = iconEntries(bytes);
    // Both counts are checked before the loop, which indexes entries and images with the same i.
    // The order in the table must therefore be the order in the file.
    QCOMPARE(entries.size(), images.size());
    QImageReader reader(path);
    QCOMPARE(reader.imageCount(), int(images.size()));

    for (int i = 0; i < images.size(); ++i) {
        const auto [size, bits] = images.at(i);
        const IconEntry &entry = entries.at(i);
        const QString where = QStringLiteral("image %1").arg(i);
        QVERIFY2(entry.width == size && entry.height == size, qPrintable(where));
        QVERIFY2(entry.bitsPerPixel == bits, qPrintable(where));
        // The count is 2 for 1 bit and 16 for 4 bits. From 8 bits on it is 0, since 256 does not
        // fit in the byte.
        QVERIFY2(entry.colourCount == (bits < 8 ? 1 << bits : 0), qPrintable(where));
        QVERIFY2(entry.planes == 1, qPrintable(where));
        // Widened to 64 bits first, so that a huge offset plus size cannot wrap round and pass.
        QVERIFY2(qint64(entry.offset) + entry.size <= bytes.size(), qPrintable(where));
        // The bitmap behind the entry agrees with it: a header of 40 bytes, the colour
        // bitmap and mask stacked to twice the height, the same bit depth.
        QVERIFY2(u32le(bytes, entry.offset) == 40, qPrintable(where));
        // The height field of a 32-pixel image reads 64.
        QVERIFY2(u32le(bytes, entry.offset + 8) == quint32(2 * size), qPrintable(where));
        QVERIFY2(int(u16le(bytes, entry.offset + 14)) == bits, qPrintable(where));

        QVERIFY2(reader.jumpToImage(i), qPrintable(where));
        // An image that fails to decode stays null through the conversion and is caught by the
        // size check below.
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(image.size() == QSize(size, size), qPrintable(where));
        // Every picture is a shape on a clear ground: corner see-through, middle solid.
        QVERIFY2(qAlpha(image.pixel(0, 0)) == 0, qPrintable(where));
        QVERIFY2(qAlpha(image.pixel(size / 2, size / 2)) == 255, qPrintable(where));
    }
}

// Points are pixels in the picture's own size. Those for Russia lie near the middle of each band
// of the 80-pixel height, away from edges where JPEG mixes colours.
void TestAssets::flagColours_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QColor>("colour");
    const QColor white(255, 255, 255);
    const QColor red(220, 0, 0);

    // Russia: white, blue and red bands from the top.
    QTest::newRow("Russia top") << flagPath(7, "jpg") << QPoint(50, 13) << white;
    QTest::newRow("Russia middle") << flagPath(7, "jpg") << QPoint(50, 40) << QColor(0, 0, 140);
    QTest::newRow("Russia bottom") << flagPath(7, "jpg") << QPoint(50, 67) << QColor(255, 0, 0);
    // Japan: the red disc sits in the middle, white all round it.
    QTest::newRow("Japan centre") << flagPath(29, "jpg") << QPoint(50, 40) << red;
    // The four disc points lie 18 pixels from the centre in each direction, so a disc squeezed one
    // way loses two of them. The field points, 38 pixels out, fail if it spreads sideways.
    QTest::newRow("Japan disc left") << flagPath(29, "jpg") << QPoint(32, 40) << red;
    QTest::newRow("Japan disc right") << flagPath(29, "jpg") << QPoint(68, 40) << red;
    QTest::newRow("Japan disc top") << flagPath(29, "jpg") << QPoint(50, 22) << red;
    QTest::newRow("Japan disc bottom") << flagPath(29, "jpg") << QPoint(50, 58) << red;
    QTest::newRow("Japan field left") << flagPath(29, "jpg") << QPoint(12, 40) << white;
    QTest::newRow("Japan field right") << flagPath(29, "jpg") << QPoint(88, 40) << white;
    // Germany, through the GIF colour table: black, red, gold.
    QTest::newRow("Germany top") << flagPath(32, "gif") << QPoint(40, 8) << QColor(0, 0, 0);
    QTest::newRow("Germany middle") << flagPath(32, "gif") << QPoint(40, 24) << QColor(255, 0, 0);
    QTest::newRow("Germany bottom") << flagPath(32, "gif") << QPoint(40, 40) << QColor(255, 206, 0);
    // Greece in its long picture: the canton stays square, so the stripes start at x 20.
    QTest::newRow("Greece cross") << flagPath(1, "gif") << QPoint(10, 10) << white;
    QTest::newRow("Greece canton") << flagPath(1, "gif") << QPoint(4, 4) << QColor(0, 97, 243);
    // With the 36-pixel height in nine stripes of 4, y 6 falls in the second, a white one. A
    // canton stretched along with the picture would reach past x 24 and show blue here.
    QTest::newRow("Greece white stripe past the canton") << flagPath(1, "gif") << QPoint(24, 6) << white;
}

void TestAssets::flagColours()
{
    QFETCH(QString, path);
    QFETCH(QPoint, point);
    QFETCH(QColor, colour);

    const QImage flag(path);
    QVERIFY(!flag.isNull());
    const QColor actual = flag.pixelColor(point);
    // The message gives the colour actually found, so a failed row can be judged without opening
    // the picture.
    QVERIFY2(near(actual, colour),
        qPrintable(QStringLiteral("%1 at (%2, %3) is %4")
                       .arg(path)
                       .arg(point.x())
                       .arg(point.y())
                       .arg(actual.name())));
}

// No window system is needed: QImage and QImageReader work without a GUI application object,
// whereas a test using QPixmap would need QTEST_MAIN.
QTEST_GUILESS_MAIN(TestAssets)
#include "tst_assets.moc"
