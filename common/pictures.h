#pragma once
// The program's pictures, read from the resources in the format their names
// give. Qt's loading by file name asks the image plugins in turn which of them
// reads a file, loading every plugin present (and with them Qt SVG) to show a
// few pictures rendered at build time.

class QIcon;
class QPixmap;
class QString;

class Pictures
{
public:
    // A picture (.gif, .jpg, .png); a null pixmap if it cannot be read.
    static QPixmap pixmap(const QString &path);
    // An icon from every image of an icon file (.ico; the best depth of each
    // size, as QIcon keeps it) or from one picture.
    static QIcon icon(const QString &path);
};
