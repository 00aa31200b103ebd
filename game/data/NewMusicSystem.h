#pragma once

// Stand-in until the real background music lands: it plays nothing.
class NewMusicSystem {
public:
    static NewMusicSystem* instance();
    static void deleteInstance();

    void playSong(int) {}
    // Once per frame with the frame time.
    void update(double) {}

private:
    NewMusicSystem() = default;
    static NewMusicSystem* pinstance_;
};
