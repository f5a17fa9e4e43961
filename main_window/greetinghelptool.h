#pragma once

#include <QObject>

class Form1;

class GreetingHelpTool : public QObject
{
    Q_OBJECT
public:
    explicit GreetingHelpTool(Form1 &form);

private:
    Form1 &m_form;
};
