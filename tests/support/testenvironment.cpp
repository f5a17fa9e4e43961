#include "testenvironment.h"

#include "appfonts.h"
#include "applocale.h"
#include "clock.h"
#include "dialogservice.h"

#include <QApplication>
#include <QStyleFactory>

namespace testenv {

void setUpApplication()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    AppFonts::install();
    AppLocale::set(QLocale(QLocale::Russian, QLocale::Russia));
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
