// fuzz-sources: engine/core/InputScript.cpp engine/core/KeyNames.cpp engine/core/NumberText.cpp
// fuzz-link: goo_all
// Feeds arbitrary text to the headless input script parser: nothing may crash, a refused script
// says why, and an accepted one is in frame order with touches and tilt as finite numbers.
#include "FuzzCheck.h"
#include "InputScript.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::InputScript script;
    std::string error;
    if (!eng::InputScript::parse(goo_fuzz::text(data, size), script, error)) {
        check(!error.empty());
        return 0;
    }
    long frame = 0;
    for (const eng::ScriptEvent& event : script.events()) {
        check(event.frame >= frame);
        frame = event.frame;
        check(std::isfinite(event.x) && std::isfinite(event.y));
        check(std::isfinite(event.acceleration.x) && std::isfinite(event.acceleration.y) &&
              std::isfinite(event.acceleration.z));
    }
    return 0;
}
