/*
 * Holds each profile's level results, loads them from and saves them to levelprogress.xml, and
 * answers questions about the active profile. readXML rebuilds the list and ends in
 * setActiveProfile, which turns the active name in Profiles into an index here; most queries then
 * go through activeProfile(), which is null while nobody is active. setProgressVars changes memory
 * only: writeXML must follow to keep a result, and calcLevelCompletionStats to bring the counts up
 * to date.
 */
#include "LevelProgress.h"

#include "Cheats.h"
#include "MedalTimes.h"
#include "Pathnames.h"
#include "Profiles.h"
#include "XmlDocument.h"

#include <algorithm>

LevelProgress* LevelProgress::pinstance_ = nullptr;

namespace {

const char* const kFileName = "levelprogress.xml";
const char* const kRoot = "levelprogress";
const char* const kProfile = "profile";
const char* const kLevel = "level";
// The element of each mode, by mode number.
const char* const kModeElements[LevelProgressProfile::kModes] = {"normal", "timeattack", "endurance"};

const int* const kLevelsInMode = LevelProgressProfile::kLevelsInMode;

// The mode an element holds; -1 for any other element.
int modeOfElement(const std::string& name) {
    for (int mode = 0; mode < LevelProgressProfile::kModes; ++mode) {
        if (name == kModeElements[mode]) {
            return mode;
        }
    }
    return -1;
}

// True when a mode element sits directly under `parent`, which marks the layout without profiles.
// The walk moves the element's own child position, so that is reset before the search and again on
// a hit.
bool hasModeChild(ZGUI::XmlElement& parent) {
    parent.resetIterateChildren();
    for (ZGUI::XmlElement child = parent.iterateChildren(); child.isValid();
         child = parent.iterateChildren()) {
        if (modeOfElement(child.getName()) >= 0) {
            parent.resetIterateChildren();
            return true;
        }
    }
    return false;
}

LevelProgressItem readItem(const ZGUI::XmlElement& level) {
    LevelProgressItem item;
    level.queryBoolAttribute("completed", item.completed);
    level.queryIntAttribute("timecs", item.time);
    // The oldest files kept whole seconds.
    int seconds = 0;
    // Read after "timecs", so whole seconds win when a level has both. writeXML writes only
    // "timecs", so the next save converts the record.
    if (level.queryIntAttribute("time", seconds) == 0) {
        item.time = MedalTimes::secondsToCentiseconds(seconds);
    }
    return item;
}

} // namespace

LevelProgress* LevelProgress::instance() {
    if (!pinstance_) {
        pinstance_ = new LevelProgress();
    }
    return pinstance_;
}

void LevelProgress::deleteInstance() {
    delete pinstance_;
    pinstance_ = nullptr;
}

// pinstance_ is still null while this runs, so nothing reached from readXML may call
// LevelProgress::instance(): that would start building another one.
LevelProgress::LevelProgress() {
    readXML();
}

std::string LevelProgress::filePath() {
    return ZGUI::Pathnames::instance()->getPreferences() + kFileName;
}

void LevelProgress::clear() {
    profiles_.clear();
    // The index goes with the list, so it cannot point into the profiles loaded next.
    activeIndex_ = -1;
}

void LevelProgress::readXML() {
    clear();
    ZGUI::XmlDocument document;
    document.loadFile(filePath());
    ZGUI::XmlElement root = document.getRoot();
    if (root.isValid() && root.getName() == kRoot) {
        // Mode elements under the root are results without a player name. They become the default
        // profile, which has to be in the list before writeXML saves it, and setDefaultToActive
        // has to come before setActiveProfile below looks up the active name. After this save the
        // file has the profile layout.
        if (hasModeChild(root)) {
            profiles_.push_back(std::make_unique<LevelProgressProfile>(Profiles::getDefaultName()));
            readModes(root, *profiles_.back());
            Profiles::instance()->setDefaultToActive();
            writeXML();
            Profiles::instance()->writeXML();
        } else {
            root.forEachChild(kProfile, [&](ZGUI::XmlElement& element) {
                std::string name;
                element.queryStringAttribute("name", name);
                profiles_.push_back(std::make_unique<LevelProgressProfile>(name));
                readModes(element, *profiles_.back());
            });
        }
    }
    // Runs for a missing or foreign file too, so a named active player gets an empty profile on a
    // first run.
    setActiveProfile();
}

void LevelProgress::readModes(const ZGUI::XmlElement& parent, LevelProgressProfile& profile) {
    // Iterating moves the element's child position, so the walk uses a copy and leaves the const
    // `parent` alone.
    ZGUI::XmlElement modes = parent;
    modes.resetIterateChildren();
    for (ZGUI::XmlElement element = modes.iterateChildren(); element.isValid();
         element = modes.iterateChildren()) {
        const int mode = modeOfElement(element.getName());
        // Unknown elements are passed over; writeXML does not write them, so they are gone after
        // the next save.
        if (mode < 0) {
            continue;
        }
        element.forEachChild(kLevel, [&](ZGUI::XmlElement& level) {
            std::string name;
            if (level.queryStringAttribute("name", name) == 0) {
                // A later record of the same level replaces the earlier one.
                *profile.findOrAdd(mode, name) = readItem(level);
            }
        });
    }
}

bool LevelProgress::writeXML() const {
    ZGUI::XmlElement root(kRoot);
    for (const auto& profile : profiles_) {
        // A nameless profile could not be chosen after a load, since setActiveProfile takes an
        // empty name as nobody.
        if (profile->name.empty()) {
            continue;
        }
        ZGUI::XmlElement profileElement(kProfile);
        profileElement.setAttribute("name", profile->name);
        for (int mode = 0; mode < LevelProgressProfile::kModes; ++mode) {
            ZGUI::XmlElement modeElement(kModeElements[mode]);
            for (const auto& [name, item] : profile->getLevels(mode)) {
                ZGUI::XmlElement level(kLevel);
                level.setAttribute("name", name);
                level.setBoolAttribute("completed", item.completed);
                level.setAttribute("timecs", item.time);
                modeElement.insertEndChild(level);
            }
            // Modes go under their profile, not under the root, where hasModeChild would take the
            // file for the layout without names.
            profileElement.insertEndChild(modeElement);
        }
        root.insertEndChild(profileElement);
    }
    ZGUI::XmlDocument document;
    document.setRoot(root);
    return document.saveFile(filePath());
}

void LevelProgress::setActiveProfile() {
    const std::string& name = Profiles::instance()->getActiveProfile();
    if (name.empty()) {
        activeIndex_ = -1;
        return;
    }
    activeIndex_ = profileNameToIndex(name);
    // A player with no results yet gets an empty profile, in memory until the next writeXML.
    // addProfile appends, so with two profiles present the new one has index 2.
    if (activeIndex_ < 0) {
        addProfile(name);
        activeIndex_ = int(profiles_.size()) - 1;
    }
}

// Null when the index is -1. The profiles are held by unique_ptr, so the pointer stays good while
// profiles_ grows; removing that profile or calling clear() ends it.
LevelProgressProfile* LevelProgress::activeProfile() {
    return activeIndex_ >= 0 && activeIndex_ < int(profiles_.size()) ? profiles_[activeIndex_].get()
                                                                     : nullptr;
}

const LevelProgressProfile* LevelProgress::activeProfile() const {
    // The cast lets both forms share one bounds check; the form it calls changes nothing.
    return const_cast<LevelProgress*>(this)->activeProfile();
}

void LevelProgress::getProgressVars(int mode, const std::string& level, bool& completed, int& time) const {
    // Both outputs are set in either case: without an active profile or a record they become false
    // and 0.
    const LevelProgressItem* item = getLevelProgressItem(mode, level);
    completed = item && item->completed;
    time = item ? item->time : 0;
}

const LevelProgressItem* LevelProgress::getLevelProgressItem(int mode, const std::string& level) const {
    const LevelProgressProfile* profile = activeProfile();
    return profile ? profile->find(mode, level) : nullptr;
}

const LevelProgressItem*
LevelProgress::getLevelProgressItemSpecificProfileIndex(int profile, int mode,
                                                        const std::string& level) const {
    return profile >= 0 && profile < int(profiles_.size()) ? profiles_[profile]->find(mode, level) : nullptr;
}

const LevelProgressItem*
LevelProgress::getLevelProgressItemSpecificProfileName(const std::string& profile, int mode,
                                                       const std::string& level) const {
    // An unknown name becomes -1, which the index form answers with null.
    return getLevelProgressItemSpecificProfileIndex(profileNameToIndex(profile), mode, level);
}

bool LevelProgress::anyProfileCompleted(int mode, const std::string& level) const {
    return std::any_of(profiles_.begin(), profiles_.end(), [&](const auto& profile) {
        const LevelProgressItem* item = profile->find(mode, level);
        return item && item->completed;
    });
}

void LevelProgress::setProgressVars(int mode, const std::string& level, bool completed, int time) {
    // Tested first, so a run with such a cheat on does not even add an empty record.
    if (!Cheats::instance()->allowLevelToCount()) {
        return;
    }
    LevelProgressProfile* profile = activeProfile();
    LevelProgressItem* item = profile ? profile->findOrAdd(mode, level) : nullptr;
    if (!item) {
        return;
    }
    // Merges with the record and never worsens it: a completed level at 4200 stays completed at
    // 4200 after an uncompleted try at 4500. The minimum relies on a new item starting with a time
    // no smaller than a real result.
    item->completed = item->completed || completed;
    item->time = std::min(item->time, time);
}

void LevelProgress::calcLevelCompletionStats() {
    if (LevelProgressProfile* profile = activeProfile()) {
        profile->calcLevelCompletionStats();
    }
}

const LevelProgressProfile& LevelProgress::counts() const {
    // With nobody active the counts come from one nameless profile without results, so the callers
    // need no null test. Being static, it outlives the returned reference.
    static const LevelProgressProfile none("");
    const LevelProgressProfile* profile = activeProfile();
    return profile ? *profile : none;
}

// This and the answers below use counts stored in the profile. setProgressVars writes to the item
// alone, so a new result shows here only after calcLevelCompletionStats.
bool LevelProgress::allTimeAttackBeaten() const {
    return counts().timeAttackCompleted >= kLevelsInMode[LevelProgressProfile::kTimeAttack];
}

bool LevelProgress::allTimeAttackBronze() const {
    return counts().timeAttackBronze >= kLevelsInMode[LevelProgressProfile::kTimeAttack];
}

bool LevelProgress::allTimeAttackSilver() const {
    return counts().timeAttackSilver >= kLevelsInMode[LevelProgressProfile::kTimeAttack];
}

bool LevelProgress::allTimeAttackGold() const {
    return counts().timeAttackGold >= kLevelsInMode[LevelProgressProfile::kTimeAttack];
}

bool LevelProgress::allNormalModeBeaten() const {
    // The normal count is held against the level number of kCasual; both names mean the same mode.
    return counts().normalCompleted >= kLevelsInMode[LevelProgressProfile::kCasual];
}

bool LevelProgress::allEnduranceModeBeaten() const {
    return counts().enduranceCompleted >= kLevelsInMode[LevelProgressProfile::kEndurance];
}

int LevelProgress::getTimeAttackBronze() const {
    return counts().timeAttackBronze;
}

int LevelProgress::getTimeAttackSilver() const {
    return counts().timeAttackSilver;
}

int LevelProgress::getTimeAttackGold() const {
    return counts().timeAttackGold;
}

// Does not look for an existing profile of that name; of two with one name, profileNameToIndex
// finds the earlier.
void LevelProgress::addProfile(const std::string& name) {
    profiles_.push_back(std::make_unique<LevelProgressProfile>(name));
}

void LevelProgress::removeProfile(const std::string& name) {
    const int index = profileNameToIndex(name);
    if (index < 0) {
        return;
    }
    profiles_.erase(profiles_.begin() + index);
    // Erasing moves the later profiles down by one, so the index follows: with 3 active, removing
    // 1 makes it 2. Removing the active profile leaves nobody active until setActiveProfile is
    // called.
    if (index < activeIndex_) {
        --activeIndex_;
    } else if (index == activeIndex_) {
        activeIndex_ = -1;
    }
}

void LevelProgress::changePlayerName(const std::string& oldName, const std::string& newName) {
    for (auto& profile : profiles_) {
        if (profile->name == oldName) {
            // Renamed in place, so activeIndex_ still means the same profile. The file keeps the
            // old name until writeXML.
            profile->name = newName;
        }
    }
}

int LevelProgress::profileNameToIndex(const std::string& name) const {
    for (size_t i = 0; i < profiles_.size(); ++i) {
        if (profiles_[i]->name == name) {
            return int(i);
        }
    }
    return -1;
}
