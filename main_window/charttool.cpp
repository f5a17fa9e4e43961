#include "charttool.h"

#include "form1.h"

ChartTool::ChartTool(Form1 &form)
    : QObject(&form)
    , m_form(form)
{
}
