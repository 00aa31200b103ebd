#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace goo_fuzz {

// A folder of this run's own for the files a target writes, removed at exit; in memory where it
// can, as a save syncs to disk and that would be most of a run's time.
inline const std::string& scratchFolder() {
    static const std::string folder = [] {
        std::string pattern =
            std::string(access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") + "/goo-fuzz-XXXXXX";
        if (!mkdtemp(pattern.data())) {
            std::abort();
        }
        return pattern;
    }();
    static const bool removed = std::atexit([] { std::filesystem::remove_all(folder); }) == 0;
    (void)removed;
    return folder;
}

} // namespace goo_fuzz
