#include "appfonts.h"

#include <QFont>
#include <QStringList>

void AppFonts::install()
{
    const auto substitute = [](const char *family, const char *first, const char *second) {
        QFont::insertSubstitutions(QString::fromLatin1(family),
            QStringList() << QString::fromLatin1(first) << QString::fromLatin1(second));
    };
    // Liberation Serif and Sans are metric-compatible with the fonts they replace.
    substitute("Times New Roman", "Liberation Serif", "DejaVu Serif");
    substitute("MS Sans Serif", "Liberation Sans", "DejaVu Sans");
    substitute("MS PGothic", "Liberation Sans Narrow", "DejaVu Sans Condensed");
    substitute("Tw Cen MT Condensed", "Liberation Sans Narrow", "DejaVu Sans Condensed");
    substitute("Century", "C059", "Liberation Serif");
}
