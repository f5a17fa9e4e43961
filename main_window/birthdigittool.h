#pragma once
// The button "Ваша цифра": the birth digit of the day, month and year boxes.

#include <QObject>

class Form1;

class BirthDigitTool : public QObject
{
    Q_OBJECT
public:
    explicit BirthDigitTool(Form1 &form);

    // Shown instead of a result when the joined number lies outside the reduction's range.
    static QString outOfRangeMessage();

private:
    void showDigit();

    Form1 &m_form;
};
