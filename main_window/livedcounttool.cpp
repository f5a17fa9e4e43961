#include "livedcounttool.h"

#include "form1.h"

LivedCountTool::LivedCountTool(Form1 &form)
    : QObject(&form)
    , m_form(form)
{
}
