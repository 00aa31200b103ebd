#include "Profiles.h"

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
    if (!hasActiveProfile()) {
        setDefaultToActive();
    }
}

std::string Profiles::filePath() {
    return ZGUI::Pathnames::instance()->getPreferences() + kFileName;
}

void Profiles::setDefaultToActive() {
    active_ = getDefaultName();
    if (std::find(names_.begin(), names_.end(), active_) == names_.end()) {
        names_.push_back(active_);
    }
}

void Profiles::readXML() {
    ZGUI::XmlDocument document;
    document.loadFile(filePath());
    ZGUI::XmlElement root = document.getRoot();
    if (!root.isValid() || root.getName() != kRoot) {
        return;
    }
    root.queryStringAttribute("active", active_);
    for (ZGUI::XmlElement profile = root.iterateChildren(kProfile); profile.isValid();
         profile = root.iterateChildren(kProfile)) {
        std::string name;
        if (profile.queryStringAttribute("name", name) == 0) {
            names_.push_back(name);
        }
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
