#pragma once
// The window's one message about a birth date it cannot use: the chart's lists,
// the year field and the lived-count box all say the same.

#include <QString>

namespace birthdatewarning {

QString text();
// Shows the message in a plain box.
void show();

} // namespace birthdatewarning
