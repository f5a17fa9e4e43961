#pragma once
// "О проекте" asks the visitor's name and greets with a note on the project;
// "Cправка биоритмы" (also Escape) shows the biorhythm help in five boxes.

#include <QObject>
#include <QString>

class Form1;

class GreetingHelpTool : public QObject
{
    Q_OBJECT
public:
    // Writes the visitor's name that the window keeps, and reads it for the help.
    GreetingHelpTool(Form1 &form, QString &visitorName);

    // The note on the project that follows "Здравствуйте " and the name.
    static QString projectGreeting();
    // What stands before the name in the first help box.
    static QString helpPrefix();

private:
    void greet();
    void showHelp();

    Form1 &m_form;
    QString &m_visitorName;
};
