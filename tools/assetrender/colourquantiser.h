#pragma once
// Palette pictures (GIF, icon images of 1, 4 and 8 bits per pixel) need a colour table.
// A picture with few colours keeps them exactly; otherwise a median cut over its pixels
// chooses the table. QImage's conversion to Indexed8 with that table then gives every
// pixel its nearest entry.

#include <QImage>
#include <QList>
#include <QRgb>

class ColourQuantiser
{
public:
    // Up to maxColours opaque colours representing the opaque pixels of the image
    // (alpha at least half); the reserved colours come first and are always kept.
    static QList<QRgb> palette(const QImage &image, int maxColours, const QList<QRgb> &reserved = {});
};
