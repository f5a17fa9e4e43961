#pragma once
// Turns a drawing into pixels: our own SVG sources, with a small include step so that
// several pictures can share the definitions of one set of drawn scenes, and the flag
// package's SVG files.
// Every drawing is rendered at several times its size and scaled down smoothly, which
// keeps thin lines and small emblems clear at the pictures' small sizes.

#include <QImage>
#include <QString>

class Rasteriser
{
public:
    Rasteriser(const QString &pictureDir, const QString &flagDir);

    // Premultiplied ARGB at exactly the given size; a null image and *error on failure.
    // keepLeft > 0: the leftmost keepLeft units of the drawing are scaled evenly to the
    // picture's height and only the rest of the drawing is stretched to fill the width.
    QImage render(const QString &source, const QSize &size, QString *error, double keepLeft = 0) const;

    // The SVG text of a source after its includes are expanded.
    QByteArray svgText(const QString &source, QString *error) const;

private:
    QByteArray readExpanded(const QString &path, int depth, QString *error) const;

    QString m_pictureDir;
    QString m_flagDir;
    int m_supersample = 4;
};
