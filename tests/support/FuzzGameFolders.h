#pragma once

#include "GameFolders.h"

#include <string>

#include <stdlib.h>
#include <unistd.h>

namespace goo_fuzz {

// One headless game start for the whole run (screen, content and preferences folders of its
// own, removed at exit), into which each input is written as one file. The folders go to memory
// where it can: each save syncs to disk, which would otherwise be most of a run's time.
inline goo_test::GameFolders& gameFolders() {
    static goo_test::GameFolders folders = [] {
        if (access("/dev/shm", W_OK) == 0) {
            setenv("TMPDIR", "/dev/shm", 1);
        }
        return goo_test::GameFolders(1024, 768);
    }();
    return folders;
}

// Writes the input where the game reads that file: below the content folder (a name such as
// "host_assets/graphics/imagemaps.xml"), or in the preferences folder when inPreferences.
inline std::string putFile(const std::string& name, const std::string& bytes, bool inPreferences = false) {
    goo_test::GameFolders& folders = gameFolders();
    const std::string path = (inPreferences ? folders.preferences() : folders.content()) + name;
    goo_test::writeFile(path, bytes);
    return path;
}

// A start reads the save file and writes it back; a second start from what the first wrote must
// write the same bytes again (what one start keeps, the next keeps too).
template <typename Start> bool rewriteKeeps(const std::string& path, Start start) {
    start();
    const std::string first = goo_test::readFile(path);
    start();
    return goo_test::readFile(path) == first;
}

} // namespace goo_fuzz
