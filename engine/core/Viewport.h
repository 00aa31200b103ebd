#pragma once

namespace eng {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
};

// How the design resolution is fitted into the frame.
enum class ResolutionPolicy { ShowAll = 2 }; // the whole design area, letter-boxed

// The drawing surface: the frame (window pixels) and the design resolution the
// game draws in. Scissor rectangles are in design coordinates, origin bottom left.
class Viewport {
public:
    Viewport(float frameWidth, float frameHeight);

    void setFrameSize(float width, float height);
    float frameWidth() const { return frameWidth_; }
    float frameHeight() const { return frameHeight_; }

    void setDesignResolution(float width, float height, ResolutionPolicy policy);
    float designWidth() const { return designWidth_; }
    float designHeight() const { return designHeight_; }

    // The part of the frame the design area covers, in frame pixels, origin bottom left.
    Rect designAreaInFrame() const;
    // Frame pixels per design unit.
    float scale() const;

    // Converts a frame position (origin top left, as windows report it) to design coordinates
    // (origin bottom left).
    void frameToDesign(float frameX, float frameY, float& designX, float& designY) const;
    // The reverse: a design position (origin bottom left) in frame pixels (origin top left).
    void designToFrame(float designX, float designY, float& frameX, float& frameY) const;

    void setScissorEnabled(bool enabled) { scissorEnabled_ = enabled; }
    bool isScissorEnabled() const { return scissorEnabled_; }
    void setScissorInPoints(float x, float y, float width, float height);
    const Rect& scissor() const { return scissor_; }
    // The scissor rectangle in frame pixels, origin bottom left (unrounded).
    Rect scissorInFrame() const;

private:
    float frameWidth_;
    float frameHeight_;
    float designWidth_;
    float designHeight_;
    bool scissorEnabled_ = false;
    Rect scissor_;
};

} // namespace eng
