#pragma once
// The chart's three birth-date lists: years, month names and days. Filled and
// preselected at start-up; choosing a month refills the days of that month.

#include <QObject>
#include <QString>
#include <optional>

class Form1;

class BirthDateLists : public QObject
{
    Q_OBJECT
public:
    explicit BirthDateLists(Form1 &form);

    // The length of a month in a year typed as text; empty when the text names no
    // year the calendar can use.
    static std::optional<int> monthLength(const QString &yearText, int month);

private:
    void fillAtStartUp();
    void chooseMonth();

    Form1 &m_form;
    bool m_pickHandled = false;
};
