#pragma once

#include <chrono>
#include <functional>

namespace goo_test {

// Hands finished HTTP responses of the current frame loop's client to their completions, as the
// frame loop does, every few milliseconds until `done` or `limit`; returns done().
bool pumpHttpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit);

// The same for the whole of `span`, whatever arrives.
void pumpHttpFor(std::chrono::milliseconds span);

} // namespace goo_test
