#pragma once
// Reading numbers typed by the visitor, converting them to integers, and writing
// numbers as text.

#include <QLocale>
#include <QString>
#include <optional>

namespace numbers {

// The leading number of a text: blanks, tabs and line feeds are skipped wherever
// they stand (so "1 0" reads 10); the decimal sign is always "."; an exponent may
// follow with E or D ("1e3", "2D2"); "&H" and "&O" prefixes read hexadecimal and
// octal (a literal whose value fits 16 bits is a signed 16-bit value, one that fits
// 32 bits a signed 32-bit value: &HFFFF is -1, &H10000 is 65536, &HFFFFFFFF is -1;
// a longer one keeps its magnitude); reading stops at the first character
// that cannot continue the number; a text holding no number gives 0. Never fails:
// a value beyond the range of a double reads as +-infinity, which no integer
// conversion below accepts.
double fromText(const QString &text);

// Nearest integer, a half to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
// Empty when the rounded value lies outside the type's range or v is not finite.
std::optional<qint16> toInt16(double v);
std::optional<qint32> toInt32(double v);

// Plain decimal text: "-" before a negative number, no grouping, the locale's
// decimal sign, at most 15 significant digits, no leading blank ("5,5", "-0,3", "18");
// plain digits from 0,0001 up to 15 digits before the sign, the exponent form beyond
// ("1E+20", "1E-05").
QString toText(double v, const QLocale &locale);
// The same with a blank before a non-negative number (" 10", " 0", "-3").
QString toTextWithSign(double v, const QLocale &locale);

// The pattern "0.000 000": a minus for a negative value, one digit (or more for
// |v| >= 10) before the locale's decimal sign, three decimals, a blank, three
// decimals, rounded to six decimals ("0,123 457", "-1,000 000"). A value that rounds
// to zero shows no minus sign.
QString formatSixDecimals(double v, const QLocale &locale);

} // namespace numbers
