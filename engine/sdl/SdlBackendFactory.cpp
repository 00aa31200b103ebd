/*
 * Gives the caller ownership of a new, not yet opened SdlBackend.
 */
#include "SdlBackendFactory.h"

#include "SdlBackend.h"

namespace eng {

std::unique_ptr<Backend> makeSdlBackend() {
    return std::make_unique<SdlBackend>();
}

} // namespace eng
