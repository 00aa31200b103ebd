#pragma once

#include <string>

namespace eng {

// Reads `text` as a whole decimal number from `low` to `high`, nothing else in
// it; false (and `out` untouched) otherwise.
bool parseWholeNumber(const std::string& text, long low, long high, long& out);

// Reads `text` as one finite number, nothing else in it; false (and `out` untouched) otherwise.
bool parseFiniteNumber(const std::string& text, double& out);

} // namespace eng
