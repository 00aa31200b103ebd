#pragma once

#include <cstdint>

// What stat tells of a resource.
struct KResourceStat {
    bool isDirectory = false;
    bool inArchive = false;
    int64_t modificationTime = 0; // seconds
    int64_t size = 0;             // bytes
};
