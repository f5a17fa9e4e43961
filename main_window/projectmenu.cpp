#include "projectmenu.h"

#include "form1.h"

#include "drawingsurface.h"
#include "frm2.h"
#include "frm3.h"
#include "graphicalbutton.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QTimer>

namespace {

template <typename Window> void openWindow()
{
    // Each choice adds a window of its own, with no owner; it deletes itself
    // when closed and nothing here keeps it.
    auto *window = new Window();
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    window->activateWindow();
}

} // namespace

ProjectMenu::ProjectMenu(Form1 &form)
    : QObject(&form)
    , m_form(form)
{
    const Form1::Controls &ui = m_form.controls();
    connect(ui.itmFlagi, &QAction::triggered, this, [] { openWindow<Frm2>(); });
    connect(ui.imtfrm3, &QAction::triggered, this, [] { openWindow<Frm3>(); });
    connect(ui.mnuExit, &QAction::triggered, this, &ProjectMenu::endProgram);
    connect(ui.command2, &QPushButton::clicked, this, &ProjectMenu::endProgram);
    connect(ui.command5, &QPushButton::clicked, ui.surface, &DrawingSurface::clear);
}

void ProjectMenu::endProgram()
{
    // Closing the main window comes back here through its close event.
    static bool ending = false;
    if (ending)
        return;
    ending = true;

    QList<QPointer<QWidget>> windows;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            windows.append(window);
    }
    // Stop every timer first (the marquees, a chart drawing in progress), so
    // nothing ticks between here and the end of the event loop, even in a
    // window that is only deleted later.
    for (const QPointer<QWidget> &window : std::as_const(windows)) {
        const QList<QTimer *> timers = window->findChildren<QTimer *>();
        for (QTimer *timer : timers)
            timer->stop();
    }
    for (const QPointer<QWidget> &window : std::as_const(windows)) {
        if (window)
            window->close();
    }
    // Does nothing unless the event loop runs (as in tests).
    QCoreApplication::quit();
    ending = false;
}
