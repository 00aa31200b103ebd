#pragma once

#include <string>

// Number and time formatting and string-to-number conversion of the toolkit.

namespace ZGUI {

// printf "%f": six decimals.
std::string doubleToString(double value);
// printf "%d".
std::string intToString(int value);
// Seconds as minutes, a colon and two-digit seconds ("M:SS"), rounded up when roundUp, else
// truncated. A negative time gets a leading "-".
std::string doubleToTime(double seconds, bool roundUp);
// Hundredths of a second as "M:SS.cc". A negative time gets a leading "-".
std::string csIntToTime(int centiseconds);
// Decimal text with ',' between groups of three digits from 1000 up; negative numbers have no commas.
std::string intToCommaString(int value);

// The number at the start of text as atoi reads it (leading white space, a sign, digits);
// 0 when there is none; out-of-range values give int's limit.
int stringToInt(const std::string& text);
// The number at the start of text as atof reads it; 0 when there is none.
double stringToDouble(const std::string& text);
// Like stringToInt, but false (value unchanged) when text does not start with a number or the number
// does not fit in an int; trailing text is ignored ("12abc" reads 12).
bool parseLeadingInt(const std::string& text, int& value);
// Like stringToDouble, but false (value unchanged) when text does not start with a number.
bool parseLeadingDouble(const std::string& text, double& value);

} // namespace ZGUI
