#pragma once
// The nine digit buttons: each greets the visitor by name and shows the character
// of a person of its digit.

#include <QObject>

class Form1;

class NumerologyTool : public QObject
{
    Q_OBJECT
public:
    explicit NumerologyTool(Form1 &form);

private:
    void showDigitText(int digit);

    Form1 &m_form;
};
