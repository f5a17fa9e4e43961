#pragma once

#include <QObject>

class Form1;

class DateAheadTool : public QObject
{
    Q_OBJECT
public:
    explicit DateAheadTool(Form1 &form);

private:
    Form1 &m_form;
};
