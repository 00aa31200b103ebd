#pragma once

#include <string>

namespace goo_test {

// A fresh, empty folder under the system temporary folder, removed with everything below it
// when this goes; path() is empty when the folder could not be made.
class TempDir {
public:
    explicit TempDir(const std::string& prefix);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

} // namespace goo_test
