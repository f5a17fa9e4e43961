// The pictures read in their known format: the same pixels as Qt's own loading
// by file name, without loading the image plugins the program does not need.

#include "form1.h"
#include "pictures.h"
#include "testenvironment.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <memory>

namespace {

// The image-format plugins (and libraries) mapped into this process.
QStringList loadedImagePlugins()
{
    // Linux lists the process's memory mappings here, one per line with the file's path at the
    // end. A plugin stays in the list once it has been loaded.
    QFile maps(QStringLiteral("/proc/self/maps"));
    // Without that list the single entry returned here makes the plugin check fail on its name,
    // and the failure message prints it as the explanation.
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(no /proc/self/maps)")};
    QStringList found;
    // Files under /proc report a size of zero, so the whole text is read at once and then split,
    // with no reliance on the size or on atEnd().
    for (const QByteArray &line : maps.readAll().split('\n')) {
        // An anonymous mapping has no slash: indexOf() gives -1, mid() then keeps the whole line,
        // and neither test below matches it.
        const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
        // One library is mapped in several segments, each on its own line, so a path already found
        // is skipped. Otherwise a single plugin would count several times.
        if ((path.contains(QLatin1String("/imageformats/")) || path.contains(QLatin1String("libQt6Svg")))
            && !found.contains(path))
            found << path;
    }
    return found;
}

QImage pixelsOf(const QIcon &icon, const QSize &size)
{
    // Comparing two images also compares their formats. Bringing both sides to ARGB32 leaves only
    // the pixels to differ.
    return icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testenv::setUpApplication(); }
    void cleanup() { testenv::restore(); }

    // First, while no other picture has been read in this process.
    void mainWindowLoadsOnlyTheIconPlugin();
    void iconsAsQtReadsThem_data();
    void iconsAsQtReadsThem();
    void picturesAsQtReadsThem_data();
    void picturesAsQtReadsThem();
    void menuBarArrowAsFusionDrawsIt_data();
    void menuBarArrowAsFusionDrawsIt();
};

// Plugins stay mapped, so this must remain the first test function: the later ones let Qt load GIF
// and JPEG pictures by name and would add their plugins to the count.
void TestPictures::mainWindowLoadsOnlyTheIconPlugin()
{
    testenv::setNow(QDateTime(QDate(2024, 3, 15), QTime(10, 0, 0)));
    auto form = std::make_unique<Form1>();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    const QStringList plugins = loadedImagePlugins();
    QVERIFY2(plugins.size() == 1 && plugins.front().endsWith(QLatin1String("/libqico.so")),
        qPrintable(plugins.join(QLatin1Char(' '))));
}

void TestPictures::iconsAsQtReadsThem_data()
{
    QTest::addColumn<QString>("path");
    for (const char *path : {":/form1/icon.ico", ":/form1/pusk.ico", ":/form1/spravka.ico",
             ":/form1/privet.ico", ":/frm2/icon.ico", ":/frm3/icon.ico"})
        QTest::newRow(path) << QString::fromLatin1(path);
}

void TestPictures::iconsAsQtReadsThem()
{
    QFETCH(QString, path);
    const QIcon ours = Pictures::icon(path);
    const QIcon qts(path);
    // An empty size list would let the loop below pass without comparing a single picture.
    QVERIFY(!qts.availableSizes().isEmpty());
    QCOMPARE(ours.availableSizes(), qts.availableSizes());
    for (const QSize &size : qts.availableSizes())
        QCOMPARE(pixelsOf(ours, size), pixelsOf(qts, size));
}

void TestPictures::picturesAsQtReadsThem_data()
{
    QTest::addColumn<QString>("path");
    for (const char *path : {":/frm2/background.gif", ":/frm2/flags/01.gif", ":/frm2/flags/04.jpg",
             ":/frm3/photo.jpg", ":/frm3/projects/01.jpg"})
        QTest::newRow(path) << QString::fromLatin1(path);
}

void TestPictures::picturesAsQtReadsThem()
{
    QFETCH(QString, path);
    const QImage qts(path);
    QVERIFY(!qts.isNull());
    // Going through a pixmap may change the image format, so the result is converted back to the
    // format Qt chose for the file before the two are compared.
    QCOMPARE(Pictures::pixmap(path).toImage().convertToFormat(qts.format()), qts);
}

void TestPictures::menuBarArrowAsFusionDrawsIt_data()
{
    QTest::addColumn<QStyle::StandardPixmap>("which");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    // As the menu bar asks: with the direction in the style option.
    QTest::newRow("horizontal") << QStyle::SP_ToolBarHorizontalExtensionButton << Qt::LeftToRight;
    QTest::newRow("horizontal, right to left")
        << QStyle::SP_ToolBarHorizontalExtensionButton << Qt::RightToLeft;
    QTest::newRow("vertical") << QStyle::SP_ToolBarVerticalExtensionButton << Qt::LeftToRight;
}

void TestPictures::menuBarArrowAsFusionDrawsIt()
{
    QFETCH(QStyle::StandardPixmap, which);
    QFETCH(Qt::LayoutDirection, direction);
    QStyleOption option;
    option.direction = direction;
    // A fresh Fusion style serves as the reference; the application's own style is asked the same
    // question with the same option. The caller owns a style made by the factory, hence the
    // unique_ptr.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const QIcon qts = fusion->standardIcon(which, &option);
    const QIcon ours = QApplication::style()->standardIcon(which, &option);
    for (const QSize size : {QSize(8, 8), QSize(16, 16), QSize(32, 32), QSize(10, 10)})
        QCOMPARE(pixelsOf(ours, size), pixelsOf(qts, size));
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
