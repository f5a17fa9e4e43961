#pragma once

#include <QObject>

class Form1;

class NumerologyTool : public QObject
{
    Q_OBJECT
public:
    explicit NumerologyTool(Form1 &form);

private:
    Form1 &m_form;
};
