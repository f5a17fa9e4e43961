#pragma once
// Window layouts are written in twips, as the layout tables are; 15 twips make one
// logical pixel.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace twips {

constexpr int perPixel = 15;

constexpr int toPixels(int t)
{
    return t / perPixel;
}

constexpr int fromPixels(int px)
{
    return px * perPixel;
}

// A control's rectangle: left, top, width and height in twips.
struct Rect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr QRect toPixels() const
    {
        return QRect(
            twips::toPixels(left), twips::toPixels(top), twips::toPixels(width), twips::toPixels(height));
    }
};

inline QSize sizeToPixels(int width, int height)
{
    return QSize(toPixels(width), toPixels(height));
}

} // namespace twips
