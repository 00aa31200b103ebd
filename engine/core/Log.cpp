/*
 * Filters log lines by priority and writes those that pass to stderr. logFormat expands its
 * arguments and hands the finished text to logLine, which assembles the whole line. Both compare
 * against one shared atomic threshold, so it can be changed while other threads log.
 */
#include "Log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <vector>

namespace eng {

namespace {

// Lines come from the frame thread and the HTTP worker.
std::atomic<int> threshold{int(LogPriority::Verbose)};

struct NamedPriority {
    const char* name;
    LogPriority priority;
};

const NamedPriority kPriorityNames[] = {{"verbose", LogPriority::Verbose},
                                        {"debug", LogPriority::Debug},
                                        {"info", LogPriority::Info},
                                        {"warn", LogPriority::Warn},
                                        {"error", LogPriority::Error}};

char priorityLetter(LogPriority priority) {
    switch (priority) {
    case LogPriority::Verbose:
        return 'V';
    case LogPriority::Debug:
        return 'D';
    case LogPriority::Info:
        return 'I';
    case LogPriority::Warn:
        return 'W';
    case LogPriority::Error:
        return 'E';
    }
    // Reached only by a value cast from outside the enum.
    return '?';
}

} // namespace

void setLogThreshold(LogPriority lowest) {
    threshold = int(lowest);
}

LogPriority logThreshold() {
    return LogPriority(threshold.load());
}

// The match is case-sensitive, so "Warn" fails; on failure priority keeps its value.
bool logPriorityFromName(const std::string& name, LogPriority& priority) {
    for (const NamedPriority& named : kPriorityNames) {
        if (name == named.name) {
            priority = named.priority;
            return true;
        }
    }
    return false;
}

void logLine(LogPriority priority, const std::string& tag, const std::string& text) {
    // A line at the threshold itself passes: with Warn (5) set, Info (4) is dropped and Warn is
    // written.
    if (int(priority) < threshold) {
        return;
    }
    // One fputs of a prepared line, so lines of two threads do not interleave.
    std::string line;
    line.reserve(tag.size() + text.size() + 4);
    line += priorityLetter(priority);
    line += '/';
    line += tag;
    line += ": ";
    line += text;
    line += '\n';
    std::fputs(line.c_str(), stderr);
}

void logFormat(LogPriority priority, const std::string& tag, const char* format, ...) {
    // Tested here as well as in logLine, so a dropped line costs no formatting.
    if (int(priority) < threshold) {
        return;
    }
    va_list args;
    va_start(args, format);
    va_list copy;
    // Measuring consumes an argument list, so it runs on a copy and leaves args fresh for the
    // second pass.
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    if (length > 0) {
        // vsnprintf reports the length without the terminator but needs room to write it, hence
        // the extra byte.
        std::vector<char> buffer(static_cast<size_t>(length) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        text.assign(buffer.data(), static_cast<size_t>(length));
    }
    va_end(args);
    // An empty result or a formatting error (negative length) still logs a line, with empty text.
    logLine(priority, tag, text);
}

} // namespace eng
