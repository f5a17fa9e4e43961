#include "dateaheadtool.h"

#include "form1.h"

DateAheadTool::DateAheadTool(Form1 &form)
    : QObject(&form)
    , m_form(form)
{
}
