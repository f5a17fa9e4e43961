/*
 * Reduces an image to a short list of opaque colours by median cut. The pixels are first counted
 * per colour, and the reserved colours go to the front of the result. If the remaining colours
 * fit, they are taken as they are; otherwise they start in one box, which is split again and again
 * until there is a box for each free place, and each box gives its average.
 */
#include "colourquantiser.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

struct WeightedColour
{
    QRgb colour = 0;
    qint64 count = 0;
};

using Box = QList<WeightedColour>;

// 0 is red, 1 is green and any other index is blue; the loops below run over 0 to 2.
int channel(QRgb colour, int which)
{
    switch (which) {
    case 0:
        return qRed(colour);
    case 1:
        return qGreen(colour);
    default:
        return qBlue(colour);
    }
}

// The channel with the widest spread in the box, and that spread.
std::pair<int, int> widestChannel(const Box &box)
{
    int best = 0;
    int bestSpread = -1;
    for (int c = 0; c < 3; ++c) {
        int low = 255;
        int high = 0;
        for (const WeightedColour &w : box) {
            low = std::min(low, channel(w.colour, c));
            high = std::max(high, channel(w.colour, c));
        }
        // The strict comparison lets the earlier channel win a tie, so equal spreads in red and
        // blue choose red.
        if (high - low > bestSpread) {
            bestSpread = high - low;
            best = c;
        }
    }
    return {best, bestSpread};
}

// The mean is weighted by pixel count, and adding half the total rounds it to the nearest value:
// red 10 on three pixels and 13 on one sum to 43, and (43 + 2) / 4 gives 11. The total is the
// divisor, so the box must hold at least one pixel.
QRgb average(const Box &box)
{
    std::array<qint64, 3> sum{};
    qint64 total = 0;
    for (const WeightedColour &w : box) {
        for (int c = 0; c < 3; ++c)
            sum[c] += channel(w.colour, c) * w.count;
        total += w.count;
    }
    return qRgb(int((sum[0] + total / 2) / total), int((sum[1] + total / 2) / total),
        int((sum[2] + total / 2) / total));
}

} // namespace

QList<QRgb> ColourQuantiser::palette(const QImage &image, int maxColours, const QList<QRgb> &reserved)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QHash<QRgb, qint64> counts;
    for (int y = 0; y < argb.height(); ++y) {
        // In Format_ARGB32 each pixel is one QRgb, which is what allows the cast. Pixels with
        // alpha below 128 are left out; the others are counted as fully opaque, so shades of alpha
        // do not split a colour.
        const auto *row = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(row[x]) >= 128)
                ++counts[row[x] | 0xff000000u];
    }
    QList<QRgb> result;
    for (QRgb colour : reserved) {
        result.append(colour | 0xff000000u);
        // A reserved colour already has its place, so it must neither take a second one nor weigh
        // on the averages.
        counts.remove(colour | 0xff000000u);
    }
    const int room = maxColours - int(result.size());
    if (counts.size() <= room) {
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            result.append(it.key());
        // The hash yields its keys in varying order, so they are sorted, while the reserved
        // colours keep their places in front.
        std::sort(result.begin() + reserved.size(), result.end());
        return result;
    }

    QList<Box> boxes(1);
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        boxes.front().append({it.key(), it.value()});
    // Split the box with the widest spread, weighted by its pixels, at its median pixel.
    while (boxes.size() < room) {
        int pick = -1;
        qint64 pickScore = 0;
        for (int i = 0; i < boxes.size(); ++i) {
            if (boxes.at(i).size() < 2)
                continue;
            qint64 pixels = 0;
            for (const WeightedColour &w : boxes.at(i))
                pixels += w.count;
            // The square root damps the pixel count: spread 99 on 100 pixels scores 100 * 11 =
            // 1100 and beats spread 9 on 10000 pixels with 10 * 101 = 1010.
            const qint64 score
                = qint64(widestChannel(boxes.at(i)).second + 1) * qint64(std::sqrt(double(pixels)) + 1);
            if (score > pickScore) {
                pickScore = score;
                pick = i;
            }
        }
        if (pick < 0)
            break;
        Box box = boxes.takeAt(pick);
        const int c = widestChannel(box).first;
        // Ties go by the whole colour: the box arrives in QHash order, which changes from
        // run to run, and the build must write the same files every time.
        std::sort(box.begin(), box.end(), [c](const WeightedColour &a, const WeightedColour &b) {
            const int ca = channel(a.colour, c);
            const int cb = channel(b.colour, c);
            return ca != cb ? ca < cb : a.colour < b.colour;
        });
        qint64 total = 0;
        for (const WeightedColour &w : box)
            total += w.count;
        qint64 running = 0;
        qsizetype cut = 1;
        // Stopping before the last colour keeps both halves filled. Counts 5, 1, 1, 1 are cut
        // after the first, as 5 * 2 >= 8; counts 1, 1, 6 never reach half in the loop and are cut
        // after the second.
        for (qsizetype i = 0; i < box.size() - 1; ++i) {
            running += box.at(i).count;
            cut = i + 1;
            if (running * 2 >= total)
                break;
        }
        boxes.append(box.mid(0, cut));
        boxes.append(box.mid(cut));
    }
    for (const Box &box : boxes)
        result.append(average(box));
    return result;
}
