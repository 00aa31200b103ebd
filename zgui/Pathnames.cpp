/*
 * Computes the folder paths once, in the constructor, and holds them as strings until
 * deleteInstance. The tablet flag is read at that moment, so a later change of the flag has no
 * effect on an existing instance. The preferences folder is the only one created here; the others
 * are just composed as names and converted.
 */
#include "Pathnames.h"

#include "KMiscTools.h"
#include "Log.h"
#include "Manager.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace ZGUI {

Pathnames* Pathnames::pinstance_ = nullptr;

Pathnames* Pathnames::instance() {
    if (!pinstance_) {
        pinstance_ = new Pathnames();
    }
    return pinstance_;
}

void Pathnames::deleteInstance() {
    delete pinstance_;
    // Null lets the next instance() build a new object; references obtained from the getters end
    // with the old one.
    pinstance_ = nullptr;
}

Pathnames::Pathnames() {
    KMiscTools::initMiscTools();
    productFolder_ = "gobblon";
    preferences_ = KMiscTools::getPreferencesFolder() + "/" + productFolder_ + "/";
    // Reads preferences_, so it must follow the line that sets it.
    makePreferencesFolder();
    root_ = "";

    // The layout names use "\\" between folders; makeFilePath turns them into paths.
    const std::string data = root_ + "host_assets\\";
    const std::string graphics = data + "graphics\\";
    const bool tablet = Manager::isIPad;
    dataFolder_ = KMiscTools::makeFilePath(data);
    levels_ = KMiscTools::makeFilePath(data + "levels_full\\");
    graphics_ = KMiscTools::makeFilePath(graphics);
    oldGraphics_ = KMiscTools::makeFilePath(graphics + "oldgraphics\\");
    newGraphics_ = KMiscTools::makeFilePath(graphics + "newgraphics\\");
    sounds_ = KMiscTools::makeFilePath(data + "sounds\\");
    music_ = KMiscTools::makeFilePath(root_ + "music\\");
    fonts_ = KMiscTools::makeFilePath(data + "f\\");
    specificBoth_ = KMiscTools::makeFilePath(graphics + (tablet ? "ipad_full\\" : "iphone_full\\"));
    specificVersion_ = KMiscTools::makeFilePath(graphics + "full\\");
    specificDevice_ = KMiscTools::makeFilePath(graphics + (tablet ? "ipad\\" : "iphone\\"));
}

void Pathnames::makePreferencesFolder() const {
    // The engine's writable folder may not exist yet on a fresh account.
    std::error_code ignored;
    // Also makes missing parents. Its error can be dropped: if the folder is still missing, the
    // mkdir below fails and is logged.
    std::filesystem::create_directories(KMiscTools::getPreferencesFolder(), ignored);
    // Save files are the player's own: nobody else may read them.
    if (::mkdir(preferences_.c_str(), 0700) != 0 && errno != EEXIST) {
        // Copied first, because building the message may change errno.
        const int error = errno;
        eng::logLine(eng::LogPriority::Error, "Pathnames",
                     "cannot create the preferences folder " + preferences_ + ": " + std::strerror(error));
    }
}

} // namespace ZGUI
