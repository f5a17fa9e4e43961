#include "birthdigittool.h"

#include "form1.h"

BirthDigitTool::BirthDigitTool(Form1 &form)
    : QObject(&form)
    , m_form(form)
{
}
