#include "SdlBackendFactory.h"

#include "Log.h"

namespace eng {

// Stands until the window back end lands; its developer replaces this body.
std::unique_ptr<Backend> makeSdlBackend() {
    logLine(LogPriority::Error, "runner", "this build has no window back end yet; run with --headless");
    return nullptr;
}

} // namespace eng
