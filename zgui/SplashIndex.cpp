/*
 * Checks the downloaded index text, walks its splashes in document order and fills a SplashChoice.
 * The first splash to pass the target conditions, the picture path check and the local record, in
 * that order, is chosen and its buttons are read. The walk still goes on to the end, because the
 * caller needs the names of the others to update the record.
 */
#include "SplashIndex.h"

#include "KCore.h"
#include "SplashRecords.h"
#include "SplashTarget.h"
#include "UrlOpener.h"
#include "XmlDocument.h"
#include "XmlElement.h"
#include "XmlLimits.h"

#include <cctype>

namespace ZGUI {

namespace {

std::string stringAttribute(const XmlElement& element, const char* name) {
    std::string value;
    element.queryStringAttribute(name, value);
    return value;
}

// Whether the splash's conditions let it be considered on this target.
bool isIncluded(const XmlElement& splash, const SplashTarget& target) {
    const XmlElement onlyWhen = splash.firstChild("showonlywhen");
    // A missing element sets no condition: without "showonlywhen" the splash is allowed, and
    // without "dontshowwhen" nothing excludes it. When both are present, both must agree.
    const bool allowed = !onlyWhen.isValid() || target.allIncluded(onlyWhen, true);
    const XmlElement dontWhen = splash.firstChild("dontshowwhen");
    if (!dontWhen.isValid()) {
        return allowed;
    }
    return allowed && !target.anyIncluded(dontWhen, false);
}

SplashButton readButton(const XmlElement& element) {
    // Starts as a close area with an empty url; kind and url change together, and just for an
    // accepted web link, so a URL button has a link that passed isWebUrl.
    SplashButton button;
    element.queryIntAttribute("x1", button.x1);
    element.queryIntAttribute("y1", button.y1);
    element.queryIntAttribute("x2", button.x2);
    element.queryIntAttribute("y2", button.y2);
    const std::string link = stringAttribute(element, "url");
    if (stringAttribute(element, "action") == "url") {
        if (eng::UrlOpener::isWebUrl(link)) {
            button.kind = SPLASH_BUTTON_URL;
            button.url = link;
        } else {
            // A link of another kind is never opened: the area only closes the splash.
            KCore::logMessage("splash button link refused");
        }
    }
    return button;
}

std::vector<SplashButton> readButtons(const XmlElement& splash) {
    std::vector<SplashButton> buttons;
    XmlElement list = splash.firstChild("buttons");
    if (!list.isValid()) {
        return buttons;
    }
    list.forEachChild("button", [&](XmlElement& button) { buttons.push_back(readButton(button)); });
    return buttons;
}

} // namespace

bool SplashIndex::isSafePicturePath(const std::string& path) {
    if (path.empty()) {
        return false;
    }
    size_t partStart = 0;
    for (size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/') {
            const std::string part = path.substr(partStart, i - partStart);
            if (part.empty() || part == "." || part == "..") {
                return false;
            }
            partStart = i + 1;
            continue;
        }
        // std::isalnum is undefined for negative values, which a plain char above 127 can have.
        const unsigned char c = static_cast<unsigned char>(path[i]);
        if (!std::isalnum(c) && c != '_' && c != '-' && c != '.') {
            return false;
        }
    }
    return true;
}

SplashChoice SplashIndex::parseInfoXML(const std::string& text, size_t maxBytes, const SplashTarget& target,
                                       const SplashRecords& records) {
    SplashChoice choice;
    // The limits are tested on the raw text, before the parser builds anything from it.
    if (!XmlLimits::fits(text, maxBytes, kMaxDepth)) {
        KCore::logMessage("splash index refused: too large or nested too deep");
        return choice;
    }
    XmlDocument document;
    document.loadString(text);
    XmlElement root = document.getRoot();
    if (!root.isValid() || root.getName() != "splashes") {
        return choice;
    }
    choice.parsed = true;
    root.forEachChild("splash", [&](XmlElement& splash) {
        const std::string name = stringAttribute(splash, "splashname");
        // Listed before any test, so a splash that does not suit this target still counts as named
        // by the index and keeps its record.
        choice.listed.push_back(name);
        if (choice.chosen) {
            // Splashes after the chosen one count as passed over without their conditions being
            // looked at. Before the choice, one that fails its conditions or path check is left
            // out of notShown.
            choice.notShown.push_back(name);
            return;
        }
        if (!isIncluded(splash, target)) {
            return;
        }
        const std::string link = stringAttribute(splash, "url");
        if (!isSafePicturePath(link)) {
            KCore::logMessage("splash %s skipped: its picture path is not a plain relative path",
                              name.c_str());
            return;
        }
        // The values used when the splash does not give its own.
        int showtimes = 1;
        int showfrequency = 1;
        splash.queryIntAttribute("showtimes", showtimes);
        splash.queryIntAttribute("showfrequency", showfrequency);
        if (!records.localShouldBeShown(name, showtimes, showfrequency)) {
            choice.notShown.push_back(name);
            return;
        }
        choice.chosen = true;
        choice.name = name;
        choice.imageLink = link;
        choice.buttons = readButtons(splash);
    });
    // The index may name a splash twice. With A, B, A and the first A chosen, notShown holds B, A;
    // the second A is removed so that the splash being shown is not also recorded as passed over.
    if (choice.chosen) {
        std::vector<std::string> kept;
        for (const std::string& name : choice.notShown) {
            if (name != choice.name) {
                kept.push_back(name);
            }
        }
        choice.notShown.swap(kept);
    }
    return choice;
}

} // namespace ZGUI
