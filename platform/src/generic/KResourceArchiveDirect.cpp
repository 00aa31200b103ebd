/*
 * Serves resources straight from the file system, with each name handed to the operating system as
 * a path. Opening and loading share one helper that checks the kind of file before fopen, while
 * statFile asks the system directly and so knows folders too. Nothing is kept between calls.
 */
#include "KResourceArchiveDirect.h"

#include "KResourceFileDirect.h"

#include <sys/stat.h>

#include <cstdio>

namespace {

std::FILE* openRegularFile(const char* name) {
    struct stat info;
    // The type is checked before the open because fopen can succeed on a folder in "rb" mode on
    // POSIX systems and fail only at the first read.
    if (!name || ::stat(name, &info) != 0 || !S_ISREG(info.st_mode)) {
        return nullptr;
    }
    return std::fopen(name, "rb");
}

} // namespace

KResourceResult KResourceArchiveDirect::openArchive(const char*, long, const char*) {
    return K_RESOURCE_NOT_OPEN;
}

bool KResourceArchiveDirect::enumerateFolder(const char*, KResourceEnumerateCallback, void*) {
    return true;
}

std::unique_ptr<KResourceFile> KResourceArchiveDirect::openFile(const char* name) {
    std::FILE* file = openRegularFile(name);
    if (!file) {
        return nullptr;
    }
    return std::make_unique<KResourceFileDirect>(file);
}

bool KResourceArchiveDirect::statFile(const char* name, KResourceStat* stat) {
    struct stat info;
    if (!name || ::stat(name, &info) != 0) {
        return false;
    }
    if (stat) {
        stat->isDirectory = S_ISDIR(info.st_mode);
        stat->inArchive = false;
        stat->modificationTime = int64_t(info.st_mtime);
        stat->size = int64_t(info.st_size);
    }
    return true;
}

bool KResourceArchiveDirect::loadFile(const char* name, std::vector<unsigned char>& bytes) {
    bytes.clear();
    std::FILE* file = openRegularFile(name);
    if (!file) {
        return false;
    }
    unsigned char chunk[65536];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    // fread returns 0 both at the end of the file and on an error, so the error flag decides, and
    // it has to be read before fclose.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        bytes.clear();
    }
    return !failed;
}
