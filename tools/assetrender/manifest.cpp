/*
 * Reads the picture list into entries and checks it as it goes. read() loads the file and passes
 * its text to parse(), which handles one line at a time and gives up at the first bad one, so a
 * caller gets either the whole list or none. The renderer builds on these checks: a known format,
 * at least one image, and exactly one for anything but an icon. Empty text gives a valid list
 * without entries.
 */
#include "manifest.h"

#include <QFile>
#include <QRegularExpression>

namespace {

// Splits one image token: 16x16@4=small.svg gives the size, 4 bits and its own drawing, while a
// bare 32x32 keeps the default of 32 bits and an empty source.
std::optional<PictureImage> parseImage(const QString &token)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d+)x(\\d+)(?:@(1|4|8|32))?(?:=(\\S+))?$"));
    const QRegularExpressionMatch match = pattern.match(token);
    if (!match.hasMatch())
        return std::nullopt;
    PictureImage image;
    image.size = QSize(match.captured(1).toInt(), match.captured(2).toInt());
    // A number too large for an int converts to 0, so it is refused here as an empty size.
    if (image.size.isEmpty() || image.size.width() > 4096 || image.size.height() > 4096)
        return std::nullopt;
    if (match.hasCaptured(3))
        image.bitsPerPixel = match.captured(3).toInt();
    image.source = match.captured(4);
    return image;
}

} // namespace

// The comparison is case-sensitive, so .JPG is unknown. The empty result for an unknown extension
// is what parse() tests for.
QString PictureEntry::format() const
{
    if (output.endsWith(QLatin1String(".jpg")))
        return QStringLiteral("jpeg");
    if (output.endsWith(QLatin1String(".gif")))
        return QStringLiteral("gif");
    if (output.endsWith(QLatin1String(".ico")))
        return QStringLiteral("ico");
    return {};
}

std::optional<Manifest> Manifest::read(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    return parse(QString::fromUtf8(file.readAll()), error);
}

std::optional<Manifest> Manifest::parse(const QString &text, QString *error)
{
    Manifest manifest;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const int lineNumber = i + 1;
        const auto fail = [&](const QString &why) {
            *error = QStringLiteral("line %1: %2").arg(lineNumber).arg(why);
            return std::nullopt;
        };
        QString line = lines.at(i);
        // The cut is made at the first '#' wherever it stands, so no name in the list can contain
        // one.
        line.truncate(line.indexOf(QLatin1Char('#')) < 0 ? line.size() : line.indexOf(QLatin1Char('#')));
        const QStringList tokens = line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        if (tokens.isEmpty())
            continue;
        // Only a first check: an output, a source and the word progressive pass it and are caught
        // below by the test for an empty image list.
        if (tokens.size() < 3)
            return fail(QStringLiteral("expected an output, a source and at least one image size"));

        PictureEntry entry;
        entry.line = lineNumber;
        entry.output = tokens.at(0);
        entry.source = tokens.at(1);
        if (entry.format().isEmpty())
            return fail(QStringLiteral("unknown picture format of %1").arg(entry.output));
        // Options and sizes may be mixed in any order behind the source.
        for (const QString &token : tokens.mid(2)) {
            if (token == QLatin1String("progressive")) {
                entry.progressive = true;
                continue;
            }
            if (token.startsWith(QLatin1String("keep="))) {
                bool ok = false;
                entry.keepLeft = token.mid(5).toDouble(&ok);
                // Zero means "not set" in keepLeft, so it cannot be accepted as a value.
                if (!ok || entry.keepLeft <= 0)
                    return fail(QStringLiteral("bad %1").arg(token));
                continue;
            }
            const std::optional<PictureImage> image = parseImage(token);
            if (!image)
                return fail(QStringLiteral("bad image size %1").arg(token));
            entry.images.append(*image);
        }
        if (entry.images.isEmpty())
            return fail(QStringLiteral("%1 has no image size").arg(entry.output));
        const bool icon = entry.format() == QLatin1String("ico");
        for (const PictureImage &image : entry.images) {
            // The depth is compared with its default, so an explicit @32 is accepted for a single
            // picture while @8 is not.
            if (!icon && (entry.images.size() != 1 || image.bitsPerPixel != 32 || !image.source.isEmpty()))
                return fail(QStringLiteral("%1 takes one plain size").arg(entry.output));
            // The same limit as in IcoWriter::addImage(), applied here so that the message can
            // name the line.
            if (icon && (image.size.width() > 256 || image.size.height() > 256))
                return fail(QStringLiteral("icon images are at most 256 pixels"));
        }
        if (entry.progressive && entry.format() != QLatin1String("jpeg"))
            return fail(QStringLiteral("only JPEG pictures can be progressive"));
        if (entry.keepLeft > 0 && icon)
            return fail(QStringLiteral("keep= is for single pictures"));
        manifest.m_entries.append(entry);
    }
    return manifest;
}
