#pragma once

// One level's record in one mode: whether it was completed and the best time.
struct LevelProgressItem {
    // Centiseconds meaning no time yet.
    static constexpr int kNoTime = 100000000;

    bool completed = false;
    int time = kNoTime;
};
