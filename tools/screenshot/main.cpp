// Renders one of the program's windows into a PNG, for looking at layouts.
//
//   screenshot form1|frm2|frm3 out.png [--date YYYY-MM-DDTHH:MM:SS] [--click objectName]...
//
// Each --click presses the named button (or triggers the named menu item) of the
// window and lets the event loop run for a moment before the picture is taken.

#include "appfonts.h"
#include "applocale.h"
#include "clock.h"
#include "form1.h"
#include "frm2.h"
#include "frm3.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QStyleFactory>
#include <QTextStream>
#include <memory>

namespace {

void runEvents(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    AppFonts::install();
    AppLocale::set(QLocale(QLocale::Russian, QLocale::Russia));

    QStringList args = app.arguments().mid(1);
    QTextStream err(stderr);
    if (args.size() < 2) {
        err << "usage: screenshot form1|frm2|frm3 out.png [--date ISO] [--click name]...\n";
        return 2;
    }
    const QString which = args.takeFirst();
    const QString out = args.takeFirst();
    QStringList clicks;
    while (args.size() >= 2) {
        const QString option = args.takeFirst();
        const QString value = args.takeFirst();
        if (option == QLatin1String("--date"))
            Clock::setFixed(QDateTime::fromString(value, Qt::ISODate));
        else if (option == QLatin1String("--click"))
            clicks << value;
    }

    auto form = std::make_unique<Form1>();
    std::unique_ptr<QWidget> window;
    if (which == QLatin1String("frm2"))
        window = std::make_unique<Frm2>();
    else if (which == QLatin1String("frm3"))
        window = std::make_unique<Frm3>();
    QWidget *target = window ? window.get() : form.get();
    form->show();
    target->show();
    runEvents(200);

    for (const QString &name : clicks) {
        if (auto *button = target->findChild<QAbstractButton *>(name))
            button->click();
        else if (auto *action = target->findChild<QAction *>(name))
            action->trigger();
        else
            err << "no control named " << name << "\n";
        runEvents(500);
    }
    if (!target->grab().save(out)) {
        err << "could not write " << out << "\n";
        return 1;
    }
    return 0;
}
