/*
 * Gives a test its own content folder that mirrors the bundled one through symbolic links, so
 * single files can be replaced without copying everything or touching the bundle.
 */
#include "PlayContent.h"

#include "GameFolders.h"
#include "TestPictures.h"

#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace goo_test {

namespace {
const char* const kImageMaps = "host_assets/graphics/imagemaps.xml";
}

PlayContent::PlayContent() : dir_("gooplay"), path_(dir_.path() + "/") {
    const fs::path bundle = GOO_SOURCE_DIR "/content";
    for (const auto& entry : fs::recursive_directory_iterator(bundle)) {
        const fs::path target = fs::path(path_) / fs::relative(entry.path(), bundle);
        if (entry.is_directory()) {
            // The iterator yields a folder before its contents, so the links below find it made.
            fs::create_directories(target);
        } else {
            fs::create_symlink(entry.path(), target);
        }
    }
}

void PlayContent::write(const std::string& name, const std::string& bytes) const {
    std::error_code ignored;
    // Removes the link first; writing through it would change the bundled file. A name not there
    // yet is no error.
    fs::remove(path_ + name, ignored);
    writeFile(path_ + name, bytes);
}

void PlayContent::writeLevel(const std::string& name, const std::string& xml) const {
    write("host_assets/levels_full/" + name, xml);
}

void PlayContent::addImageMap(const std::string& name, int width, int height) const {
    // Three bytes of 200 per pixel, an even grey: 4 by 2 takes 24 bytes.
    writeRgbPng(path_ + "host_assets/graphics/" + name + ".png", width, height,
                std::vector<uint8_t>(size_t(width) * height * 3, 200));
    std::string maps = readFile(path_ + kImageMaps);
    const std::string entry = "<imagemap name=\"" + name + "\" filename=\"" + name + "\" width=\"" +
                              std::to_string(width) + "\" height=\"" + std::to_string(height) +
                              "\"><fullimagecell/></imagemap>\n";
    // The entry goes in just before the last closing tag, which must be present: otherwise insert
    // throws std::out_of_range.
    maps.insert(maps.rfind("</imagemaps>"), entry);
    write(kImageMaps, maps);
}

} // namespace goo_test
