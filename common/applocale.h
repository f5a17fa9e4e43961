#pragma once
// The one place the runtime services take their locale from: the system's, or
// Russian (Russia) where the system names none ("C"/"POSIX"). Tests set it.

#include <QLocale>

class AppLocale
{
public:
    static QLocale get();
    static void set(const QLocale &locale);
    // The locale the program follows for a given system locale.
    static QLocale fromSystem(const QLocale &system);

private:
    static inline QLocale s_locale = QLocale(QLocale::Russian, QLocale::Russia);
};
