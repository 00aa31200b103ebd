#pragma once

// One clip change of a frame, queued as a custom command: switches the
// scissor of the frame loop's viewport when the renderer reaches it. The rectangle
// is in whole window pixels with the origin at the bottom left.
class KHostClip {
public:
    // The custom command's work. Enabled: scissor on with this rectangle (a
    // negative width or height is taken as 0, an empty clip); disabled:
    // scissor off. Nothing without a frame loop or viewport.
    void doAction() const;

    bool enabled = false;
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};
