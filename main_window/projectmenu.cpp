#include "projectmenu.h"

#include "form1.h"

#include "drawingsurface.h"
#include "frm2.h"
#include "frm3.h"
#include "graphicalbutton.h"

#include <QAction>
#include <QApplication>

namespace {

template<typename Window>
void openWindow()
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
    static bool ending = false;
    if (ending)
        return;
    ending = true;
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->isWindow() && window->isVisible())
            window->close();
    }
    QCoreApplication::quit();
    ending = false;
}
