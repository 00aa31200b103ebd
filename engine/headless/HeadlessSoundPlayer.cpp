/*
 * Simulates playback by counting time instead of producing sound. Starting a sample or music looks
 * up its length through a cache, and update adds the frame time and drops what has run out. Being
 * present in the map is what makes an instance read as playing, so finished, stopped and unknown
 * ids look alike.
 */
#include "HeadlessSoundPlayer.h"

#include "Log.h"
#include "SoundLength.h"

#include <algorithm>
#include <cstdio>

namespace eng {

namespace {

// Frame deltas add up with rounding: a sample 3 frames long must end on the third.
constexpr double kTimeSlack = 1e-9;

float clampVolume(float volume) {
    return std::clamp(volume, 0.0f, 1.0f);
}

} // namespace

double HeadlessSoundPlayer::lengthOf(const std::string& path) {
    auto known = lengths_.find(path);
    if (known != lengths_.end()) {
        return known->second;
    }
    double length = soundLengthSeconds(path);
    if (length < 0) {
        logLine(LogPriority::Error, "audio", "cannot read sound " + path);
    }
    // Failures are cached too, as a negative length, so an unreadable file is logged once and not
    // tried again.
    lengths_[path] = length;
    return length;
}

bool HeadlessSoundPlayer::preload(const std::string& path) {
    return lengthOf(path) >= 0;
}

int HeadlessSoundPlayer::play(const std::string& path, bool loop, float volume) {
    double length = lengthOf(path);
    if (length < 0) {
        return kInvalidId;
    }
    // An id is used up only when the sample can be played, so failed calls leave no gaps.
    int id = nextId_++;
    playing_[id] = Instance{length, 0, loop, clampVolume(volume)};
    return id;
}

void HeadlessSoundPlayer::stop(int id) {
    playing_.erase(id);
}

void HeadlessSoundPlayer::stopAll() {
    playing_.clear();
}

void HeadlessSoundPlayer::setVolume(int id, float volume) {
    auto found = playing_.find(id);
    if (found != playing_.end()) {
        found->second.volume = clampVolume(volume);
    }
}

SoundPlayer::State HeadlessSoundPlayer::state(int id) const {
    return playing_.count(id) ? State::Playing : State::Idle;
}

float HeadlessSoundPlayer::volume(int id) const {
    auto found = playing_.find(id);
    return found == playing_.end() ? -1.0f : found->second.volume;
}

bool HeadlessSoundPlayer::playMusic(const std::string& path, bool loop) {
    // Recorded before the file is checked, so the list also shows requests that failed.
    musicCalls_.push_back("play " + path + (loop ? " loop" : " once"));
    double length = lengthOf(path);
    if (length < 0) {
        // A failed request also ends the music that was playing before.
        music_.clear();
        return false;
    }
    music_ = path;
    musicLength_ = length;
    musicPlayed_ = 0;
    musicLoops_ = loop;
    return true;
}

void HeadlessSoundPlayer::stopMusic() {
    musicCalls_.push_back("stop");
    music_.clear();
}

void HeadlessSoundPlayer::setMusicVolume(float volume) {
    // The clamped value is what gets recorded: a request for 1.5 reads "volume 1.000".
    musicVolume_ = clampVolume(volume);
    char line[32];
    std::snprintf(line, sizeof line, "volume %.3f", double(musicVolume_));
    musicCalls_.push_back(line);
}

bool HeadlessSoundPlayer::isMusicPlaying() const {
    return !music_.empty();
}

std::string HeadlessSoundPlayer::currentMusic() const {
    return music_;
}

void HeadlessSoundPlayer::update(double seconds) {
    for (auto it = playing_.begin(); it != playing_.end();) {
        Instance& instance = it->second;
        instance.played += seconds;
        // Three frames of 1/60 s may add up to slightly under 0.05, and without the slack a 0.05 s
        // sample would last a fourth frame. Looping instances are never dropped here.
        if (!instance.loop && instance.played + kTimeSlack >= instance.length) {
            // Erasing returns the next element, so the iterator is advanced only in the other
            // branch.
            it = playing_.erase(it);
        } else {
            ++it;
        }
    }
    // Looping music needs no clock, as only stopMusic or another playMusic call ends it.
    if (!music_.empty() && !musicLoops_) {
        musicPlayed_ += seconds;
        if (musicPlayed_ + kTimeSlack >= musicLength_) {
            music_.clear();
        }
    }
}

} // namespace eng
