#pragma once
// The date-ahead tool: the date a number of days from today, on the picture
// button beside the box of days.

#include <QObject>

class Form1;

class DateAheadTool : public QObject
{
    Q_OBJECT
public:
    explicit DateAheadTool(Form1 &form);

    // Shown instead of a sentence when the count does not fit the tool's range.
    static QString outOfRangeMessage();
    // Shown when the date ahead would leave the calendar (a clock near its end).
    static QString beyondCalendarMessage();

private:
    void showDateAhead();

    Form1 &m_form;
};
