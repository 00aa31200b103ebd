/*
 * Turns song numbers into files for the platform player and remembers the current song and the
 * juke-list position chosen last. playRandomSong only picks a number; the actual start goes
 * through playSong, which ignores the song that is already current until stop has cleared it.
 * Volume is held as a fraction and handed out in hundredths.
 */
#include "NewMusicSystem.h"

#include "KMiscTools.h"
#include "Log.h"
#include "Options.h"
#include "Pathnames.h"
#include "ZGUIMath.h"
#include "ZGUIRandom.h"

#include <algorithm>

NewMusicSystem* NewMusicSystem::pinstance_ = nullptr;

NewMusicSystem* NewMusicSystem::instance() {
    if (!pinstance_) {
        pinstance_ = new NewMusicSystem();
    }
    return pinstance_;
}

void NewMusicSystem::deleteInstance() {
    delete pinstance_;
    pinstance_ = nullptr;
}

NewMusicSystem::NewMusicSystem() : musicVolume_(Options::instance()->getMusicVolume()) {}

void NewMusicSystem::playSong(int n) {
    if (n == currentSong_) {
        return;
    }
    // Checked before anything is stopped, so a bad number leaves the present song playing.
    if (n < 0 || n >= int(songFiles_.size())) {
        eng::logLine(eng::LogPriority::Warn, "music", "no song " + std::to_string(n));
        return;
    }
    if (currentSong_ != -1) {
        stop();
    }
    currentSong_ = n;
    KMiscTools::playBackgroundMusic(ZGUI::Pathnames::instance()->getMusic() + songFiles_[n],
                                    ZGUI::roundToInt(musicVolume_ * 100), true, false);
}

void NewMusicSystem::playRandomSong() {
    if (forcedJukeIndex_ != -1) {
        // Remembered like a random pick, so the first free choice after the force is cleared is a
        // different song.
        lastJukeIndex_ = forcedJukeIndex_;
        playSong(juke_[forcedJukeIndex_]);
        return;
    }
    int index = lastJukeIndex_;
    // Draws again until the position differs: after 1 only 0 or 2 can follow. This needs at least
    // two juke songs, or the loop would not end.
    while (index == lastJukeIndex_) {
        index = ZGUI::randomInt(0, int(juke_.size()));
    }
    lastJukeIndex_ = index;
    playSong(juke_[index]);
}

void NewMusicSystem::setForceJukeSong(int song) {
    forcedJukeIndex_ = getSongJukeNum(song);
}

int NewMusicSystem::getSongJukeNum(int song) const {
    auto found = std::find(juke_.begin(), juke_.end(), song);
    return found == juke_.end() ? -1 : int(found - juke_.begin());
}

void NewMusicSystem::stop() {
    KMiscTools::stopBackgroundMusic();
    currentSong_ = -1;
}

void NewMusicSystem::setMusicVolume(double volume) {
    musicVolume_ = volume;
    setSDKSoundVolume();
}

void NewMusicSystem::setSDKSoundVolume() {
    KMiscTools::setBackgroundMusicVolume(getSDKSoundVolume());
}

int NewMusicSystem::getSDKSoundVolume() const {
    return ZGUI::roundToInt(musicVolume_ * 100);
}

void NewMusicSystem::setMusicVolumeFromOptions() {
    setMusicVolume(Options::instance()->getMusicVolume());
}
