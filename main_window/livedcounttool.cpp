#include "livedcounttool.h"

#include "birthdatewarning.h"
#include "form1.h"

#include "applocale.h"
#include "clock.h"
#include "dates.h"
#include "graphicalbutton.h"
#include "numbers.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>

using livedcount::Unit;

LivedCountTool::LivedCountTool(Form1 &form)
    : QObject(&form)
    , m_form(form)
    , m_box(form.controls().text6)
    , m_birthDate(dates::epoch())
{
    const Form1::Controls &ui = m_form.controls();
    // editingFinished skips a loss of focus with an unchanged text; the box is read at every one.
    m_box->installEventFilter(this);
    connect(ui.btnM, &QPushButton::clicked, this, [this] { showCount(Unit::Months); });
    connect(ui.btnD, &QPushButton::clicked, this, [this] { showCount(Unit::Days); });
    connect(ui.btnCh, &QPushButton::clicked, this, [this] { showCount(Unit::Hours); });
}

bool LivedCountTool::eventFilter(QObject *watched, QEvent *event)
{
    // A click on a button moves the focus first, so the date is read before the click counts it.
    // The box also loses the focus while the window is torn down, when Form1 is
    // already gone: the reading touches the box alone.
    if (watched == m_box && event->type() == QEvent::FocusOut)
        readBirthDate();
    return QObject::eventFilter(watched, event);
}

void LivedCountTool::readBirthDate()
{
    // No message here: a box opened while the focus moves would cut the click that
    // moved it in two. The visitor hears of a wrong date when a count needs it.
    m_birthDate = livedcount::readBirthDate(m_box->text(), AppLocale::get(), Clock::today().year());
}

void LivedCountTool::showCount(Unit unit)
{
    const Form1::Controls &ui = m_form.controls();
    if (!m_birthDate) {
        // No count from an earlier date may stand next to a text that names none.
        ui.text7->clear();
        ui.label9->clear();
        birthdatewarning::show();
        return;
    }

    const QString caption = livedcount::unitCaption(unit);
    const auto countText = [this, unit] {
        return numbers::toText(livedcount::count(unit, *m_birthDate, Clock::today()), AppLocale::get());
    };
    if (unit == Unit::Hours) {
        ui.label9->setText(caption);
        ui.text7->setText(countText());
    } else {
        ui.text7->setText(countText());
        ui.label9->setText(caption);
    }

    // The months also tell a visitor whose date cannot be a birth date.
    if (unit == Unit::Months && !livedcount::isPlausible(*m_birthDate, Clock::today()))
        birthdatewarning::show();
}
