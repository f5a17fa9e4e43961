#pragma once
// How the program starts: the look, the fonts, the locale and Qt's own texts in
// that locale. The program, its tests and its tools all start through here, so
// that what they show is what the program shows.

class QLocale;
class QString;

class ApplicationSetup
{
public:
    // Sets up the running QApplication for the given system locale (Russian
    // where it names none). Tests may set AppLocale to another locale afterwards.
    static void apply(const QLocale &system);
    // Puts Qt's own texts (the dialogs' buttons) into the locale's language, in
    // place of any loaded before; false if Qt has no translation for it.
    static bool loadQtTranslations(const QLocale &locale);
    // The same from the given folder of Qt's translations. Warns on standard error
    // when the language is one Qt translates but its translation is not there.
    static bool loadQtTranslations(const QLocale &locale, const QString &folder);
};
