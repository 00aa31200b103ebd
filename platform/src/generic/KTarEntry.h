#pragma once

#include <cstdint>
#include <string>

// One file or folder of a tar archive.
struct KTarEntry {
    std::string name; // at most 255 characters
    bool isDirectory = false;
    int64_t dataOffset = 0; // where the file's bytes start in the archive
    int64_t size = 0;
    int64_t modificationTime = 0;
};
