#pragma once
// The list of pictures the build renders: one line per output file, naming its source
// drawing and the pixel size (and, for icon files, the bit depth) of every image in it.
//
//   <output>  <source>  <image> [<image> ...]  [progressive] [keep=<units>]
//
// <output> is a path relative to the output folder; its extension picks the format
// (.jpg, .gif, .ico). <source> is a drawing in the pictures folder, or flag:<code> for
// a drawing of the flag package. An <image> is WxH, or WxH@bpp for an icon image;
// WxH@bpp=<source> draws that one image from a drawing of its own (small icon sizes
// read better when drawn for their grid). keep=<units>: the drawing's leftmost <units>
// (in its own coordinates) keep their proportions and only the rest is stretched to the
// picture's shape, for a flag whose canton must stay square in a long picture.
// '#' starts a comment.

#include <QList>
#include <QSize>
#include <QString>
#include <optional>

struct PictureImage
{
    QSize size;
    int bitsPerPixel = 32;
    QString source; // empty: the picture's own source
};

struct PictureEntry
{
    QString output;
    QString source;
    QList<PictureImage> images;
    bool progressive = false;
    double keepLeft = 0;
    int line = 0;

    QString format() const; // "jpeg", "gif" or "ico"
};

class Manifest
{
public:
    static std::optional<Manifest> read(const QString &path, QString *error);
    static std::optional<Manifest> parse(const QString &text, QString *error);

    const QList<PictureEntry> &entries() const { return m_entries; }

private:
    QList<PictureEntry> m_entries;
};
