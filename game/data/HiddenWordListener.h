#pragma once

// What the screens that carry a hidden word's effect implement (the level map recounting its
// buttons, the title screen showing its version label, ...): the cheat switches tell every
// registered listener which word was typed, after setting the word's own switch.
class HiddenWordListener {
public:
    virtual ~HiddenWordListener() = default;
    // `word` is one of Cheats::HiddenWord.
    virtual void hiddenWordTyped(int word) = 0;
};
