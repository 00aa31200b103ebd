#pragma once

#include "TempDir.h"

#include <string>

namespace goo_test {

// A content folder for world and screen tests: the bundled content (fonts, strings, pictures,
// sounds), linked file by file into a fresh temporary folder, plus files a test adds or replaces.
// Hand path() to the toolkit harness before the game reads anything.
class PlayContent {
public:
    PlayContent();

    // The folder, ending in "/".
    const std::string& path() const { return path_; }
    // Writes a file below the folder; a linked bundled file is replaced, never written through.
    void write(const std::string& name, const std::string& bytes) const;
    // A level file in the levels folder.
    void writeLevel(const std::string& name, const std::string& xml) const;
    // A plain picture of one colour registered under the name, one cell the size of the picture.
    void addImageMap(const std::string& name, int width, int height) const;

private:
    TempDir dir_;
    std::string path_;
};

} // namespace goo_test
