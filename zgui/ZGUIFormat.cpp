/*
 * Formats numbers and times as text and reads numbers back from the start of a text. Both time
 * formatters take the sign off first and share minutesSeconds, and stringToDouble builds on
 * parseLeadingDouble.
 */
#include "ZGUIFormat.h"

#include "ZGUIMath.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace ZGUI {

namespace {

// "M:SS" of a non-negative whole number of seconds.
std::string minutesSeconds(long long seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld", seconds / 60, seconds % 60);
    return text;
}

} // namespace

std::string doubleToString(double value) {
    // The first call only measures, since a large double can need over 300 characters. The second
    // writes the text, its terminating zero falling on the string's own.
    int length = std::snprintf(nullptr, 0, "%f", value);
    std::string text(size_t(length > 0 ? length : 0), '\0');
    std::snprintf(text.data(), text.size() + 1, "%f", value);
    return text;
}

std::string intToString(int value) {
    return std::to_string(value);
}

std::string doubleToTime(double seconds, bool roundUp) {
    // ceil moves towards positive infinity, so with roundUp 1.2 gives "0:02" and -1.5 gives
    // "-0:01".
    double whole = roundUp ? std::ceil(seconds) : std::trunc(seconds);
    // Converted through the rounding helpers' clamp, so NaN and huge values stay defined.
    long long total = roundDownToInt(whole);
    if (total < 0) {
        return "-" + minutesSeconds(-total);
    }
    return minutesSeconds(total);
}

std::string csIntToTime(int centiseconds) {
    // Widened before negating, because the lowest int has no positive counterpart in int.
    long long total = centiseconds;
    std::string sign;
    if (total < 0) {
        sign = "-";
        total = -total;
    }
    char hundredths[8];
    std::snprintf(hundredths, sizeof hundredths, ".%02lld", total % 100);
    return sign + minutesSeconds(total / 100) + hundredths;
}

std::string intToCommaString(int value) {
    std::string digits = std::to_string(value);
    if (value < 1000) {
        return digits;
    }
    std::string text;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes where a multiple of three digits remains: 1234567 gets one with six digits
        // left and one with three, giving "1,234,567".
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            text += ',';
        }
        text += digits[i];
    }
    return text;
}

bool parseLeadingInt(const std::string& text, int& value) {
    const char* start = text.c_str();
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an older error would look
    // like a failure here.
    errno = 0;
    long parsed = std::strtol(start, &end, 10);
    // The int limits matter where long is wider than int; where the two are equal, ERANGE reports
    // the overflow.
    if (end == start || errno == ERANGE || parsed < INT_MIN || parsed > INT_MAX) {
        return false;
    }
    value = int(parsed);
    return true;
}

bool parseLeadingDouble(const std::string& text, double& value) {
    const char* start = text.c_str();
    char* end = nullptr;
    double parsed = std::strtod(start, &end);
    if (end == start) {
        return false;
    }
    value = parsed;
    return true;
}

int stringToInt(const std::string& text) {
    // strtol itself stops at the limits of long, so clamping the result to int is enough even for
    // very long digit strings.
    long parsed = std::strtol(text.c_str(), nullptr, 10);
    if (parsed < INT_MIN) {
        return INT_MIN;
    }
    if (parsed > INT_MAX) {
        return INT_MAX;
    }
    return int(parsed);
}

double stringToDouble(const std::string& text) {
    // The preset 0 is the result when parsing fails, since the parser then leaves it alone.
    double value = 0;
    parseLeadingDouble(text, value);
    return value;
}

} // namespace ZGUI
