#pragma once

#include "FancyWindow.h"
#include "Listener.h"

#include <string>

// The enter-name dialog, "enternamewindow": asks for a player's name before the screen the player
// chose opens.
class EnterNameWindow : public ZGUI::FancyWindow, public ZGUI::Listener {
public:
    EnterNameWindow();

    // Which button opened the dialog: 0 Play, 1 casual, 2 endurance, 3 gallery, 4 options,
    // 5 new player, 6 edit name.
    void setFromButton(int from) { fromButton = from; }
    int getFromButton() const { return fromButton; }
    // The name the field starts with.
    void setPlayerName(const std::string& name) { playerName = name; }
    const std::string& getPlayerName() const { return playerName; }

private:
    int fromButton = 0;
    std::string playerName;
};
