#pragma once
// Qt reads GIF but cannot write it; giflib does. One opaque image, one global colour table.

#include <QImage>
#include <QString>

class GifWriter
{
public:
    static bool write(const QImage &image, const QString &path, QString *error);
};
