// fuzz-sources: engine/headless/SoundLength.cpp
// fuzz-link: goo_all
// Feeds arbitrary bytes to the sound length reader as a .wav and as an .ogg file: nothing may
// crash, and the length is -1 or a finite number of seconds, never below 0.
#include "FuzzCheck.h"
#include "FuzzScratch.h"
#include "SoundLength.h"

#include <cmath>
#include <fstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (const char* name : {"/sound.wav", "/sound.ogg"}) {
        const std::string path = goo_fuzz::scratchFolder() + name;
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(data), long(size));
        const double seconds = eng::soundLengthSeconds(path);
        check(seconds == -1 || (seconds >= 0 && std::isfinite(seconds)));
    }
    return 0;
}
