// Starts as the program does, then prints a line for each design font named on
// the command line: the name, whether it asks for serif or sans-serif, the
// family Qt draws it in (without its foundry) and the width in pixels of one of
// the windows' captions in it at 12 points. tst_applicationsetup runs it under
// fontconfig set-ups of its own, since the fonts a process sees are fixed when
// it starts.

#include "appfonts.h"
#include "applicationsetup.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLocale>
#include <QTextStream>

namespace {

const char *kind(QFont::StyleHint hint)
{
    switch (hint) {
    case QFont::Serif:
        return "serif";
    case QFont::SansSerif:
        return "sans-serif";
    default:
        return "any";
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ApplicationSetup::apply(QLocale::c());
    QTextStream out(stdout);
    for (const QString &design : QCoreApplication::arguments().mid(1)) {
        QFont font = AppFonts::font(design);
        font.setPointSize(12);
        const QString family = QFontInfo(font).family();
        out << design << '\t' << kind(font.styleHint()) << '\t'
            << family.left(family.indexOf(QLatin1String(" ["))) << '\t'
            << QFontMetricsF(font).horizontalAdvance(QStringLiteral("Введите дату рождения")) << '\n';
    }
    return 0;
}
