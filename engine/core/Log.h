#pragma once

#include <string>

namespace eng {

// Priorities of the system log, lowest first.
enum class LogPriority { Verbose = 2, Debug = 3, Info = 4, Warn = 5, Error = 6 };

// Lines below the threshold are dropped. Every line is written until the
// runner sets one (tests read them all).
void setLogThreshold(LogPriority lowest);
LogPriority logThreshold();
// The priority named "verbose", "debug", "info", "warn" or "error"; false for any other name.
bool logPriorityFromName(const std::string& name, LogPriority& priority);

// Writes one line "<priority letter>/<tag>: <text>" to stderr. The text is
// written as it is: it is never used as a format.
void logLine(LogPriority priority, const std::string& tag, const std::string& text);

// printf-style form; the format must be a literal of the caller's.
void logFormat(LogPriority priority, const std::string& tag, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

} // namespace eng
