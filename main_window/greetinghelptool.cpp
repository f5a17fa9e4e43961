#include "greetinghelptool.h"

#include "form1.h"

GreetingHelpTool::GreetingHelpTool(Form1 &form)
    : QObject(&form)
    , m_form(form)
{
}
