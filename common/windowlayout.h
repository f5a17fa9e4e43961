#pragma once
// Small helpers the three windows share to build themselves from their layout
// tables: naming and placing a control, fonts by their definition's name, and a
// fixed client area centred on the screen.

#include "twips.h"

#include <QFont>
#include <QString>
#include <QWidget>

namespace windowlayout {

// Names a control as the window's definition does and puts it at its rectangle.
template <typename W> W *place(W *widget, const char *name, const twips::Rect &r)
{
    widget->setObjectName(QString::fromUtf8(name));
    widget->setGeometry(r.toPixels());
    return widget;
}

QFont font(
    const QString &family, qreal points, bool bold = false, bool italic = false, bool underline = false);
// "MS Sans Serif", the face most controls of the three windows use.
QFont msSans(qreal points, bool bold = false, bool italic = false);

// A fixed single border around a client area of the given size, centred on the
// screen (the windows have no owner to centre on).
void fixAndCentre(QWidget *window, const QSize &client);

} // namespace windowlayout
