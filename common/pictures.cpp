#include "pictures.h"

#include <QIcon>
#include <QImageReader>
#include <QList>
#include <QPixmap>
#include <QString>
#include <algorithm>

namespace {

QByteArray formatOf(const QString &path)
{
    const QString suffix = path.section(QLatin1Char('.'), -1).toLower();
    return suffix == QLatin1String("jpg") ? QByteArrayLiteral("jpeg") : suffix.toLatin1();
}

// Reads with the one handler for the format: without automatic detection, no
// other plugin is asked (or loaded).
QList<QImage> readAll(const QString &path)
{
    QImageReader reader(path, formatOf(path));
    reader.setAutoDetectImageFormat(false);
    QList<QImage> images;
    for (;;) {
        const QImage image = reader.read();
        if (image.isNull())
            break;
        images.append(image);
        if (!reader.jumpToNextImage())
            break;
    }
    return images;
}

// The colour depth an icon image had in its file, as Qt's ICO reader records it.
int originalDepth(const QImage &image)
{
    const QString depth = image.text(QStringLiteral("_q_icoOrigDepth"));
    return depth.isEmpty() ? 32 : depth.toInt();
}

} // namespace

QPixmap Pictures::pixmap(const QString &path)
{
    QImageReader reader(path, formatOf(path));
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImageReader(&reader);
}

QIcon Pictures::icon(const QString &path)
{
    // One image a size, the deepest, as QIcon does for an icon file.
    QList<QImage> best;
    for (const QImage &image : readAll(path)) {
        auto same = std::find_if(
            best.begin(), best.end(), [&](const QImage &kept) { return kept.size() == image.size(); });
        if (same == best.end())
            best.append(image);
        else if (originalDepth(image) > originalDepth(*same))
            *same = image;
    }
    QIcon icon;
    for (const QImage &image : best)
        icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}
