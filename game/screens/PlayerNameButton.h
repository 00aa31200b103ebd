#pragma once

#include "Button.h"

#include <string>

// One entry of the change-player list: a player's name, white with a dark edge while chosen,
// with the edge alone under the pointer.
class PlayerNameButton : public ZGUI::Button {
public:
    PlayerNameButton() = default;
    ~PlayerNameButton() override = default;

    void setText(const std::string& text) { name = text; }
    const std::string& getText() const { return name; }

    void draw() override;

private:
    void drawEdges(double alpha);

    std::string name;
};
