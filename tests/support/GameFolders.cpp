#include "GameFolders.h"

#include "Cheats.h"
#include "ContentSingletons.h"
#include "FileSystem.h"
#include "Fonts.h"
#include "ImageMaps.h"
#include "KCore.h"
#include "KWindow.h"
#include "Manager.h"
#include "Options.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace goo_test {

GameFolders::GameFolders(int screenWidth, int screenHeight, bool tablet)
    : drawing_(screenWidth, screenHeight), contentDir_("goocontent"), content_(contentDir_.path() + "/"),
      writable_(frameLoop().files().writablePath()), savedTablet_(ZGUI::Manager::isIPad) {
    deleteSingletons();
    frameLoop().files().setContentPath(content_);
    ZGUI::Manager::isIPad = tablet;
    ZGUI::Manager::classWindow = &drawing_.window();
    // The factory makes pictures once it has made a window: a probe one, which leaves the
    // platform layer set up as it is when deleted.
    delete KCore::createKWindow(0, true);
}

GameFolders::~GameFolders() {
    // A window manager started on the window host took it as its own platform window and deletes it
    // when it ends: the host is handed over, so that neither the manager nor the host outlives the other.
    if (ZGUI::Manager::instanceExists()) {
        if (ZGUI::Manager::instance()->getWindow() == &drawing_.window()) {
            drawing_.releaseWindow();
        }
        ZGUI::Manager::deleteInstance();
    }
    deleteSingletons();
    ZGUI::Manager::classWindow = nullptr;
    ZGUI::Manager::isIPad = savedTablet_;
}

void GameFolders::deleteSingletons() {
    ZGUI::Fonts::deleteInstance(); // read from the fonts folder
    ZGUI::ImageMaps::deleteInstance();
    Options::deleteInstance();
    deleteContentSingletons();
    Cheats::deleteInstance(); // started by the play screen
}

void GameFolders::writeContent(const std::string& name, const std::string& bytes) const {
    writeFile(content_ + name, bytes);
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace goo_test
