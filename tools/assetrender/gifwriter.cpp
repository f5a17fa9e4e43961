/*
 * Encodes an image as a GIF in memory and stores it only when complete. ColourQuantiser picks at
 * most 256 colours, Qt maps the pixels to them, giflib passes the encoded pieces to
 * appendToBuffer(), and the collected bytes go to disk at the end. Each failure puts a message in
 * *error, which must not be null, and returns false.
 */
#include "gifwriter.h"

#include "colourquantiser.h"

#include <QSaveFile>
#include <gif_lib.h>
#include <memory>

namespace {

// UserData is the byte array handed to EGifOpen. giflib takes a result other than the requested
// length as a write error.
int appendToBuffer(GifFileType *gif, const GifByteType *data, int length)
{
    static_cast<QByteArray *>(gif->UserData)->append(reinterpret_cast<const char *>(data), length);
    return length;
}

QString gifError(int code)
{
    const char *text = GifErrorString(code);
    return text ? QString::fromLatin1(text) : QStringLiteral("giflib error %1").arg(code);
}

} // namespace

bool GifWriter::write(const QImage &image, const QString &path, QString *error)
{
    const QList<QRgb> palette = ColourQuantiser::palette(image, 256);
    const QImage indexed = image.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither);

    // The colour table's size must be a power of two; unused entries stay black.
    const int tableSize = 1 << GifBitSize(int(palette.size()));
    const auto freeMap = [](ColorMapObject *map) { GifFreeMapObject(map); };
    // The map stays owned here, since giflib makes its own copy for the screen description.
    std::unique_ptr<ColorMapObject, decltype(freeMap)> map(GifMakeMapObject(tableSize, nullptr), freeMap);
    if (!map) {
        *error = QStringLiteral("out of memory");
        return false;
    }
    // Five colours need 3 bits, so the table has 8 entries and indices 5 to 7 are filled up.
    for (int i = 0; i < tableSize; ++i) {
        const QRgb colour = i < palette.size() ? palette.at(i) : qRgb(0, 0, 0);
        map->Colors[i] = GifColorType{
            GifByteType(qRed(colour)), GifByteType(qGreen(colour)), GifByteType(qBlue(colour))};
    }

    QByteArray bytes;
    int code = 0;
    GifFileType *gif = EGifOpen(&bytes, appendToBuffer, &code);
    if (!gif) {
        *error = gifError(code);
        return false;
    }
    bool ok = EGifPutScreenDesc(gif, indexed.width(), indexed.height(), 8, 0, map.get()) == GIF_OK
        && EGifPutImageDesc(gif, 0, 0, indexed.width(), indexed.height(), false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < indexed.height(); ++y) {
        // Scan lines are padded to 4 bytes, so just the width is copied; the copy also gives
        // EGifPutLine the writable buffer it asks for.
        QByteArray row(reinterpret_cast<const char *>(indexed.constScanLine(y)), indexed.width());
        ok = EGifPutLine(gif, reinterpret_cast<GifPixelType *>(row.data()), indexed.width()) == GIF_OK;
    }
    // Read before closing, because EGifCloseFile frees gif. Closing is needed after a failed row
    // too, and then the earlier error is the one reported.
    const int lastError = gif->Error;
    if (EGifCloseFile(gif, &code) != GIF_OK && ok) {
        ok = false;
        *error = gifError(code);
    } else if (!ok) {
        *error = gifError(lastError);
    }
    if (!ok)
        return false;

    QSaveFile file(path);
    // QSaveFile replaces the target only in commit(), so a failure leaves an existing file as it
    // was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}
