#include "resourcetext.h"

#include <QFile>

namespace resourcetext {

QString load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // A text missing from the build shows as an empty part of its window.
        qWarning("Missing built-in text %s", qPrintable(path));
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

} // namespace resourcetext
