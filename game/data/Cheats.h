#pragma once

namespace ZGUI {
class DEvent;
}

// Stand-in until the real cheat switches land: no cheat is ever on and typed words are ignored.
class Cheats {
public:
    static Cheats* instance();
    static void deleteInstance();

    // Once per frame.
    void update() {}
    // Every toolkit event, for the typed-word detector.
    void messageCallback(ZGUI::DEvent&) {}

private:
    Cheats() = default;
    static Cheats* pinstance_;
};
