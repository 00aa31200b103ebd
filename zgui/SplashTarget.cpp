#include "SplashTarget.h"

namespace ZGUI {

SplashTarget::SplashTarget(bool tablet) : device_(tablet ? "tablet" : "phone") {}

bool SplashTarget::checkIsIncluded(XmlElement element, const std::string& category, const std::string& value,
                                   bool def) {
    bool found = false;
    element.resetIterateChildren();
    for (XmlElement child = element.iterateChildren(category); child.isValid();
         child = element.iterateChildren(category)) {
        if (child.getContent() == value) {
            return true;
        }
        found = true;
    }
    return found ? false : def;
}

bool SplashTarget::gameIsIncluded(const XmlElement& element, bool def) const {
    return checkIsIncluded(element, "game", game_, def);
}

bool SplashTarget::osIsIncluded(const XmlElement& element, bool def) const {
    return checkIsIncluded(element, "os", os_, def);
}

bool SplashTarget::deviceIsIncluded(const XmlElement& element, bool def) const {
    return checkIsIncluded(element, "device", device_, def);
}

bool SplashTarget::versionIsIncluded(const XmlElement& element, bool def) const {
    return checkIsIncluded(element, "version", version_, def);
}

bool SplashTarget::internetIsIncluded(const XmlElement& element, bool def) const {
    return checkIsIncluded(element, "internet", internet_, def);
}

bool SplashTarget::storeIsIncluded(const XmlElement& element, bool def) const {
    return checkIsIncluded(element, "store", store_, def);
}

bool SplashTarget::allIncluded(const XmlElement& element, bool def) const {
    return gameIsIncluded(element, def) && osIsIncluded(element, def) && deviceIsIncluded(element, def) &&
           versionIsIncluded(element, def) && internetIsIncluded(element, def) &&
           storeIsIncluded(element, def);
}

bool SplashTarget::anyIncluded(const XmlElement& element, bool def) const {
    return gameIsIncluded(element, def) || osIsIncluded(element, def) || deviceIsIncluded(element, def) ||
           versionIsIncluded(element, def) || internetIsIncluded(element, def) ||
           storeIsIncluded(element, def);
}

} // namespace ZGUI
