/*
 * Parenting the object to the window lets later calls find it and frees it with the window.
 */
#include "visitorname.h"

VisitorName::VisitorName(QObject *window)
    : QObject(window)
{ }

VisitorName &VisitorName::of(QObject &window)
{
    if (auto *name = window.findChild<VisitorName *>(QString(), Qt::FindDirectChildrenOnly))
        return *name;
    return *new VisitorName(&window);
}
