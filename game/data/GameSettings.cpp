/*
 * Loads settings.xml once, in the constructor, over the defaults set in the class, and passes the
 * HTTP part on to a client. Numbers go through readPositive, which writes its target only after
 * the range check, so a missing or bad attribute leaves the default standing.
 */
#include "GameSettings.h"

#include "HttpClient.h"
#include "Log.h"
#include "Pathnames.h"
#include "XmlDocument.h"
#include "XmlElement.h"

#include <algorithm>
#include <cstdint>
#include <strings.h>

namespace {

const char* const kTag = "GameSettings";
// No picture the drawing layer takes is larger.
const int kLargestPictureSide = 16384;

// Sets value from a whole-number attribute between 1 and largest; anything else leaves it.
template <typename Number>
void readPositive(const ZGUI::XmlElement& element, const char* name, long largest, Number& value) {
    int read = 0;
    if (element.queryIntAttribute(name, read) != 0) {
        return;
    }
    // The check is made on the int, before the cast: as a size_t, -1 would turn into an enormous
    // cap.
    if (read < 1 || read > largest) {
        eng::logLine(eng::LogPriority::Warn, kTag,
                     std::string("settings.xml: ") + name + " " + std::to_string(read) + " ignored");
        return;
    }
    value = Number(read);
}

} // namespace

GameSettings* GameSettings::pinstance_ = nullptr;

GameSettings* GameSettings::instance() {
    if (!pinstance_) {
        pinstance_ = new GameSettings();
    }
    return pinstance_;
}

void GameSettings::deleteInstance() {
    delete pinstance_;
    pinstance_ = nullptr;
}

GameSettings::GameSettings() {
    readXML(ZGUI::Pathnames::instance()->getDataFolder() + "settings.xml");
}

void GameSettings::readXML(const std::string& path) {
    ZGUI::XmlDocument document;
    document.loadFile(path);
    ZGUI::XmlElement root = document.getRoot();
    // Without a usable root element every default stays.
    if (!root.isValid()) {
        return;
    }
    const ZGUI::XmlElement splash = root.firstChild("splash");
    if (splash.isValid()) {
        std::string server;
        splash.queryStringAttribute("server", server);
        // Comparing eight characters covers just the scheme, in capitals or small letters. An
        // empty address is accepted without a warning, as it means no splash is fetched.
        if (server.empty() || strncasecmp(server.c_str(), "https://", 8) == 0) {
            splashServer_ = server;
        } else {
            // Only https is fetched: an address of another kind would fail every run.
            eng::logLine(eng::LogPriority::Warn, kTag, "settings.xml: splash server is not an https address");
        }
        // The empty test has to come first, because back() on an empty string is undefined.
        if (!splashServer_.empty() && splashServer_.back() != '/') {
            splashServer_ += '/';
        }
        readPositive(splash, "indexmaxbytes", INT32_MAX, splashIndexMaxBytes_);
        readPositive(splash, "picturemaxbytes", INT32_MAX, splashPictureMaxBytes_);
        readPositive(splash, "picturemaxside", kLargestPictureSide, splashPictureMaxSide_);
    }
    const ZGUI::XmlElement http = root.firstChild("http");
    if (http.isValid()) {
        readPositive(http, "connecttimeoutms", INT32_MAX, connectTimeoutMs_);
        readPositive(http, "totaltimeoutms", INT32_MAX, totalTimeoutMs_);
    }
}

void GameSettings::applyHttpSettings(eng::HttpClient& client) const {
    eng::HttpSettings settings = client.settings();
    settings.connectTimeoutMs = connectTimeoutMs_;
    settings.totalTimeoutMs = totalTimeoutMs_;
    // The client has a single cap, so it must let the larger download through: the defaults of 64
    // KiB and 4 MiB give 4 MiB.
    settings.maxBodyBytes = std::max(splashIndexMaxBytes_, splashPictureMaxBytes_);
    client.setSettings(settings);
}
