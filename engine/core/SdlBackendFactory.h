#pragma once

#include "Backend.h"

#include <memory>

namespace eng {

// The desktop window back end (engine/sdl). None, with a log line, when this
// build has no window back end.
std::unique_ptr<Backend> makeSdlBackend();

} // namespace eng
