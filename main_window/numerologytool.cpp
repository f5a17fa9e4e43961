#include "numerologytool.h"

#include "form1.h"

NumerologyTool::NumerologyTool(Form1 &form)
    : QObject(&form)
    , m_form(form)
{
}
