// assetrender: renders every picture of the program from its drawing, at the sizes and
// in the formats the manifest lists. Run by the build; with --preview it also writes
// PNG copies and contact sheets of what it wrote, read back from the written files.

#include "contactsheet.h"
#include "gifwriter.h"
#include "icowriter.h"
#include "manifest.h"
#include "rasteriser.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <cstdio>

namespace {

constexpr int jpegQuality = 92;
// 96 dots per inch divided by 0.0254 metres per inch is 3779.5, rounded up.
constexpr int dotsPerMetre96Dpi = 3780;

// Neither output that uses this keeps transparency, so partly covered edge pixels are blended with
// white here. The painter must end before the resolution is set, while nothing is painting on the
// image.
QImage onWhite(const QImage &image)
{
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    painter.end();
    flat.setDotsPerMeterX(dotsPerMetre96Dpi);
    flat.setDotsPerMeterY(dotsPerMetre96Dpi);
    return flat;
}

bool writeJpeg(const QImage &image, const QString &path, bool progressive, QString *error)
{
    // Naming the format keeps Qt from deriving it from the file name.
    QImageWriter writer(path, "jpeg");
    writer.setQuality(jpegQuality);
    writer.setProgressiveScanWrite(progressive);
    if (!writer.write(onWhite(image))) {
        *error = QStringLiteral("%1: %2").arg(path, writer.errorString());
        return false;
    }
    return true;
}

// Produces one output file from its manifest entry and returns false with *error set at the first
// failure. An icon is written only after all its images are rendered and accepted, so a bad image
// leaves no partial icon.
bool renderEntry(
    const PictureEntry &entry, const Rasteriser &rasteriser, const QString &outDir, QString *error)
{
    const QString path = QDir(outDir).filePath(entry.output);
    // The output name may contain folders of its own. mkpath() also succeeds when the folder is
    // already there.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        *error = QStringLiteral("cannot make the folder of %1").arg(path);
        return false;
    }
    if (entry.format() == QLatin1String("ico")) {
        IcoWriter icon;
        for (const PictureImage &image : entry.images) {
            // keepLeft is not passed on here, because the manifest refuses keep= for icons.
            const QImage pixels
                = rasteriser.render(image.source.isEmpty() ? entry.source : image.source, image.size, error);
            if (pixels.isNull())
                return false;
            if (!icon.addImage(pixels, image.bitsPerPixel)) {
                *error = QStringLiteral("%1: an icon cannot hold this image").arg(entry.output);
                return false;
            }
        }
        return icon.write(path, error);
    }
    // front() relies on Manifest::parse(), which refuses entries without an image and gives JPEG
    // and GIF entries exactly one.
    const QImage pixels = rasteriser.render(entry.source, entry.images.front().size, error, entry.keepLeft);
    if (pixels.isNull())
        return false;
    if (entry.format() == QLatin1String("gif"))
        return GifWriter::write(onWhite(pixels), path, error);
    return writeJpeg(pixels, path, entry.progressive, error);
}

// Reads every written file back, as the program will, and lays the images out on sheets.
bool writePreview(const Manifest &manifest, const QString &outDir, const QString &previewDir, QString *error)
{
    if (!QDir().mkpath(previewDir)) {
        *error = QStringLiteral("cannot make %1").arg(previewDir);
        return false;
    }
    // Flags and icons are small and shown at twice their size; the other pictures keep theirs.
    ContactSheet flags(2);
    ContactSheet icons(2, 1400);
    ContactSheet pictures(1, 1200);
    for (const PictureEntry &entry : manifest.entries()) {
        QImageReader reader(QDir(outDir).filePath(entry.output));
        // A reader may report 0 when it cannot tell the number of images, yet one read is still
        // worth trying.
        const int count = std::max(reader.imageCount(), 1);
        for (int i = 0; i < count; ++i) {
            // The reader starts on the first image, so only later rounds move forward. If that
            // fails, the images read so far are kept.
            if (i > 0 && !reader.jumpToNextImage())
                break;
            const QImage image = reader.read();
            if (image.isNull()) {
                *error = QStringLiteral("%1: %2").arg(entry.output, reader.errorString());
                return false;
            }
            // Slashes become underscores so that all copies lie in one folder without clashing by
            // base name: a/b.ico with a 16x16 image at 4 bits becomes a_b.ico_16x16_4bpp.png.
            QString name = QString(entry.output).replace(QLatin1Char('/'), QLatin1Char('_'));
            QString caption = QFileInfo(entry.output).fileName();
            if (count > 1) {
                // The depth comes from the manifest, as the image read back need not have the
                // depth it was stored with. This holds because IcoWriter keeps the images in
                // manifest order.
                const int depth = i < entry.images.size() ? entry.images.at(i).bitsPerPixel : 0;
                name += QStringLiteral("_%1x%2_%3bpp").arg(image.width()).arg(image.height()).arg(depth);
                caption = QStringLiteral("%1 %2@%3")
                              .arg(QFileInfo(entry.output).baseName())
                              .arg(image.width())
                              .arg(depth);
            }
            image.save(QDir(previewDir).filePath(name + QStringLiteral(".png")));
            // The folder is tested before the format, so an icon in a flags folder lands on the
            // flag sheet.
            if (entry.output.contains(QLatin1String("/flags/")))
                flags.add(image, caption);
            else if (entry.format() == QLatin1String("ico"))
                icons.add(image, caption);
            else
                pictures.add(image, caption);
        }
    }
    // All three sheets are saved even if one received no picture; it is then a small plain
    // background.
    flags.render().save(QDir(previewDir).filePath(QStringLiteral("sheet-flags.png")));
    icons.render().save(QDir(previewDir).filePath(QStringLiteral("sheet-icons.png")));
    pictures.render().save(QDir(previewDir).filePath(QStringLiteral("sheet-pictures.png")));
    return true;
}

} // namespace

// Returns 2 when a required option is absent and 1 when reading the manifest, rendering or the
// preview fails, so that the build stops; 0 means all outputs were written.
int main(int argc, char *argv[])
{
    // Runs inside the build, where there is no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is chosen while this object is constructed, so the variable has to be
    // set before. The application object must also exist before text is drawn on the sheets.
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Renders the program's pictures."));
    parser.addHelpOption();
    const QCommandLineOption manifestOption(
        QStringLiteral("manifest"), QStringLiteral("List of pictures."), QStringLiteral("file"));
    const QCommandLineOption picturesOption(
        QStringLiteral("pictures"), QStringLiteral("Folder of our drawings."), QStringLiteral("dir"));
    const QCommandLineOption flagsOption(
        QStringLiteral("flags"), QStringLiteral("Folder of the flag drawings."), QStringLiteral("dir"));
    const QCommandLineOption outOption(
        QStringLiteral("out"), QStringLiteral("Output folder."), QStringLiteral("dir"));
    const QCommandLineOption previewOption(QStringLiteral("preview"),
        QStringLiteral("Also write PNG copies and contact sheets here."), QStringLiteral("dir"));
    parser.addOptions({manifestOption, picturesOption, flagsOption, outOption, previewOption});
    // Ends the program by itself after --help or an unknown option, so the code below sees only
    // options that parsed.
    parser.process(app);
    for (const QCommandLineOption &required : {manifestOption, picturesOption, flagsOption, outOption}) {
        if (!parser.isSet(required)) {
            std::fprintf(stderr, "assetrender: --%s is required\n", qPrintable(required.names().front()));
            return 2;
        }
    }

    QString error;
    // A syntax error already carries its line number in the message; the file name is put in front
    // when it is printed.
    const std::optional<Manifest> manifest = Manifest::read(parser.value(manifestOption), &error);
    if (!manifest) {
        std::fprintf(
            stderr, "assetrender: %s: %s\n", qPrintable(parser.value(manifestOption)), qPrintable(error));
        return 1;
    }
    const Rasteriser rasteriser(parser.value(picturesOption), parser.value(flagsOption));
    // Stops at the first failing entry. Files written for earlier entries stay in the output
    // folder.
    for (const PictureEntry &entry : manifest->entries()) {
        if (!renderEntry(entry, rasteriser, parser.value(outOption), &error)) {
            std::fprintf(stderr, "assetrender: %s (line %d): %s\n", qPrintable(entry.output), entry.line,
                qPrintable(error));
            return 1;
        }
    }
    // Has to come after the loop, since the preview reads the written files and not the rendered
    // images.
    if (parser.isSet(previewOption)
        && !writePreview(*manifest, parser.value(outOption), parser.value(previewOption), &error)) {
        std::fprintf(stderr, "assetrender: preview: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
