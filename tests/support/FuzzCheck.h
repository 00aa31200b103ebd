#pragma once

#include "XmlLimits.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

// Shared by the fuzz targets: a failed check aborts, so libFuzzer keeps the input.
#define check(condition) goo_fuzz::checkThat(condition, #condition)

namespace goo_fuzz {

inline void checkThat(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "check failed: %s\n", what);
        std::abort();
    }
}

inline std::string text(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// XML within what the game's own files hold: the parser recurses once per nesting level, so a
// deeper file only measures the stack.
inline bool plainXml(const std::string& text) {
    return ZGUI::XmlLimits::fits(text, 1 << 16, 64);
}

} // namespace goo_fuzz
