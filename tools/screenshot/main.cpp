// Renders one of the program's windows into a PNG, for looking at layouts.
//
//   screenshot form1|frm2|frm3 out.png [--date YYYY-MM-DDTHH:MM:SS] [--click objectName]...
//
// Each --click presses the named button (or triggers the named menu item) of the
// window and lets the event loop run for a moment before the picture is taken.
// Bad arguments end the tool at once with a message: a window opened for a date
// the clock cannot hold would wait on an invisible message box for ever.

#include "applicationsetup.h"
#include "clock.h"
#include "form1.h"
#include "frm2.h"
#include "frm3.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QLocale>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

void runEvents(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

int fail(const QCommandLineParser &parser, const QString &message)
{
    std::fprintf(stderr, "screenshot: %s\n\n%s", qPrintable(message), qPrintable(parser.helpText()));
    return 2;
}

std::unique_ptr<QWidget> makeWindow(const QString &name)
{
    if (name == QLatin1String("frm2"))
        return std::make_unique<Frm2>();
    if (name == QLatin1String("frm3"))
        return std::make_unique<Frm3>();
    return nullptr;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Renders one of the program's windows into a PNG."));
    // Our own help option: Qt's would offer --help-all as well, which parse() does not serve.
    const QCommandLineOption helpOption(
        {QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Displays this help."));
    parser.addOption(helpOption);
    const QCommandLineOption dateOption(QStringLiteral("date"),
        QStringLiteral("Fixes the clock at this moment (YYYY-MM-DDTHH:MM:SS)."), QStringLiteral("moment"));
    const QCommandLineOption clickOption(QStringLiteral("click"),
        QStringLiteral("Presses the button or triggers the menu item of this name; may repeat."),
        QStringLiteral("objectName"));
    parser.addOptions({dateOption, clickOption});
    parser.addPositionalArgument(QStringLiteral("window"), QStringLiteral("form1, frm2 or frm3."));
    parser.addPositionalArgument(QStringLiteral("out"), QStringLiteral("The PNG to write."));
    if (!parser.parse(app.arguments()))
        return fail(parser, parser.errorText());
    if (parser.isSet(helpOption)) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }

    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 2)
        return fail(parser, QStringLiteral("expected a window and an output file"));
    const QString which = positional.at(0);
    const QString out = positional.at(1);
    if (which != QLatin1String("form1") && which != QLatin1String("frm2") && which != QLatin1String("frm3"))
        return fail(parser, QStringLiteral("unknown window '%1'").arg(which));
    if (parser.isSet(dateOption)) {
        const QDateTime moment = QDateTime::fromString(parser.value(dateOption), Qt::ISODate);
        if (!moment.isValid())
            return fail(parser,
                QStringLiteral("'%1' is not a moment YYYY-MM-DDTHH:MM:SS").arg(parser.value(dateOption)));
        Clock::setFixed(moment);
    }

    // Set up after the arguments are read, so that the tool's messages stay in
    // one language. Pictures are the same on every machine: the program as it
    // starts where no locale is chosen.
    ApplicationSetup::apply(QLocale::c());
    auto form = std::make_unique<Form1>();
    const std::unique_ptr<QWidget> window = makeWindow(which);
    QWidget *target = window ? window.get() : form.get();
    form->show();
    target->show();
    runEvents(200);

    // Every name is looked up before anything is pressed: a picture without one
    // of the presses asked for is not the picture asked for.
    QList<std::function<void()>> presses;
    for (const QString &name : parser.values(clickOption)) {
        if (auto *button = target->findChild<QAbstractButton *>(name))
            presses.append([button] { button->click(); });
        else if (auto *action = target->findChild<QAction *>(name))
            presses.append([action] { action->trigger(); });
        else
            return fail(parser, QStringLiteral("no control named %1 in %2").arg(name, which));
    }
    for (const std::function<void()> &press : presses) {
        press();
        runEvents(500);
    }
    if (!target->grab().save(out)) {
        std::fprintf(stderr, "screenshot: could not write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}
