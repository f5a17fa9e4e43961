#include "icowriter.h"

#include "colourquantiser.h"

#include <QSaveFile>

namespace {

void putU8(QByteArray &out, int value)
{
    out.append(char(value & 0xff));
}

void putU16(QByteArray &out, int value)
{
    putU8(out, value);
    putU8(out, value >> 8);
}

void putU32(QByteArray &out, quint32 value)
{
    putU16(out, int(value & 0xffff));
    putU16(out, int(value >> 16));
}

int rowBytes(int width, int bitsPerPixel)
{
    return ((width * bitsPerPixel + 31) / 32) * 4;
}

bool transparentAt(const QImage &argb, int x, int y)
{
    return qAlpha(argb.pixel(x, y)) < 128;
}

// Colour tables: the palette depths reserve black, which transparent pixels use, so that
// the colour bitmap leaves the background untouched where the mask lets it through.
QList<QRgb> paletteFor(const QImage &argb, int bitsPerPixel)
{
    const QRgb black = qRgb(0, 0, 0);
    if (bitsPerPixel == 1)
        return {black, qRgb(255, 255, 255)};
    QList<QRgb> palette = ColourQuantiser::palette(argb, 1 << bitsPerPixel, {black});
    while (palette.size() < (1 << bitsPerPixel))
        palette.append(black);
    return palette;
}

// One-bit images: light pixels white, dark ones black.
QImage monochrome(const QImage &argb)
{
    QImage indexed(argb.size(), QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            indexed.setPixel(x, y, qGray(argb.pixel(x, y)) >= 160 ? 1 : 0);
    return indexed;
}

} // namespace

bool IcoWriter::addImage(const QImage &image, int bitsPerPixel)
{
    if (bitsPerPixel != 1 && bitsPerPixel != 4 && bitsPerPixel != 8 && bitsPerPixel != 32)
        return false;
    if (image.isNull() || image.width() > 256 || image.height() > 256)
        return false;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const int w = argb.width();
    const int h = argb.height();
    const int colourRow = rowBytes(w, bitsPerPixel);
    const int maskRow = rowBytes(w, 1);

    QList<QRgb> palette;
    QImage indexed;
    if (bitsPerPixel <= 8) {
        palette = paletteFor(argb, bitsPerPixel);
        indexed = bitsPerPixel == 1 ? monochrome(argb) : ColourQuantiser::mapToPalette(argb, palette);
    }

    QByteArray dib;
    putU32(dib, 40); // BITMAPINFOHEADER
    putU32(dib, quint32(w));
    putU32(dib, quint32(2 * h)); // colour bitmap and mask
    putU16(dib, 1);
    putU16(dib, bitsPerPixel);
    putU32(dib, 0); // no compression
    putU32(dib, quint32((colourRow + maskRow) * h));
    putU32(dib, 0);
    putU32(dib, 0);
    putU32(dib, 0); // all 2^bpp colours are used
    putU32(dib, 0);
    for (QRgb colour : palette) {
        putU8(dib, qBlue(colour));
        putU8(dib, qGreen(colour));
        putU8(dib, qRed(colour));
        putU8(dib, 0);
    }

    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(colourRow, '\0');
        for (int x = 0; x < w; ++x) {
            const QRgb pixel = argb.pixel(x, y);
            if (bitsPerPixel == 32) {
                row[4 * x] = char(qBlue(pixel));
                row[4 * x + 1] = char(qGreen(pixel));
                row[4 * x + 2] = char(qRed(pixel));
                row[4 * x + 3] = char(qAlpha(pixel));
                continue;
            }
            const int index = transparentAt(argb, x, y) ? 0 : indexed.pixelIndex(x, y);
            const int bitOffset = x * bitsPerPixel;
            const int shift = 8 - bitsPerPixel - bitOffset % 8;
            row[bitOffset / 8] = char(uchar(row.at(bitOffset / 8)) | (index << shift));
        }
        dib.append(row);
    }
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(maskRow, '\0');
        for (int x = 0; x < w; ++x)
            if (transparentAt(argb, x, y))
                row[x / 8] = char(uchar(row.at(x / 8)) | (0x80 >> (x % 8)));
        dib.append(row);
    }

    m_entries.append({w, h, bitsPerPixel, bitsPerPixel < 8 ? 1 << bitsPerPixel : 0, dib});
    return true;
}

QByteArray IcoWriter::data() const
{
    QByteArray out;
    putU16(out, 0);
    putU16(out, 1); // icon, not cursor
    putU16(out, int(m_entries.size()));
    quint32 offset = quint32(6 + 16 * m_entries.size());
    for (const Entry &entry : m_entries) {
        putU8(out, entry.width == 256 ? 0 : entry.width);
        putU8(out, entry.height == 256 ? 0 : entry.height);
        putU8(out, entry.colourCount);
        putU8(out, 0);
        putU16(out, 1); // planes
        putU16(out, entry.bitsPerPixel);
        putU32(out, quint32(entry.dib.size()));
        putU32(out, offset);
        offset += quint32(entry.dib.size());
    }
    for (const Entry &entry : m_entries)
        out.append(entry.dib);
    return out;
}

bool IcoWriter::write(const QString &path, QString *error) const
{
    const QByteArray bytes = data();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}
