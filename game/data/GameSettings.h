#pragma once

#include <cstddef>
#include <string>

namespace eng {
class HttpClient;
}

// The settings of ours that no player changes and no other file holds: the splash server's address,
// the HTTP time-outs and the size caps of downloads, read once from settings.xml in the data folder
// (the cross-promotion links there are read by ZGUI::CrossPromotion). A missing file, element or
// attribute, or a value that makes no sense, leaves the default (with a log line for a bad value).
class GameSettings {
public:
    // The settings, read on first use.
    static GameSettings* instance();
    static void deleteInstance();

    // The splash server's https address, ending in "/"; empty (the default) when no splash is
    // fetched.
    const std::string& getSplashServer() const { return splashServer_; }
    // The largest splash index and picture downloads, in bytes, and the largest width or height of
    // a splash picture, in pixels.
    size_t getSplashIndexMaxBytes() const { return splashIndexMaxBytes_; }
    size_t getSplashPictureMaxBytes() const { return splashPictureMaxBytes_; }
    int getSplashPictureMaxSide() const { return splashPictureMaxSide_; }
    long getConnectTimeoutMs() const { return connectTimeoutMs_; }
    long getTotalTimeoutMs() const { return totalTimeoutMs_; }

    // Gives the client these time-outs and, as its size cap, the larger download cap; its other
    // settings stay.
    void applyHttpSettings(eng::HttpClient& client) const;

private:
    GameSettings();
    GameSettings(const GameSettings&) = delete;
    GameSettings& operator=(const GameSettings&) = delete;

    void readXML(const std::string& path);

    static GameSettings* pinstance_;
    std::string splashServer_;
    size_t splashIndexMaxBytes_ = 64 * 1024;
    size_t splashPictureMaxBytes_ = 4 * 1024 * 1024;
    int splashPictureMaxSide_ = 4096;
    long connectTimeoutMs_ = 10000;
    long totalTimeoutMs_ = 30000;
};
