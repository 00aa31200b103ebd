/*
 * Saves a file by writing a temporary neighbour, flushing it and renaming it over the target,
 * which replaces the old file in one step. write runs writeTemporary and then commit, and commit
 * calls keepAside before replace. A process-wide set of paths, maintained by setBroken, tells
 * keepAside which old files need a .bad name first. Once the temporary file is open, a failure up
 * to and including the rename removes it and leaves the target in place. The set has no lock,
 * which is why calls must stay on one thread.
 */
#include "SafeFileWriter.h"

#include "Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>

namespace ZGUI {

namespace {

const char* const kLogTag = "SafeFileWriter";

std::set<std::string>& brokenPaths() {
    static std::set<std::string> paths;
    return paths;
}

// Call straight after the failing call, while errno still tells why.
void logFailure(const std::string& what, const std::string& path) {
    const int error = errno;
    eng::logLine(eng::LogPriority::Error, kLogTag, what + " " + path + ": " + std::strerror(error));
}

// write may take fewer bytes than asked. If the first call takes 4096 of 10000, the next starts at
// offset 4096 with 5904 left. EINTR means that nothing was written, so the same part is tried
// again. Empty input succeeds without a call.
bool writeAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += size_t(written);
    }
    return true;
}

// Makes a finished rename durable; a failure here loses nothing, so it is not reported.
void syncFolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    // "saves/a.xml" gives "saves", "/a.xml" gives "/" and "a.xml" gives ".".
    std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

// Paths are compared as text, so the same spelling must be used here and in the later write.
// Clearing a path that was never marked does nothing.
void SafeFileWriter::setBroken(const std::string& path, bool broken) {
    if (broken) {
        brokenPaths().insert(path);
    } else {
        brokenPaths().erase(path);
    }
}

bool SafeFileWriter::isBroken(const std::string& path) {
    return brokenPaths().count(path) != 0;
}

std::string SafeFileWriter::temporaryPath(const std::string& path) {
    // The name differs only by its suffix, which keeps both files in one folder; rename cannot
    // cross file systems.
    return path + ".tmp";
}

bool SafeFileWriter::write(const std::string& path, const std::string& bytes) {
    return writeTemporary(path, bytes) && commit(path);
}

bool SafeFileWriter::writeTemporary(const std::string& path, const std::string& bytes) {
    if (path.empty()) {
        eng::logLine(eng::LogPriority::Error, kLogTag, "no file name to write");
        return false;
    }
    const std::string temporary = temporaryPath(path);
    // O_TRUNC discards what an interrupted save may have left under this name.
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        logFailure("cannot create", temporary);
        return false;
    }
    // The flush has to come before the rename, or a crash could leave the target's name on data
    // that never reached the disk.
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    if (!ok) {
        logFailure("cannot write", temporary);
    }
    // close comes first in the condition so that it runs in either case; testing ok afterwards
    // avoids a second log line for one failed save.
    if (::close(fd) != 0 && ok) {
        logFailure("cannot close", temporary);
        ok = false;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
    }
    return ok;
}

bool SafeFileWriter::commit(const std::string& path) {
    // If the broken file cannot be kept, the save is given up, because replacing it would destroy
    // its only copy.
    if (!keepAside(path)) {
        ::unlink(temporaryPath(path).c_str());
        return false;
    }
    return replace(path);
}

bool SafeFileWriter::keepAside(const std::string& path) {
    if (!isBroken(path)) {
        return true;
    }
    // A second name for the old file, so that it stays under its own name until replace.
    const std::string aside = path + ".bad";
    ::unlink(aside.c_str());
    // link refuses a name that exists, hence the unlink before it; only the latest broken file is
    // kept.
    if (::link(path.c_str(), aside.c_str()) == 0) {
        eng::logLine(eng::LogPriority::Warn, kLogTag, "kept the unreadable " + path + " as " + aside);
    } else if (errno == ENOENT) {
        // Nothing left to keep.
    } else {
        // A folder without hard links gets a copy instead.
        std::error_code error;
        if (!std::filesystem::copy_file(path, aside, std::filesystem::copy_options::overwrite_existing,
                                        error)) {
            eng::logLine(eng::LogPriority::Error, kLogTag,
                         "cannot keep aside " + path + ": " + error.message());
            return false;
        }
    }
    // Without this the next save would put the good file just written over the .bad one.
    setBroken(path, false);
    return true;
}

bool SafeFileWriter::replace(const std::string& path) {
    const std::string temporary = temporaryPath(path);
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        logFailure("cannot replace", path);
        ::unlink(temporary.c_str());
        return false;
    }
    syncFolderOf(path);
    return true;
}

} // namespace ZGUI
