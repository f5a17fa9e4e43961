#pragma once
// The nine digit buttons: each greets the visitor by name and shows the character
// of a person of its digit.

#include <QObject>
#include <QString>

class Form1;

class NumerologyTool : public QObject
{
    Q_OBJECT
public:
    // Reads the visitor's name that the window keeps, at every press.
    NumerologyTool(Form1 &form, const QString &visitorName);

private:
    void showDigitText(int digit);

    Form1 &m_form;
    const QString &m_visitorName;
};
