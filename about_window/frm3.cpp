#include "frm3.h"

Frm3::Frm3(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frm3"));
}
