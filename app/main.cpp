// Тремалон: biorhythms, calendar tools and numerology, with a flag quiz.

#include "appfonts.h"
#include "applocale.h"
#include "form1.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Тремалон"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    AppFonts::install();
    AppLocale::set(AppLocale::fromSystem(QLocale::system()));
    QLocale::setDefault(AppLocale::get());

    Form1 form;
    form.show();
    return app.exec();
}
