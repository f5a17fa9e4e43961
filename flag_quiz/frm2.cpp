#include "frm2.h"

Frm2::Frm2(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frm2"));
}
