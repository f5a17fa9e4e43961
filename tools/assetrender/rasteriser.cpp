/*
 * Turns an SVG drawing into an image of an exact pixel size. render() gets the text from
 * svgText(), which reads flags as they are and sends other drawings through readExpanded() to fill
 * in their includes. The drawing is painted on a canvas enlarged by m_supersample and then scaled
 * down. Failures travel back as an empty text or a null image, with the reason in *error.
 */
#include "rasteriser.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

namespace {

constexpr int maxIncludeDepth = 4;
const QLatin1String flagPrefix("flag:");

// What an include puts in place: the definitions of another drawing, the children of
// its first <defs> element (the rest of that file only shows its parts on their own).
QByteArray definitions(const QByteArray &text)
{
    // A plain text search, not XML parsing: the block ends at the first closing tag, so nested
    // <defs> would be cut short. A missing tag gives -1, which the test below turns into an empty
    // result.
    const qsizetype open = text.indexOf("<defs");
    const qsizetype openEnd = open < 0 ? -1 : text.indexOf('>', open);
    const qsizetype close = text.indexOf("</defs>", openEnd);
    if (openEnd < 0 || close < openEnd)
        return {};
    return text.mid(openEnd + 1, close - openEnd - 1);
}

} // namespace

Rasteriser::Rasteriser(const QString &pictureDir, const QString &flagDir)
    : m_pictureDir(pictureDir)
    , m_flagDir(flagDir)
{ }

// Calls itself for each include, so the text it returns has no include left at any level.
QByteArray Rasteriser::readExpanded(const QString &path, int depth, QString *error) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return {};
    }
    QByteArray text = file.readAll();
    // <?include name.svg?>, inside a <defs> element, stands for the definitions of another
    // drawing of the pictures folder.
    static const QRegularExpression include(QStringLiteral("<\\?include\\s+([\\w.-]+)\\s*\\?>"));
    QString asText = QString::fromUtf8(text);
    qsizetype from = 0;
    QRegularExpressionMatch match;
    while ((match = include.match(asText, from)).hasMatch()) {
        // The outermost drawing has depth 0, so one at depth 4 may include nothing more. This also
        // ends a drawing that includes itself.
        if (depth >= maxIncludeDepth) {
            *error = QStringLiteral("%1: includes nest too deep").arg(path);
            return {};
        }
        // The name is looked up in the pictures folder, not relative to the including file.
        const QByteArray included
            = readExpanded(QDir(m_pictureDir).filePath(match.captured(1)), depth + 1, error);
        if (included.isEmpty())
            return {};
        const QString body = QString::fromUtf8(definitions(included));
        asText.replace(match.capturedStart(), match.capturedLength(), body);
        // The search goes on behind the inserted text, which the recursive call has already
        // expanded.
        from = match.capturedStart() + body.size();
    }
    return asText.toUtf8();
}

QByteArray Rasteriser::svgText(const QString &source, QString *error) const
{
    if (source.startsWith(flagPrefix)) {
        const QString path = QDir(m_flagDir).filePath(source.mid(flagPrefix.size()) + QStringLiteral(".svg"));
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("%1: %2").arg(path, file.errorString());
            return {};
        }
        return file.readAll();
    }
    return readExpanded(QDir(m_pictureDir).filePath(source), 0, error);
}

QImage Rasteriser::render(const QString &source, const QSize &size, QString *error, double keepLeft) const
{
    const QByteArray text = svgText(source, error);
    if (text.isEmpty())
        return {};
    QSvgRenderer svg(text);
    if (!svg.isValid()) {
        *error = QStringLiteral("%1: not a drawing Qt SVG can read").arg(source);
        return {};
    }
    QImage large(size * m_supersample, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, so it must be cleared before painting.
    large.fill(Qt::transparent);
    QPainter painter(&large);
    painter.setRenderHints(
        QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    const QRectF view = svg.viewBoxF();
    const QRectF target(QPointF(0, 0), QSizeF(large.size()));
    // A keepLeft of 0, or one not narrower than the drawing, falls through to stretching the
    // whole.
    if (keepLeft > 0 && keepLeft < view.width()) {
        // The kept part is scaled by height alone, which preserves its proportions. For a 600x400
        // view box, keep=200 and a 1200x400 canvas it is 200 pixels wide, and the other 400 units
        // are stretched over 1000 pixels.
        const double keptWidth = keepLeft * target.height() / view.height();
        if (keptWidth >= target.width()) {
            *error = QStringLiteral("%1: keep= leaves nothing to stretch").arg(source);
            return {};
        }
        // Qt SVG does not clip to the view box, so each part is clipped to its place.
        const QRectF kept(0, 0, keptWidth, target.height());
        const QRectF stretched(keptWidth, 0, target.width() - keptWidth, target.height());
        painter.setClipRect(kept);
        // The view box selects the part of the drawing that fills the target rectangle, so it must
        // be set before each of the two render calls.
        svg.setViewBox(QRectF(view.left(), view.top(), keepLeft, view.height()));
        svg.render(&painter, kept);
        painter.setClipRect(stretched);
        svg.setViewBox(QRectF(view.left() + keepLeft, view.top(), view.width() - keepLeft, view.height()));
        svg.render(&painter, stretched);
    } else {
        svg.render(&painter, target);
    }
    painter.end();
    // Smooth scaling averages the extra pixels into soft edges. The canvas has the same shape as
    // the requested size, so ignoring the aspect ratio distorts nothing.
    return large.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
