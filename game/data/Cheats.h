#pragma once

#include <string>
#include <vector>

namespace ZGUI {
class DEvent;
}
class HiddenWordListener;
class SoundEffect;

// The cheat switches read by the goo's drawing, the sounds, the collisions and the steering, and
// the detector of the hidden words typed on a keyboard. The switches are set by the cheats window;
// a word, once typed, runs its action and tells the registered listeners.
class Cheats {
public:
    // The hidden words, in the order the typed buffer is searched.
    enum HiddenWord {
        WORD_BIG_GOO,       // enlarges the goo (play screen)
        WORD_HALF_TIME,     // halves the level time (play screen)
        WORD_ALL_LEVELS,    // every level unlocked (getAllLevels; level map and endurance menu recount)
        WORD_VERSION,       // shows the title screen's version label
        WORD_ALL_CHEATS,    // every cheat available in the cheats window (getCheats)
        WORD_MEDALS,        // the level map writes its medals
        WORD_CHEATS_DIALOG, // opens the cheats window
        WORD_COUNT
    };
    // Length of the rolling buffer of typed characters.
    static constexpr int kBufferLength = 8;

    // The singleton, made on first use: every switch off, the buffer blank.
    static Cheats* instance();
    static void deleteInstance();

    // The text of a hidden word; empty for a number outside the table.
    static std::string getHiddenWord(int word);

    // Once per frame (nothing to do between events).
    void update() {}
    // Every toolkit event: characters '0' to 'z' roll into the buffer, which is then searched for
    // the hidden words in table order; a hit runs its action and blanks the buffer.
    void messageCallback(ZGUI::DEvent& event);
    // The buffer as typed so far, blanks included (for tests).
    const std::string& getTypedBuffer() const { return typed_; }

    // Listeners of the hidden words (not owned; each removes itself before it is deleted).
    void addHiddenWordListener(HiddenWordListener* listener);
    void removeHiddenWordListener(HiddenWordListener* listener);

    bool getAllLevels() const { return allLevels_; }
    bool getCheats() const { return cheats_; }

    bool getWideEyes() const { return wideEyes_; }
    void setWideEyes(bool on) { wideEyes_ = on; }
    bool getSmallEyes() const { return smallEyes_; }
    void setSmallEyes(bool on) { smallEyes_ = on; }
    bool getBigEyes() const { return bigEyes_; }
    void setBigEyes(bool on) { bigEyes_ = on; }
    bool getCyclops() const { return cyclops_; }
    void setCyclops(bool on) { cyclops_ = on; }
    bool getPersonify() const { return personify_; }
    void setPersonify(bool on) { personify_ = on; }
    bool getFelinify() const { return felinify_; }
    void setFelinify(bool on) { felinify_ = on; }
    bool getRainbowColor() const { return rainbowColor_; }
    void setRainbowColor(bool on) { rainbowColor_ = on; }
    bool getSuperFast() const { return superFast_; }
    void setSuperFast(bool on) { superFast_ = on; }
    bool getGoThroughWalls() const { return goThroughWalls_; }
    void setGoThroughWalls(bool on) { goThroughWalls_ = on; }
    bool getInvinsible() const { return invinsible_; }
    void setInvinsible(bool on) { invinsible_ = on; }
    bool getGravityWell() const { return gravityWell_; }
    void setGravityWell(bool on) { gravityWell_ = on; }

    // The replacement eaten sounds of personify ("scream", "womanscream") and felinify ("cat"), looked
    // up in the sound-effect system at each call (so they never outlive it); none when unknown.
    SoundEffect* getPersonSound() const;
    SoundEffect* getWomanSound() const;
    SoundEffect* getCatSound() const;

    // False while a switch that makes play easier is on (super fast, through walls, invincible,
    // gravity well): level results are then not recorded.
    bool allowLevelToCount() const;

private:
    Cheats();
    Cheats(const Cheats&) = delete;
    Cheats& operator=(const Cheats&) = delete;

    void typeCharacter(char c);
    void runWord(int word);

    static Cheats* pinstance_;

    std::string typed_;
    std::vector<HiddenWordListener*> listeners_;
    bool allLevels_ = false;
    bool cheats_ = false;
    bool wideEyes_ = false;
    bool smallEyes_ = false;
    bool bigEyes_ = false;
    bool cyclops_ = false;
    bool personify_ = false;
    bool felinify_ = false;
    bool rainbowColor_ = false;
    bool superFast_ = false;
    bool goThroughWalls_ = false;
    bool invinsible_ = false;
    bool gravityWell_ = false;
};
