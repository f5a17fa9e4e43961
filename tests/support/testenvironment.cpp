#include "testenvironment.h"

#include "applicationsetup.h"
#include "applocale.h"
#include "clock.h"
#include "dialogservice.h"
#include "randomgenerator.h"

#include <QLocale>

namespace testenv {

void setUpApplication()
{
    // As the program starts on a system that names no locale, whatever this
    // machine's locale is: Russian throughout, Qt's own buttons included.
    ApplicationSetup::apply(QLocale::c());
}

void setNow(const QDateTime &moment)
{
    Clock::setFixed(moment);
}

void restore()
{
    Clock::reset();
    AppLocale::set(QLocale(QLocale::Russian, QLocale::Russia));
    DialogService::install(nullptr);
}

} // namespace testenv

namespace testenv {

bool setClockForPick(const QDateTime &start, int n, int wanted)
{
    // RandomGenerator::pick reseeds from the clock, so probing a moment is
    // repeatable and leaves nothing behind.
    Clock::setFixed(start);
    for (int step = 0; step < 200000; ++step) {
        if (RandomGenerator::pick(static_cast<qint16>(n)) == wanted)
            return true;
        Clock::advance(7);
    }
    return false;
}

} // namespace testenv
