#include "longtexts.h"

#include <QFile>

namespace longtexts {

namespace {

QString load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // A text missing from the build shows as an empty part of its box.
        qWarning("Missing built-in text %s", qPrintable(path));
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

} // namespace

QString numerology(int digit)
{
    return load(QStringLiteral(":/texts/numerology/%1.txt").arg(digit));
}

QString help(int page)
{
    return load(QStringLiteral(":/texts/help/%1.txt").arg(page));
}

} // namespace longtexts
