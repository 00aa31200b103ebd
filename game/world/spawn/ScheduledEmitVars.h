#pragma once

// One scheduled emission of an emitter: when it comes and where a path follower starts.
struct ScheduledEmitVars {
    // Seconds since the level began.
    double time = 0;
    // Path position for every path-follow description; 0 leaves them as they are.
    double pathPos = 0;
};
