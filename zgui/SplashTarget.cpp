/*
 * Matches the children of an XML condition against six fixed strings that describe this game. Each
 * test passes its own category and value to checkIsIncluded; allIncluded and anyIncluded run the
 * tests through one table of member pointers. `def` is the answer for a category the condition
 * does not mention: true keeps it from failing allIncluded, false keeps it from satisfying
 * anyIncluded.
 */
#include "SplashTarget.h"

#include <algorithm>
#include <iterator>

namespace ZGUI {

namespace {

using Check = bool (SplashTarget::*)(const XmlElement&, bool) const;

// Every category of a condition, in the order they are tried.
const Check kChecks[] = {&SplashTarget::gameIsIncluded,     &SplashTarget::osIsIncluded,
                         &SplashTarget::deviceIsIncluded,   &SplashTarget::versionIsIncluded,
                         &SplashTarget::internetIsIncluded, &SplashTarget::storeIsIncluded};

} // namespace

SplashTarget::SplashTarget(bool tablet) : device_(tablet ? "tablet" : "phone") {}

bool SplashTarget::checkIsIncluded(XmlElement element, const std::string& category, const std::string& value,
                                   bool def) {
    bool found = false;
    // Rewinds first, so the walk covers all children even if the element was iterated before.
    element.resetIterateChildren();
    for (XmlElement child = element.iterateChildren(category); child.isValid();
         child = element.iterateChildren(category)) {
        if (child.getContent() == value) {
            return true;
        }
        found = true;
    }
    // For the value "android", children "ios" and "android" give true at the second one, "ios"
    // alone gives false whatever `def` is, and no child at all gives `def`.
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
    // Stops at the first false. A new category takes part here and in anyIncluded only once it is
    // in kChecks.
    return std::all_of(std::begin(kChecks), std::end(kChecks),
                       [&](Check check) { return (this->*check)(element, def); });
}

bool SplashTarget::anyIncluded(const XmlElement& element, bool def) const {
    return std::any_of(std::begin(kChecks), std::end(kChecks),
                       [&](Check check) { return (this->*check)(element, def); });
}

} // namespace ZGUI
