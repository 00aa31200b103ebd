/*
 * Reads whole files and tests paths with stdio and POSIX stat. Reading, isFile and fileSize share
 * one regular-file test, so a directory or a device is refused alike by all of them. The two
 * folders are stored with a trailing slash, so a file name can be appended directly.
 */
#include "FileSystem.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>

namespace eng {

namespace {

// An empty path stays empty, since adding a slash would turn it into the root folder; "/data"
// becomes "/data/".
std::string withTrailingSlash(const std::string& path) {
    if (path.empty() || path.back() == '/') {
        return path;
    }
    return path + "/";
}

// Whether `path` names a regular file, with its details in `info`.
bool statRegularFile(const std::string& path, struct stat& info) {
    return !path.empty() && stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Reads a whole file into any byte container.
template <class Container> bool readWhole(const std::string& path, Container& out) {
    // Emptied before the first check, so every failing return leaves no stale bytes behind.
    out.clear();
    struct stat info;
    if (!statRegularFile(path, info)) {
        return false;
    }
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        return false;
    }
    // Bytes gather here and reach the caller only after the error check, so a read that breaks off
    // midway never hands out part of a file.
    Container data;
    char buffer[65536];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        data.insert(data.end(), buffer, buffer + got);
    }
    // fread returns 0 at the end of the file and on an error alike; only ferror tells them apart,
    // and it needs the file still open.
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        return false;
    }
    out = std::move(data);
    return true;
}

} // namespace

bool FileSystem::readFile(const std::string& path, std::vector<uint8_t>& out) const {
    return readWhole(path, out);
}

bool FileSystem::readFile(const std::string& path, std::string& out) const {
    return readWhole(path, out);
}

bool FileSystem::isFile(const std::string& path) const {
    struct stat info;
    return statRegularFile(path, info);
}

bool FileSystem::isDirectory(const std::string& path) const {
    struct stat info;
    return !path.empty() && stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

int64_t FileSystem::fileSize(const std::string& path) const {
    struct stat info;
    if (!statRegularFile(path, info)) {
        // An empty file has size 0, so a missing one needs a value of its own.
        return -1;
    }
    return int64_t(info.st_size);
}

void FileSystem::setWritablePath(const std::string& path) {
    writablePath_ = withTrailingSlash(path);
}

void FileSystem::setContentPath(const std::string& path) {
    contentPath_ = withTrailingSlash(path);
}

std::string FileSystem::defaultWritablePath() {
    // The base directory rules: a relative XDG_DATA_HOME is to be ignored.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') {
        return withTrailingSlash(dataHome);
    }
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') {
        return withTrailingSlash(home) + ".local/share/";
    }
    // Reached when neither variable holds an absolute path: the current directory serves.
    return "./";
}

} // namespace eng
