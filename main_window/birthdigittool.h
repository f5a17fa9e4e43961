#pragma once

#include <QObject>

class Form1;

class BirthDigitTool : public QObject
{
    Q_OBJECT
public:
    explicit BirthDigitTool(Form1 &form);

private:
    Form1 &m_form;
};
