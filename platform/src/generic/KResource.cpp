/*
 * Finds game files by name and reads them, whole or through an open handle. loadResource, stat and
 * open share one path: the name is put in archive form and tried on the archives in order, then
 * put in file-system form and tried on the direct source; the first hit wins. The archive list and
 * the direct source are shared by the whole program, while an object holds just its own open file.
 * initialize() has to run before names can be found outside the archives.
 */
#include "KResource.h"

#include "KCore.h"
#include "KMiscTools.h"
#include "KResourceArchiveDirect.h"
#include "KResourceArchiveTar.h"

#include <strings.h>

#include <algorithm>

namespace {

// Names longer than this are cut (archives) or not looked up (file system).
constexpr size_t kMaxName = 255;

// The colon counts too, so a folder followed by ':' is recognised as a prefix by archiveName.
bool isSeparator(char c) {
    return c == '/' || c == ':' || c == '\\';
}

} // namespace

bool KResource::logOpens_ = false;

std::vector<std::unique_ptr<KResourceArchive>>& KResource::archives() {
    // Created on first use, so the list exists even if it is needed while other statics are still
    // being set up.
    static std::vector<std::unique_ptr<KResourceArchive>> list;
    return list;
}

std::unique_ptr<KResourceArchive>& KResource::direct() {
    static std::unique_ptr<KResourceArchive> source;
    return source;
}

void KResource::initialize() {
    // A repeated call keeps the present source; after cleanup() a new one is made.
    if (!direct()) {
        direct() = std::make_unique<KResourceArchiveDirect>();
    }
}

void KResource::cleanup() {
    archives().clear();
    direct().reset();
}

KResourceResult KResource::addArchive(const char* path, long flags, const char* option) {
    auto archive = std::make_unique<KResourceArchiveTar>();
    if (archive->openArchive(path, flags, option) != K_RESOURCE_OK) {
        if ((flags & 1) == 0) {
            KCore::logMessage("Resource: missing archive '%s'", path ? path : "");
        }
        return K_RESOURCE_ARCHIVE_FAILED;
    }
    // The position in the list is the search priority: a file found in an earlier archive hides
    // the same name in a later one.
    archives().push_back(std::move(archive));
    return K_RESOURCE_OK;
}

std::string KResource::archiveName(const char* name) {
    if (!name) {
        return std::string();
    }
    std::string rest = name;
    const std::string folder = KMiscTools::getGameFolder();
    // The folder counts only as a whole path component: "/game" is not the front of "/gamex/a".
    if (!folder.empty() && rest.size() >= folder.size() &&
        strncasecmp(rest.c_str(), folder.c_str(), folder.size()) == 0 &&
        (rest.size() == folder.size() || isSeparator(rest[folder.size()]))) {
        // Also takes the separator. With the folder "/game", "/Game/img/a.png" becomes
        // "img/a.png"; the name "/game" alone becomes empty, the minimum keeping the count within
        // the string.
        rest.erase(0, std::min(rest.size(), folder.size() + 1));
    }
    // Done after the folder is removed, so the folder's length does not use up the 255 characters.
    rest.resize(std::min(rest.size(), kMaxName));
    std::replace(rest.begin(), rest.end(), '\\', '/');
    return rest;
}

std::string KResource::fileSystemName(const char* name) {
    if (!name) {
        return std::string();
    }
    const std::string full = name;
    // Too long a name is given up, not cut, since a cut path could name a different file. Callers
    // take the empty result as not found.
    return full.size() > kMaxName ? std::string() : KMiscTools::cleanPath(full);
}

void KResource::logOpen(const std::string& name, int where) {
    if (!logOpens_) {
        return;
    }
    if (where < 0) {
        KCore::logMessage("Resource: failed to open '%s'", name.c_str());
    } else {
        KCore::logMessage("Resource: opened '%s' (%s)", name.c_str(), where ? "archive" : "filesystem");
    }
}

bool KResource::loadResource(const char* name, std::vector<unsigned char>& bytes) {
    const std::string inArchive = archiveName(name);
    for (const auto& archive : archives()) {
        if (archive->loadFile(inArchive.c_str(), bytes)) {
            logOpen(inArchive, 1);
            return true;
        }
    }
    const std::string path = fileSystemName(name);
    // The order of the tests matters: direct() is null before initialize() and after cleanup().
    const bool found = direct() && !path.empty() && direct()->loadFile(path.c_str(), bytes);
    // A hit is logged under the name that matched, a failure under the name as the caller gave it.
    logOpen(found ? path : std::string(name ? name : ""), found ? 0 : -1);
    return found;
}

bool KResource::stat(const char* name, KResourceStat* stat) {
    const std::string inArchive = archiveName(name);
    for (const auto& archive : archives()) {
        // Unlike loading and opening, a stat lookup writes nothing to the log.
        if (archive->statFile(inArchive.c_str(), stat)) {
            return true;
        }
    }
    const std::string path = fileSystemName(name);
    return direct() && !path.empty() && direct()->statFile(path.c_str(), stat);
}

bool KResource::enumerateFolderInArchives(const char* folder, KResourceEnumerateCallback callback,
                                          void* data) {
    const std::string inArchive = archiveName(folder);
    for (const auto& archive : archives()) {
        // A folder present in several archives is reported from each, so the callback can meet the
        // same name more than once.
        if (!archive->enumerateFolder(inArchive.c_str(), callback, data)) {
            return false;
        }
    }
    return true;
}

KResourceResult KResource::open(const char* name, KResourceMode mode) {
    // Comes before the mode test, so even a call refused for its mode closes the earlier file.
    close();
    if (mode != K_RESOURCE_READ) {
        return K_RESOURCE_BAD_MODE;
    }
    const std::string inArchive = archiveName(name);
    for (const auto& archive : archives()) {
        // The assignment is intended: a miss leaves file_ null and the loop goes on to the next
        // archive.
        if ((file_ = archive->openFile(inArchive.c_str()))) {
            logOpen(inArchive, 1);
            return K_RESOURCE_OK;
        }
    }
    const std::string path = fileSystemName(name);
    if (direct() && !path.empty()) {
        file_ = direct()->openFile(path.c_str());
    }
    logOpen(file_ ? path : std::string(name ? name : ""), file_ ? 0 : -1);
    // file_ is still null here if the direct source was missing, the name was too long or the file
    // was not there; the three cases give the same code.
    return file_ ? K_RESOURCE_OK : K_RESOURCE_NOT_FOUND;
}

KResourceResult KResource::seek(KResourceSeek origin, int offset) {
    return file_ ? file_->seek(origin, offset) : K_RESOURCE_NOT_OPEN;
}

KResourceResult KResource::tell(int& position) {
    return file_ ? file_->tell(position) : K_RESOURCE_NOT_OPEN;
}

KResourceResult KResource::read(void* buffer, unsigned long length) {
    return file_ ? file_->read(buffer, length) : K_RESOURCE_NOT_OPEN;
}

void KResource::close() {
    // Destroys the file object; harmless when none is open, which open() relies on.
    file_.reset();
}
