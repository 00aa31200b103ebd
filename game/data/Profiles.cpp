/*
 * Keeps the players' names in order, with the name of the one who is playing, in a single object
 * made on first use. Making it loads the saved list and falls back to the default player when no
 * active name was read. Names enter through addProfile both from the file and from callers, so its
 * refusals hold for either. Changes stay in memory until writeXML is called; deleting the object
 * does not save them.
 */
#include "Profiles.h"

#include "Log.h"
#include "Pathnames.h"
#include "XmlDocument.h"

#include <algorithm>

Profiles* Profiles::pinstance_ = nullptr;

namespace {

const char* const kFileName = "profiles.xml";
const char* const kRoot = "profiles";
const char* const kProfile = "profile";

} // namespace

Profiles* Profiles::instance() {
    if (!pinstance_) {
        pinstance_ = new Profiles();
    }
    return pinstance_;
}

void Profiles::deleteInstance() {
    delete pinstance_;
    pinstance_ = nullptr;
}

std::string Profiles::getDefaultName() {
    return "Player 1";
}

Profiles::Profiles() {
    readXML();
    // Covers a first start without a file as well as a file with an empty active name. Nothing is
    // written to disk here.
    if (!hasActiveProfile()) {
        setDefaultToActive();
    }
}

std::string Profiles::filePath() {
    return ZGUI::Pathnames::instance()->getPreferences() + kFileName;
}

void Profiles::setDefaultToActive() {
    active_ = getDefaultName();
    // The result can be ignored: false only means the default player was already listed.
    addProfile(active_);
}

void Profiles::readXML() {
    ZGUI::XmlDocument document;
    document.loadFile(filePath());
    ZGUI::XmlElement root = document.getRoot();
    // Leaves both members empty, so the constructor goes on to the default player.
    if (!root.isValid() || root.getName() != kRoot) {
        return;
    }
    root.queryStringAttribute("active", active_);
    root.forEachChild(kProfile, [&](ZGUI::XmlElement& profile) {
        std::string name;
        profile.queryStringAttribute("name", name);
        // A nameless or repeated entry of a damaged file would be a player no dialog can tell apart.
        if (!addProfile(name)) {
            eng::logLine(eng::LogPriority::Warn, "Profiles",
                         "profiles.xml: nameless or repeated player \"" + name + "\" left out");
        }
    });
    // addProfile returns true only for a name that was absent, so the warning is tied to a real
    // repair. With active "Ann" and only "Bob" listed, the list becomes Bob, Ann.
    if (hasActiveProfile() && addProfile(active_)) {
        eng::logLine(eng::LogPriority::Warn, "Profiles",
                     "profiles.xml: the active player was not listed: added");
    }
}

bool Profiles::addProfile(const std::string& name) {
    if (name.empty() || profileExists(name)) {
        return false;
    }
    names_.push_back(name);
    return true;
}

bool Profiles::profileExists(const std::string& name) const {
    return std::find(names_.begin(), names_.end(), name) != names_.end();
}

void Profiles::removeProfile(const std::string& name) {
    // remove moves the kept names forward in their order and erase cuts off the leftover tail. An
    // unknown name leaves the list as it was.
    names_.erase(std::remove(names_.begin(), names_.end(), name), names_.end());
    if (active_ == name) {
        active_.clear();
    }
}

void Profiles::changePlayerName(const std::string& oldName, const std::string& newName) {
    // Replacing in place keeps the player's position in the list.
    std::replace(names_.begin(), names_.end(), oldName, newName);
    if (active_ == oldName) {
        active_ = newName;
    }
}

bool Profiles::writeXML() const {
    ZGUI::XmlElement root(kRoot);
    root.setAttribute("active", active_);
    for (const std::string& name : names_) {
        ZGUI::XmlElement profile(kProfile);
        profile.setAttribute("name", name);
        root.insertEndChild(profile);
    }
    ZGUI::XmlDocument document;
    document.setRoot(root);
    return document.saveFile(filePath());
}
