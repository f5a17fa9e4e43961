#pragma once
// Common set-up for the window tests: the program's own start-up with a fixed
// Russian locale, so that pictures and texts are the same on every machine.

#include <QDateTime>

namespace testenv {

void setUpApplication();
// Freezes the clock at a moment.
void setNow(const QDateTime &moment);
// Restores the clock, the locale and the dialog service.
void restore();

} // namespace testenv

namespace testenv {

// Freezes the clock at the first moment from `start` on (in steps of 7 ms) at
// which the random pick among n gives `wanted`; false if none comes within a day.
bool setClockForPick(const QDateTime &start, int n, int wanted);

} // namespace testenv
