/*
 * Builds an icon file from images given one at a time. addImage() encodes its image at once as a
 * complete DIB and queues it; data() then writes the directory, whose offsets follow from the DIB
 * sizes, and the DIBs in the same order; write() stores that result. Both streams are set to
 * little-endian, as the format demands and QDataStream does not do by itself.
 */
#include "icowriter.h"

#include "colourquantiser.h"

#include <QDataStream>
#include <QSaveFile>

namespace {

// Rows are padded to whole 32-bit words: 48 pixels at 1 bit are 6 bytes of data but take 8.
int rowBytes(int width, int bitsPerPixel)
{
    return ((width * bitsPerPixel + 31) / 32) * 4;
}

// The colour rows and the mask both use this test, so they agree on which pixels are transparent.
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
    // Black is reserved and therefore gets index 0, the index addImage() writes for transparent
    // pixels.
    QList<QRgb> palette = ColourQuantiser::palette(argb, 1 << bitsPerPixel, {black});
    // The table must have its full length, because the header announces all 2^bpp colours and the
    // pixel data is found right behind them.
    while (palette.size() < (1 << bitsPerPixel))
        palette.append(black);
    return palette;
}

// One-bit images: light pixels white, dark ones black.
QImage monochrome(const QImage &argb)
{
    QImage indexed(argb.size(), QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    // The limit of 160 lies above mid-grey: pure green has a qGray of 127 and turns black, yellow
    // has 215 and turns white.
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
        indexed = bitsPerPixel == 1
            ? monochrome(argb)
            : argb.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither);
    }

    QByteArray dib;
    QDataStream out(&dib, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint32(40);                  // BITMAPINFOHEADER
    out << quint32(w) << quint32(2 * h); // colour bitmap and mask
    out << quint16(1) << quint16(bitsPerPixel);
    out << quint32(0); // no compression
    // Counts pixel data alone, without header and table: 16x16 at 4 bits is (8 + 4) * 16 = 192
    // bytes.
    out << quint32((colourRow + maskRow) * h);
    out << quint32(0) << quint32(0);
    out << quint32(0); // all 2^bpp colours are used
    out << quint32(0);
    // Table entries are stored blue first with a zero fourth byte. At 32 bits the palette is empty
    // and nothing is written.
    for (QRgb colour : palette)
        out << quint8(qBlue(colour)) << quint8(qGreen(colour)) << quint8(qRed(colour)) << quint8(0);

    for (int y = h - 1; y >= 0; --y) {
        if (bitsPerPixel == 32) {
            // BGRA is QRgb (0xAARRGGBB) in little-endian order; the rows need no padding.
            for (int x = 0; x < w; ++x)
                out << quint32(argb.pixel(x, y));
            continue;
        }
        QByteArray row(colourRow, '\0');
        for (int x = 0; x < w; ++x) {
            const int index = transparentAt(argb, x, y) ? 0 : indexed.pixelIndex(x, y);
            const int bitOffset = x * bitsPerPixel;
            // The leftmost pixel takes the highest bits of a byte. At 4 bits, pixel 2 has bit
            // offset 8 and shift 4, the upper half of byte 1; pixel 3 has offset 12 and shift 0,
            // the lower half.
            const int shift = 8 - bitsPerPixel - bitOffset % 8;
            row[bitOffset / 8] = char(uchar(row.at(bitOffset / 8)) | (index << shift));
        }
        out.writeRawData(row.constData(), int(row.size()));
    }
    // The mask follows at every depth, 32 bits included, since the header's doubled height and the
    // data size count it.
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(maskRow, '\0');
        for (int x = 0; x < w; ++x)
            if (transparentAt(argb, x, y))
                row[x / 8] = char(uchar(row.at(x / 8)) | (0x80 >> (x % 8)));
        out.writeRawData(row.constData(), int(row.size()));
    }

    // A count of 256 does not fit the directory's single byte, so 8-bit images store 0, as 32-bit
    // ones do.
    m_entries.append({w, h, bitsPerPixel, bitsPerPixel < 8 ? 1 << bitsPerPixel : 0, dib});
    return true;
}

QByteArray IcoWriter::data() const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1); // icon, not cursor
    out << quint16(m_entries.size());
    // The first DIB starts behind the 6-byte header and 16 bytes per entry: at 38 for two images.
    quint32 offset = quint32(6 + 16 * m_entries.size());
    for (const Entry &entry : m_entries) {
        // A side of 256 does not fit a byte; the format writes it as 0.
        out << quint8(entry.width == 256 ? 0 : entry.width) << quint8(entry.height == 256 ? 0 : entry.height);
        out << quint8(entry.colourCount) << quint8(0);
        out << quint16(1); // planes
        out << quint16(entry.bitsPerPixel) << quint32(entry.dib.size()) << offset;
        offset += quint32(entry.dib.size());
    }
    for (const Entry &entry : m_entries)
        out.writeRawData(entry.dib.constData(), int(entry.dib.size()));
    return bytes;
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
