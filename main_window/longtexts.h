#pragma once
// The long texts built into the program: the character of each digit 1..9 and the
// five pages of the biorhythm help.

#include <QString>

namespace longtexts {

QString numerology(int digit); // 1..9
QString help(int page);        // 1..5

} // namespace longtexts
