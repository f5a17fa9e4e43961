#pragma once

#include <QObject>

class Form1;

class ChartTool : public QObject
{
    Q_OBJECT
public:
    explicit ChartTool(Form1 &form);

private:
    Form1 &m_form;
};
