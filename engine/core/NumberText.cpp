/*
 * Wraps strtol and strtod so that a number counts only when the conversion uses the whole text and
 * the result is in range.
 */
#include "NumberText.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace eng {

bool parseWholeNumber(const std::string& text, long low, long high, long& out) {
    // Without this, empty text would pass as 0, because end would already point at the terminator.
    if (text.empty()) {
        return false;
    }
    errno = 0;
    char* end = nullptr;
    long value = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || value < low || value > high) {
        return false;
    }
    out = value;
    return true;
}

bool parseFiniteNumber(const std::string& text, double& out) {
    if (text.empty()) {
        return false;
    }
    errno = 0;
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    // isfinite refuses the words "inf" and "nan", which strtod accepts without setting errno.
    if (errno != 0 || *end != '\0' || !std::isfinite(value)) {
        return false;
    }
    out = value;
    return true;
}

} // namespace eng
