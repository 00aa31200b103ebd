#include "KMiscTools.h"

#include "AudioEngine.h"
#include "Director.h"
#include "FileSystem.h"
#include "KSysAndroid.h"
#include "UrlOpener.h"

#include <algorithm>

double KMiscTools::milliseconds_ = 0;
bool KMiscTools::initialised_ = false;
KWindow* KMiscTools::window_ = nullptr;

namespace {

std::string withoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

float volumeFraction(int volume) {
    return float(std::clamp(volume, 0, 100)) / 100.0f;
}

} // namespace

void KMiscTools::initMiscTools() {
    if (!initialised_) {
        milliseconds_ = 0;
        initialised_ = true;
    }
}

void KMiscTools::cleanup() {
    stopBackgroundMusic();
    KSysAndroid::cleanup();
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
    std::string path = cleanPath(name);
    if (!path.empty() && path.front() == '/') {
        return path;
    }
    eng::Director* director = eng::Director::instance();
    return director ? director->files().contentPath() + path : path;
}

std::string KMiscTools::getGameFolder() {
    eng::Director* director = eng::Director::instance();
    return director ? withoutTrailingSlash(director->files().contentPath()) : std::string();
}

std::string KMiscTools::getPreferencesFolder() {
    eng::Director* director = eng::Director::instance();
    return withoutTrailingSlash(director ? director->files().writablePath()
                                         : eng::FileSystem::defaultWritablePath());
}

bool KMiscTools::fileExists(const std::string& path) {
    eng::Director* director = eng::Director::instance();
    return director ? director->files().isFile(path) : eng::FileSystem().isFile(path);
}

bool KMiscTools::playBackgroundMusic(const std::string& path, int volume, bool loop, bool) {
    eng::Director* director = eng::Director::instance();
    if (!director) {
        return false;
    }
    eng::AudioEngine& audio = director->audio();
    audio.setMusicVolume(volumeFraction(volume));
    return audio.playMusic(path, loop);
}

void KMiscTools::stopBackgroundMusic() {
    if (eng::Director* director = eng::Director::instance()) {
        director->audio().stopMusic();
    }
}

void KMiscTools::setBackgroundMusicVolume(int volume) {
    if (eng::Director* director = eng::Director::instance()) {
        director->audio().setMusicVolume(volumeFraction(volume));
    }
}

bool KMiscTools::isBackgroundMusicPlaying() {
    eng::Director* director = eng::Director::instance();
    return director && director->audio().isMusicPlaying();
}

bool KMiscTools::launchURL(const std::string& url, bool) {
    eng::Director* director = eng::Director::instance();
    return director && director->urls().open(url);
}
