#pragma once

#include <cstdint>

// Result codes of the resource operations.
enum KResourceResult : int64_t {
    K_RESOURCE_OK = 0,
    K_RESOURCE_NOT_OPEN = 1000,       // no file open; also the direct archive's openArchive
    K_RESOURCE_BAD_MODE = 1001,       // unsupported open mode
    K_RESOURCE_IO_FAILED = 1002,      // read, seek or tell failed
    K_RESOURCE_NOT_FOUND = 1003,      // no such file, or the archive file is missing
    K_RESOURCE_ARCHIVE_FAILED = 1004, // the archive could not be added
};

// Open modes; only reading is supported.
enum KResourceMode : int64_t {
    K_RESOURCE_READ = 1000,
};

// Seek origins.
enum KResourceSeek : int {
    K_RESOURCE_SEEK_SET = 0,
    K_RESOURCE_SEEK_CURRENT = 1,
    K_RESOURCE_SEEK_END = 2,
};

// Called for each name of a folder enumeration; false stops it.
using KResourceEnumerateCallback = bool (*)(const char* name, bool isDirectory, void* data);
