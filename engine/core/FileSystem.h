#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// Files as the game sees them: whole-file reads and one writable folder.
class FileSystem {
public:
    // The whole file; false when it cannot be read (out is then empty).
    bool readFile(const std::string& path, std::vector<uint8_t>& out) const;
    bool readFile(const std::string& path, std::string& out) const;

    bool isFile(const std::string& path) const;
    bool isDirectory(const std::string& path) const;
    // Size in bytes, -1 when missing.
    int64_t fileSize(const std::string& path) const;

    // The folder the game may write into, ending in "/". Default
    // $XDG_DATA_HOME, else ~/.local/share.
    const std::string& writablePath() const { return writablePath_; }
    void setWritablePath(const std::string& path);

    // The folder of the bundled content, ending in "/".
    const std::string& contentPath() const { return contentPath_; }
    void setContentPath(const std::string& path);

    static std::string defaultWritablePath();

private:
    std::string writablePath_ = defaultWritablePath();
    std::string contentPath_;
};

} // namespace eng
