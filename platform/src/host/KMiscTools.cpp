/*
 * Keeps a game clock and the current window pointer, and forwards file, music and URL requests to
 * the running eng::FrameLoop. Each forwarded request fetches the loop anew and has its own
 * fallback when there is none. The clock moves only when a caller adds seconds to it.
 */
#include "KMiscTools.h"

#include "FileSystem.h"
#include "FrameLoop.h"
#include "KResource.h"
#include "KSysAndroid.h"
#include "SoundPlayer.h"
#include "UrlOpener.h"

#include <algorithm>

double KMiscTools::milliseconds_ = 0;
bool KMiscTools::initialised_ = false;
KWindow* KMiscTools::window_ = nullptr;

namespace {

std::string withoutTrailingSlash(std::string path) {
    // The size test keeps the root: "/data/game//" becomes "/data/game", while "/" stays.
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

float volumeFraction(int volume) {
    // 40 gives 0.4; 150 gives 1.0 and -5 gives 0.
    return float(std::clamp(volume, 0, 100)) / 100.0f;
}

} // namespace

void KMiscTools::initMiscTools() {
    // A repeated call must not restart the clock; after cleanup, the next call does.
    if (!initialised_) {
        milliseconds_ = 0;
        KResource::initialize();
        initialised_ = true;
    }
}

void KMiscTools::cleanup() {
    stopBackgroundMusic();
    KSysAndroid::cleanup();
    KResource::cleanup();
    window_ = nullptr;
    initialised_ = false;
}

void KMiscTools::incrementMillisecondsBySeconds(double seconds) {
    milliseconds_ += seconds * 1000.0;
}

double KMiscTools::getMilliseconds() {
    return milliseconds_;
}

void KMiscTools::setKWindow(KWindow* window) {
    window_ = window;
}

KWindow* KMiscTools::getKWindow() {
    return window_;
}

std::string KMiscTools::cleanPath(const std::string& name) {
    std::string path = name;
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

std::string KMiscTools::makeFilePath(const std::string& name) {
    // Backslashes are converted first, so a name starting with one also counts as absolute.
    std::string path = cleanPath(name);
    if (!path.empty() && path.front() == '/') {
        return path;
    }
    eng::FrameLoop* frameLoop = eng::FrameLoop::instance();
    // No separator is added, so the content path has to end in a slash.
    return frameLoop ? frameLoop->files().contentPath() + path : path;
}

std::string KMiscTools::getGameFolder() {
    eng::FrameLoop* frameLoop = eng::FrameLoop::instance();
    return frameLoop ? withoutTrailingSlash(frameLoop->files().contentPath()) : std::string();
}

std::string KMiscTools::getPreferencesFolder() {
    eng::FrameLoop* frameLoop = eng::FrameLoop::instance();
    return withoutTrailingSlash(frameLoop ? frameLoop->files().writablePath()
                                          : eng::FileSystem::defaultWritablePath());
}

// Tests the path as given; relative names are not passed through makeFilePath.
bool KMiscTools::fileExists(const std::string& path) {
    eng::FrameLoop* frameLoop = eng::FrameLoop::instance();
    return frameLoop ? frameLoop->files().isFile(path) : eng::FileSystem().isFile(path);
}

bool KMiscTools::playBackgroundMusic(const std::string& path, int volume, bool loop, bool) {
    eng::FrameLoop* frameLoop = eng::FrameLoop::instance();
    if (!frameLoop) {
        return false;
    }
    eng::SoundPlayer& audio = frameLoop->sounds();
    // Set before playback so that the music does not start at the previous volume.
    audio.setMusicVolume(volumeFraction(volume));
    return audio.playMusic(path, loop);
}

void KMiscTools::stopBackgroundMusic() {
    if (eng::FrameLoop* frameLoop = eng::FrameLoop::instance()) {
        frameLoop->sounds().stopMusic();
    }
}

void KMiscTools::setBackgroundMusicVolume(int volume) {
    if (eng::FrameLoop* frameLoop = eng::FrameLoop::instance()) {
        frameLoop->sounds().setMusicVolume(volumeFraction(volume));
    }
}

bool KMiscTools::isBackgroundMusicPlaying() {
    eng::FrameLoop* frameLoop = eng::FrameLoop::instance();
    return frameLoop && frameLoop->sounds().isMusicPlaying();
}

// The second argument is ignored; without a frame loop the result is false.
bool KMiscTools::launchURL(const std::string& url, bool) {
    eng::FrameLoop* frameLoop = eng::FrameLoop::instance();
    return frameLoop && frameLoop->urls().open(url);
}
