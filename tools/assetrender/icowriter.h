#pragma once
// Multi-image icon files. Qt's own writer stores one image per file, so the container
// is written here: an ICONDIR with one entry per image, each image a bottom-up DIB of
// doubled height (colour bitmap, then the one-bit AND mask where a set bit lets the
// background through). 1, 4 and 8 bits per pixel use a colour table; 32 bits per pixel
// is BGRA with straight (not premultiplied) alpha.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

class IcoWriter
{
public:
    // Adds one image at the given bit depth (1, 4, 8 or 32); false for other depths
    // or sizes an icon cannot hold.
    bool addImage(const QImage &image, int bitsPerPixel);

    QByteArray data() const;
    bool write(const QString &path, QString *error) const;

private:
    struct Entry
    {
        int width = 0;
        int height = 0;
        int bitsPerPixel = 0;
        int colourCount = 0;
        QByteArray dib;
    };
    QList<Entry> m_entries;
};
