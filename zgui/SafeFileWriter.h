#pragma once

#include <string>

namespace ZGUI {

// Writes save files so that an interrupted save never loses the old copy: the bytes go to a
// temporary file in the same folder, are flushed to disk, and the temporary file is then renamed
// over the old one. A file that was found unreadable gets a second name, <name>.bad, before it is
// replaced, so some file stands under its name at every moment. Engine thread only.
class SafeFileWriter {
public:
    // Records whether the file at path failed to parse; a broken file is kept as path + ".bad"
    // when path is next written.
    static void setBroken(const std::string& path, bool broken);
    static bool isBroken(const std::string& path);

    // Writes bytes to path; false (with a log line) on failure, the old file then intact.
    static bool write(const std::string& path, const std::string& bytes);

    // The steps of write. writeTemporary leaves the bytes, flushed, in temporaryPath(path)
    // (removed again on failure); commit puts that file in place of path: keepAside links a
    // broken old file to path + ".bad", then replace renames the temporary file over path.
    static bool writeTemporary(const std::string& path, const std::string& bytes);
    static bool commit(const std::string& path);
    static bool keepAside(const std::string& path);
    static bool replace(const std::string& path);
    static std::string temporaryPath(const std::string& path);
};

} // namespace ZGUI
