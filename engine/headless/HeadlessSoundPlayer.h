#pragma once

#include "SoundPlayer.h"

#include <map>
#include <string>
#include <vector>

namespace eng {

// The sound player of headless runs: no sound, but the state machine of a real
// one on the game clock. A sample plays for its decoded length of frame time,
// then reads Idle; a looping one plays until stopped. Music calls are recorded.
class HeadlessSoundPlayer : public SoundPlayer {
public:
    bool preload(const std::string& path) override;
    int play(const std::string& path, bool loop, float volume) override;
    void stop(int id) override;
    void stopAll() override;
    void setVolume(int id, float volume) override;
    State state(int id) const override;

    bool playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;
    bool isMusicPlaying() const override;
    std::string currentMusic() const override;

    void update(double seconds) override;

    // The volume of a playing instance, -1 when it is not playing.
    float volume(int id) const;
    float musicVolume() const { return musicVolume_; }
    // Every music call so far, one line each: "play PATH loop|once", "stop", "volume V".
    const std::vector<std::string>& musicCalls() const { return musicCalls_; }

private:
    struct Instance {
        double length;
        double played = 0;
        bool loop;
        float volume;
    };
    // The cached length of a sample, -1 when it cannot be read.
    double lengthOf(const std::string& path);

    std::map<std::string, double> lengths_;
    std::map<int, Instance> playing_;
    int nextId_ = 1;
    std::string music_;
    double musicLength_ = 0;
    double musicPlayed_ = 0;
    bool musicLoops_ = false;
    float musicVolume_ = 1;
    std::vector<std::string> musicCalls_;
};

} // namespace eng
