#pragma once

#include <QObject>

class Form1;

class LivedCountTool : public QObject
{
    Q_OBJECT
public:
    explicit LivedCountTool(Form1 &form);

private:
    Form1 &m_form;
};
