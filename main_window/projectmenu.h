#pragma once
// The project menu and the window's clear and exit buttons: opens any number of
// quiz and about windows, wipes the drawing, ends the program.

#include <QObject>

class Form1;

class ProjectMenu : public QObject
{
    Q_OBJECT
public:
    explicit ProjectMenu(Form1 &form);

    // Closes every window at once and leaves the event loop.
    static void endProgram();

private:
    Form1 &m_form;
};
