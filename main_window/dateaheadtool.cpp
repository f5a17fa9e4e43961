/*
 * Answers a press of the picture button in two checked stages: the typed text becomes a 16-bit day
 * count, then the count becomes a sentence with the date. Either stage can come back empty, and
 * each has its own message.
 */
#include "dateaheadtool.h"

#include "dateahead.h"
#include "form1.h"

#include "applocale.h"
#include "clock.h"
#include "dialogservice.h"
#include "graphicalbutton.h"

#include <QLabel>
#include <QLineEdit>

DateAheadTool::DateAheadTool(Form1 &form)
    : QObject(&form)
    , m_form(form)
{
    connect(m_form.controls().cmdPusk, &QPushButton::clicked, this, &DateAheadTool::showDateAhead);
}

QString DateAheadTool::outOfRangeMessage()
{
    return QStringLiteral("Введите число дней от -32768 до 32767.");
}

QString DateAheadTool::beyondCalendarMessage()
{
    return QStringLiteral("Эта дата лежит за пределами календаря.");
}

void DateAheadTool::showDateAhead()
{
    const Form1::Controls &ui = m_form.controls();
    const QDate today = Clock::today();
    const std::optional<qint16> count = dateahead::dayCount(ui.txtKD->text());
    if (!count) {
        // The sentence of the last good count stays.
        DialogService::instance().message(outOfRangeMessage(), DialogService::Style::Plain);
        return;
    }
    // The count is read only after the check above, because dereferencing an empty optional is
    // undefined. A negative count is valid here and gives a past date.
    const std::optional<QString> sentence = dateahead::sentence(*count, today, AppLocale::get());
    if (!sentence) {
        DialogService::instance().message(beyondCalendarMessage(), DialogService::Style::Plain);
        return;
    }
    ui.lblNewDate->setText(*sentence);
}
