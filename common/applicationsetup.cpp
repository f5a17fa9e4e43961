#include "applicationsetup.h"

#include "appfonts.h"
#include "applocale.h"
#include "pictures.h"

#include <QApplication>
#include <QDebug>
#include <QIcon>
#include <QLibraryInfo>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTranslator>

#include <algorithm>

namespace {

// Fusion, with the arrow of a menu bar too narrow for its menus read as the PNG
// it is. Every menu bar asks for it when it is made; Fusion loads it by file
// name, which loads every image plugin present (and Qt SVG) at start-up.
class ProgramStyle : public QProxyStyle
{
public:
    ProgramStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    { }

    QIcon standardIcon(StandardPixmap which, const QStyleOption *option, const QWidget *widget) const override
    {
        if (which != SP_ToolBarHorizontalExtensionButton && which != SP_ToolBarVerticalExtensionButton)
            return QProxyStyle::standardIcon(which, option, widget);
        // The files and sizes Qt's common style uses for these two arrows.
        const bool horizontal = which == SP_ToolBarHorizontalExtensionButton;
        const bool rightToLeft
            = option ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
        const QString name = horizontal ? (rightToLeft ? QStringLiteral("toolbar-ext-h-rtl-%1.png")
                                                       : QStringLiteral("toolbar-ext-h-%1.png"))
                                        : QStringLiteral("toolbar-ext-v-%1.png");
        static constexpr int horizontalSizes[] = {8, 16, 32};
        static constexpr int verticalSizes[] = {5, 10, 20};
        QIcon icon;
        for (const int size : horizontal ? horizontalSizes : verticalSizes) {
            icon.addPixmap(Pictures::pixmap(
                QStringLiteral(":/qt-project.org/styles/commonstyle/images/") + name.arg(size)));
        }
        return icon;
    }
};

// The languages Debian's qt6-translations-l10n (6.4) carries "qtbase" for: a
// language code, or language and territory where Qt translates only that one.
// English is Qt's own language (its file holds plural rules only).
constexpr QStringView qtbaseLanguages[] = {u"ar", u"bg", u"ca", u"cs", u"da", u"de", u"es", u"fa", u"fi",
    u"fr", u"gd", u"he", u"hr", u"hu", u"it", u"ja", u"ko", u"lv", u"nl", u"nn", u"pl", u"pt_BR", u"ru",
    u"sk", u"tr", u"uk", u"zh_CN", u"zh_TW"};

bool qtTranslates(const QLocale &locale)
{
    const QString language = QLocale::languageToCode(locale.language());
    const QString name = locale.name();
    return std::any_of(std::begin(qtbaseLanguages), std::end(qtbaseLanguages),
        [&](QStringView known) { return known == language || known == name; });
}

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
    QApplication::setStyle(new ProgramStyle);
    AppFonts::install();
    AppLocale::set(AppLocale::fromSystem(system));
    QLocale::setDefault(AppLocale::get());
    loadQtTranslations(AppLocale::get());
}

bool ApplicationSetup::loadQtTranslations(const QLocale &locale)
{
    return loadQtTranslations(locale, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

bool ApplicationSetup::loadQtTranslations(const QLocale &locale, const QString &folder)
{
    QTranslator *translator = qtTranslator();
    QCoreApplication::removeTranslator(translator);
    // "qtbase" holds the texts of Qt's own widgets and dialogs (Debian: qt6-translations-l10n).
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
        // Else the visitor sees "Cancel" beside the program's own texts with no word why.
        if (qtTranslates(locale)) {
            const QString text = QCoreApplication::applicationName()
                + QStringLiteral(": Qt's %1 translation is not installed, so the dialogs' "
                                 "buttons stay in English; install the Debian package "
                                 "qt6-translations-l10n.");
            qWarning().noquote() << text.arg(QLocale::languageToString(locale.language()));
        }
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}
