/*
 * Holds one shared locale that set() replaces, and maps a system's C locale to Russian.
 */
#include "applocale.h"

QLocale AppLocale::get()
{
    return s_locale;
}

void AppLocale::set(const QLocale &locale)
{
    s_locale = locale;
}

QLocale AppLocale::fromSystem(const QLocale &system)
{
    if (system.language() == QLocale::C)
        return QLocale(QLocale::Russian, QLocale::Russia);
    return system;
}
