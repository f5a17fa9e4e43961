#include "birthdatelists.h"

#include "birthdatewarning.h"
#include "form1.h"

#include "applocale.h"
#include "clock.h"
#include "dates.h"

#include <QComboBox>
#include <utility>

namespace {

// The year list's entry shown at start: 25 years before the current one.
constexpr int preselectedYear = 75;
constexpr int preselectedMonth = 2; // March
constexpr int preselectedDay = 6;   // the 7th

} // namespace

BirthDateLists::BirthDateLists(Form1 &form)
    : QObject(&form)
    , m_form(form)
{
    const Form1::Controls &ui = m_form.controls();
    // A pick by mouse or keyboard emits both signals, the index change first; a
    // position set in code emits only the change, and re-picking the shown month
    // (which refills too: the year may have changed since) only the activation.
    connect(ui.combo2, &QComboBox::currentIndexChanged, this, [this] {
        chooseMonth();
        // The activation that follows in the same pick must not run it again.
        m_pickHandled = true;
        QMetaObject::invokeMethod(
            this, [this] { m_pickHandled = false; }, Qt::QueuedConnection);
    });
    connect(ui.combo2, &QComboBox::activated, this, [this] {
        if (!std::exchange(m_pickHandled, false))
            chooseMonth();
    });
    fillAtStartUp();
}

void BirthDateLists::fillAtStartUp()
{
    const Form1::Controls &ui = m_form.controls();
    const QLocale locale = AppLocale::get();

    for (int year = Clock::today().year() - 100; year <= Clock::today().year(); ++year)
        ui.combo1->addItem(QString::number(year));
    for (int month = 1; month <= 12; ++month)
        ui.combo2->addItem(dates::monthName(month, locale));

    ui.combo1->setCurrentIndex(preselectedYear);
    // Setting the month fills the day list through the month choice; running it
    // once more keeps the start-up the same however the list reports the change.
    ui.combo2->setCurrentIndex(preselectedMonth);
    chooseMonth();
    ui.combo3->setCurrentIndex(preselectedDay);
}

std::optional<int> BirthDateLists::monthLength(const QString &yearText, int month)
{
    bool ok = false;
    int year = yearText.trimmed().toInt(&ok);
    if (!ok || month < 1 || month > 12)
        return std::nullopt;
    // A two-digit year is read as the date reader reads it.
    if (year >= 0 && year < 100)
        year += year < 30 ? 2000 : 1900;
    const std::optional<QDate> first = dates::fromParts(year, month, 1);
    if (!first)
        return std::nullopt;
    return first->daysInMonth();
}

void BirthDateLists::chooseMonth()
{
    const Form1::Controls &ui = m_form.controls();
    const int monthPosition = ui.combo2->currentIndex();
    if (monthPosition < 0)
        return;

    const std::optional<int> days = monthLength(ui.combo1->currentText(), monthPosition + 1);
    if (!days) {
        birthdatewarning::show();
        return;
    }

    // Refill the days; whatever the day field shows stays as it is.
    QComboBox *dayList = ui.combo3;
    const QString shown = dayList->currentText();
    QStringList entries;
    for (int day = 1; day <= *days; ++day)
        entries << QString::number(day);
    const QSignalBlocker blocker(dayList);
    dayList->clear();
    dayList->addItems(entries);
    dayList->setCurrentIndex(entries.indexOf(shown));
    dayList->setEditText(shown);
}
