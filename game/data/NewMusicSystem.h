#pragma once

#include <string>
#include <vector>

// Chooses and starts the background music: one looping song at a time through
// the platform music player. The menus play the menu song; a level plays a song
// of the juke list, at random (never the one chosen last) or the one it forces.
class NewMusicSystem {
public:
    // The music system, made on first use with the options' music volume; no song plays yet.
    static NewMusicSystem* instance();
    static void deleteInstance();

    // Plays song n (0..3) looping from the music folder; nothing when it is the
    // song already playing or not a song number.
    void playSong(int n);
    // Plays the forced juke song, else a random juke song other than the last one chosen.
    void playRandomSong();
    // Makes playRandomSong choose that song while it is in the juke list; any
    // other number (-1) clears the choice.
    void setForceJukeSong(int song);
    // The juke-list index of a song; -1 when it is not in the list.
    int getSongJukeNum(int song) const;
    // Stops the music.
    void stop();
    // True while a song was started and not stopped.
    bool isPlaying() const { return currentSong_ != -1; }

    // Volume 0..1, handed to the platform at once.
    void setMusicVolume(double volume);
    void setMusicVolumeFromOptions();
    // Hands the stored volume to the platform again.
    void setSDKSoundVolume();
    // The stored volume in hundredths, rounded.
    int getSDKSoundVolume() const;

    // Once per frame with the frame time; the music needs nothing from it.
    void update(double) {}

private:
    NewMusicSystem();
    NewMusicSystem(const NewMusicSystem&) = delete;
    NewMusicSystem& operator=(const NewMusicSystem&) = delete;

    static NewMusicSystem* pinstance_;
    const std::vector<std::string> songFiles_ = {"a.ogg", "c.ogg", "b.ogg", "alwaysloop.ogg"};
    const std::vector<int> juke_ = {0, 1, 2};
    int currentSong_ = -1;
    int lastJukeIndex_ = -1;
    int forcedJukeIndex_ = -1;
    double musicVolume_;
};
