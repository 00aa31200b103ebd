/*
 * Stands in for a running frame loop while a test waits for HTTP responses.
 */
#include "HttpPump.h"

#include "FrameLoop.h"
#include "HttpClient.h"

#include <thread>

namespace goo_test {

bool pumpHttpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done() && std::chrono::steady_clock::now() < end) {
        // Looked up anew each round, so a missing loop just means waiting.
        if (eng::FrameLoop* frameLoop = eng::FrameLoop::instance()) {
            frameLoop->http().dispatchCompleted();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Asked again, so a response dispatched in the last round still counts.
    return done();
}

void pumpHttpFor(std::chrono::milliseconds span) {
    pumpHttpUntil([] { return false; }, span);
}

} // namespace goo_test
