/*
 * Keeps the last eight typed characters in a rolling buffer, looks for a hidden word after each
 * one and, on a hit, sets the word's own switch before telling the registered listeners. Events
 * enter through messageCallback, which filters them for typeCharacter, which in turn calls
 * runWord.
 */
#include "Cheats.h"

#include "DEvent.h"
#include "HiddenWordListener.h"
#include "SoundEffectSystem.h"

#include <algorithm>

Cheats* Cheats::pinstance_ = nullptr;

namespace {

// In the order of Cheats::HiddenWord. No word ends with another, so at most one can complete on
// a character.
const char* const kHiddenWords[Cheats::WORD_COUNT] = {
    "blobzor", "tocktick", "zapgates", "glimbet", "trixfell", "snorpa", "quobbly",
};

// Spaces lie below '0', so typing never adds one and a blank never completes a word.
const std::string kBlank(Cheats::kBufferLength, ' ');

} // namespace

Cheats* Cheats::instance() {
    if (!pinstance_) {
        pinstance_ = new Cheats();
    }
    return pinstance_;
}

void Cheats::deleteInstance() {
    delete pinstance_;
    pinstance_ = nullptr;
}

Cheats::Cheats() : typed_(kBlank) {}

std::string Cheats::getHiddenWord(int word) {
    if (word < 0 || word >= WORD_COUNT) {
        return std::string();
    }
    return kHiddenWords[word];
}

void Cheats::messageCallback(ZGUI::DEvent& event) {
    // Capitals fall in this range too, but the search is case-sensitive.
    if (event.type == ZGUI::EVENT_CHARACTER && event.character >= '0' && event.character <= 'z') {
        typeCharacter(event.character);
    }
}

void Cheats::typeCharacter(char c) {
    // Dropping one character for each one added keeps the length at kBufferLength, which the
    // longest words ("tocktick") fill exactly.
    typed_.erase(0, 1);
    typed_.push_back(c);
    for (int word = 0; word < WORD_COUNT; ++word) {
        if (typed_.find(kHiddenWords[word]) != std::string::npos) {
            // Without the blanking, "snorpa" (six letters) would stay in the buffer and run again
            // on each of the next two characters.
            typed_ = kBlank;
            runWord(word);
            return;
        }
    }
}

void Cheats::runWord(int word) {
    if (word == WORD_ALL_LEVELS) {
        allLevels_ = true;
    } else if (word == WORD_ALL_CHEATS) {
        cheats_ = true;
    }
    // A listener may remove itself while it is told.
    const std::vector<HiddenWordListener*> listeners = listeners_;
    // Walks the copy but checks the live list, so a listener removed during an earlier callback is
    // skipped and its pointer is not used; one added meanwhile waits for the next word.
    for (HiddenWordListener* listener : listeners) {
        if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end()) {
            listener->hiddenWordTyped(word);
        }
    }
}

void Cheats::addHiddenWordListener(HiddenWordListener* listener) {
    if (listener && std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end()) {
        listeners_.push_back(listener);
    }
}

void Cheats::removeHiddenWordListener(HiddenWordListener* listener) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

bool Cheats::allowLevelToCount() const {
    return !(superFast_ || goThroughWalls_ || invinsible_ || gravityWell_);
}

SoundEffect* Cheats::getPersonSound() const {
    return SoundEffectSystem::instance()->getSoundEffect("scream");
}

SoundEffect* Cheats::getWomanSound() const {
    return SoundEffectSystem::instance()->getSoundEffect("womanscream");
}

SoundEffect* Cheats::getCatSound() const {
    return SoundEffectSystem::instance()->getSoundEffect("cat");
}
