#pragma once
// The one main window object, reachable from every window so the secondary
// windows can write its caption.

#include <QPointer>
#include <QWidget>

class MainWindowObject
{
public:
    static void set(QWidget *window);
    static QWidget *get();
    // Writes the main window's caption; does nothing once that window is gone.
    static void setCaption(const QString &caption);

private:
    static inline QPointer<QWidget> s_window;
};
