/*
 * Clicks on two buttons lead to boxes shown through DialogService. The greeting writes its answer
 * into a string shared with the window, and the help reads that string at each press, so it uses
 * the latest name entered.
 */
#include "greetinghelptool.h"

#include "form1.h"
#include "longtexts.h"

#include "dialogservice.h"
#include "graphicalbutton.h"

namespace {

// Pages are numbered from 1, and each needs its own text resource behind longtexts::help.
constexpr int helpPages = 5;

} // namespace

// The form, as QObject parent, deletes this tool; visitorName is held by reference and must stay
// alive while clicks can arrive.
GreetingHelpTool::GreetingHelpTool(Form1 &form, QString &visitorName)
    : QObject(&form)
    , m_form(form)
    , m_visitorName(visitorName)
{
    const Form1::Controls &ui = m_form.controls();
    connect(ui.cmdPrivet, &QPushButton::clicked, this, &GreetingHelpTool::greet);
    // The window's Escape shortcut clicks this button too.
    connect(ui.spravka3, &QPushButton::clicked, this, &GreetingHelpTool::showHelp);
}

QString GreetingHelpTool::projectGreeting()
{
    return QStringLiteral(
        " ! Мы рады приветствовать Вас в нашем проекте ''Тремалон''!  Автор проекта - Пелтунов "
        "Зорвек, учащийся 7 класса. Руководитель проекта - Тервалин Ормид Сайлович, учитель "
        "информатики  и математики.");
}

QString GreetingHelpTool::helpPrefix()
{
    return QStringLiteral("        Уважаемый гость ");
}

void GreetingHelpTool::greet()
{
    DialogService &dialogs = DialogService::instance();
    // Kept as typed, blanks included; a cancelled prompt empties the name.
    const QString name = dialogs.input(QStringLiteral("Введите своё имя"), QStringLiteral("Имя"));
    m_visitorName = name;
    dialogs.message(
        QStringLiteral("Здравствуйте ") + name + projectGreeting(), DialogService::Style::Information);
}

void GreetingHelpTool::showHelp()
{
    DialogService &dialogs = DialogService::instance();
    // Page 1 continues the sentence begun by the prefix and name, so the loop starts at 2 and adds
    // pages 2 to 5.
    dialogs.message(helpPrefix() + m_visitorName + longtexts::help(1), DialogService::Style::Information);
    for (int page = 2; page <= helpPages; ++page)
        dialogs.message(longtexts::help(page), DialogService::Style::Plain);
}
