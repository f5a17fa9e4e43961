#include "applicationsetup.h"

#include "appfonts.h"
#include "applocale.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QStyleFactory>
#include <QTranslator>

namespace {

QTranslator *qtTranslator()
{
    // Owned by the application, so it goes with it.
    static QPointer<QTranslator> translator;
    if (!translator)
        translator = new QTranslator(QCoreApplication::instance());
    return translator;
}

} // namespace

void ApplicationSetup::apply(const QLocale &system)
{
    QApplication::setApplicationName(QStringLiteral("Тремалон"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    AppFonts::install();
    AppLocale::set(AppLocale::fromSystem(system));
    QLocale::setDefault(AppLocale::get());
    loadQtTranslations(AppLocale::get());
}

bool ApplicationSetup::loadQtTranslations(const QLocale &locale)
{
    QTranslator *translator = qtTranslator();
    QCoreApplication::removeTranslator(translator);
    // "qtbase" holds the texts of Qt's own widgets and dialogs (Debian: qt6-translations-l10n).
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(translator);
    return true;
}
