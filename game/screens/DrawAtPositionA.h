#pragma once

#include "Window.h"

class LevelSelect;

// A child of the level map that draws the map's medals and glow at its place among the map's
// children, above the map picture and the level buttons. It never takes the pointer.
class DrawAtPositionA : public ZGUI::Window {
public:
    // Keeps a reference to the map, which outlives it.
    explicit DrawAtPositionA(LevelSelect* levelSelect) : levelSelect(levelSelect) {}

    bool contains(int, int) override { return false; }
    bool contains(double, double) override { return false; }
    void draw() override;

private:
    LevelSelect* levelSelect;
};
