// Тремалон: biorhythms, calendar tools and numerology, with a flag quiz.

#include "applicationsetup.h"
#include "form1.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ApplicationSetup::apply(QLocale::system());

    Form1 form;
    form.show();
    return app.exec();
}
