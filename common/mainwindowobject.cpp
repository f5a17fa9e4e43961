/*
 * Keeps the window in a QPointer, which Qt clears on destruction, so get() then returns nullptr.
 */
#include "mainwindowobject.h"

#include "windowcaption.h"

void MainWindowObject::set(QWidget *window)
{
    s_window = window;
}

QWidget *MainWindowObject::get()
{
    return s_window.data();
}

void MainWindowObject::setCaption(const QString &caption)
{
    if (s_window)
        windowcaption::write(*s_window, caption);
}
