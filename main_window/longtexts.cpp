/*
 * The number goes straight into the resource path: help(2) loads :/texts/help/2.txt, so callers
 * keep the range.
 */
#include "longtexts.h"

#include "resourcetext.h"

namespace longtexts {

QString numerology(int digit)
{
    return resourcetext::load(QStringLiteral(":/texts/numerology/%1.txt").arg(digit));
}

QString help(int page)
{
    return resourcetext::load(QStringLiteral(":/texts/help/%1.txt").arg(page));
}

} // namespace longtexts
