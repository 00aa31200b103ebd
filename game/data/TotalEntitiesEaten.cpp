/*
 * Keeps per-player counts of eaten kinds in memory, loads them from an XML file and writes them
 * back on request. Loading starts each profile from a complete set of zero entries and lays the
 * stored counts over it, then picks the active player by name from the profile store. A level's
 * counts are added to the profile at activeIndex, so whatever changes the profile list must keep
 * that index right. The gallery is a separate copy, which stays as it was until
 * copyActiveToGallery runs, directly or through setActiveProfile.
 */
#include "TotalEntitiesEaten.h"

#include "AnimationDef.h"
#include "EatenEntities.h"
#include "EntityDef.h"
#include "EntityDefs.h"
#include "Log.h"
#include "Pathnames.h"
#include "Profiles.h"
#include "SafeFileWriter.h"
#include "XmlDocument.h"

#include <algorithm>
#include <climits>

namespace {

const char* const kFileName = "eatenentities.xml";
const char* const kRoot = "eatenentities";
const char* const kProfile = "profile";
const char* const kEntity = "entity";
const char* const kGooKind = "greygoo";

// a + b held within 0..INT_MAX.
int addClamped(int a, int b) {
    // The sum is made in long long because int addition could overflow before the clamp saw it:
    // INT_MAX + 5 gives INT_MAX, and 3 + -5 gives 0.
    return int(std::clamp<long long>((long long)a + b, 0, INT_MAX));
}

} // namespace

// defs is set before readXML runs, since building each profile goes through the kinds.
TotalEntitiesEaten::TotalEntitiesEaten(EntityDefs* defs) : defs(defs) {
    readXML();
}

TotalEntitiesEaten::~TotalEntitiesEaten() = default;

std::string TotalEntitiesEaten::filePath() {
    return ZGUI::Pathnames::instance()->getPreferences() + kFileName;
}

bool TotalEntitiesEaten::isTallied(const EntityDef& kind) {
    return kind.getName() != kGooKind && (kind.getImageMap() || kind.getAnimationDef());
}

// Indexing the items creates a missing entry and leaves the count of an existing one alone; only
// the picture and cell are overwritten. Without kinds the profile stays as it is.
void TotalEntitiesEaten::completeProfile(EatenNumProfile& profile) const {
    if (!defs) {
        return;
    }
    for (const auto& [name, kind] : defs->getEntityDefs()) {
        if (!isTallied(*kind)) {
            continue;
        }
        EatenNumItem& item = profile.items[name];
        if (kind->getImageMap()) {
            item.imageMap = kind->getImageMap();
            item.cell = kind->getImageMapCell();
        } else {
            // The animation is known to be there: isTallied let the kind through and it has no
            // image map.
            item.imageMap = kind->getAnimationDef()->getFirstFrameImageMap();
            item.cell = kind->getAnimationDef()->getFirstFrameCellNum();
        }
    }
}

std::unique_ptr<EatenNumProfile> TotalEntitiesEaten::emptyProfile(const std::string& name) const {
    auto profile = std::make_unique<EatenNumProfile>();
    profile->name = name;
    completeProfile(*profile);
    return profile;
}

void TotalEntitiesEaten::readXML() {
    // Profiles and index are dropped together, so the index can't refer to a profile of the
    // earlier list.
    profiles.clear();
    activeIndex = -1;
    const std::string path = filePath();
    ZGUI::XmlDocument document;
    document.loadFile(path);
    ZGUI::XmlElement root = document.getRoot();
    if (ZGUI::SafeFileWriter::isBroken(path)) {
        eng::logLine(eng::LogPriority::Warn, "TotalEntitiesEaten",
                     "the eaten totals are unreadable; play goes on with empty totals");
    } else if (root.isValid() && root.getName() == kRoot) {
        root.forEachChild(kProfile, [&](ZGUI::XmlElement& element) {
            std::string name;
            element.queryStringAttribute("name", name);
            auto profile = emptyProfile(name);
            element.forEachChild(kEntity, [&](ZGUI::XmlElement& entity) {
                std::string kind;
                int count = 0;
                // An entry counts only when it has a non-empty name and a readable count;
                // otherwise it is passed over and the kind keeps its 0. A negative count is read
                // as 0.
                if (entity.queryStringAttribute("name", kind) == 0 && !kind.empty() &&
                    entity.queryIntAttribute("count", count) == 0) {
                    // Counts of kinds the game no longer has are kept, so a data change loses nothing.
                    profile->items[kind].count = std::max(count, 0);
                }
            });
            profiles.push_back(std::move(profile));
        });
    }
    // Runs on the broken or absent file path too, so a named active player gets an empty profile
    // even when nothing was read.
    setActiveProfile();
}

bool TotalEntitiesEaten::writeXML() const {
    ZGUI::XmlElement root(kRoot);
    for (const auto& profile : profiles) {
        // A profile read without a name stays in memory but is not written back.
        if (profile->name.empty()) {
            continue;
        }
        ZGUI::XmlElement profileElement(kProfile);
        profileElement.setAttribute("name", profile->name);
        for (const auto& [kind, item] : profile->items) {
            ZGUI::XmlElement entity(kEntity);
            entity.setAttribute("name", kind);
            entity.setAttribute("count", item.count);
            profileElement.insertEndChild(entity);
        }
        root.insertEndChild(profileElement);
    }
    ZGUI::XmlDocument document;
    document.setRoot(root);
    return document.saveFile(filePath());
}

// Changes memory only: the file follows with writeXML, and the gallery copy with
// copyActiveToGallery.
void TotalEntitiesEaten::addEatenEntities(const EatenEntities* eaten) {
    if (!eaten || activeIndex < 0) {
        return;
    }
    EatenNumProfile& profile = *profiles[size_t(activeIndex)];
    for (int i = 0; i < eaten->getNumEntityNums(); ++i) {
        const EntityNum* record = eaten->getEntityNumByIndex(i);
        // The definition is tested before isTallied, which takes a reference and so needs one that
        // exists.
        if (record->definition && isTallied(*record->definition)) {
            EatenNumItem& item = profile.items[record->definition->getName()];
            item.count = addClamped(item.count, record->count);
        }
    }
}

void TotalEntitiesEaten::setActiveProfile() {
    const std::string& name = Profiles::instance()->getActiveProfile();
    activeIndex = name.empty() ? -1 : profileNameToIndex(name);
    if (!name.empty() && activeIndex < 0) {
        addProfile(name);
        // addProfile appends, so the new profile is the last one: with two profiles before, the
        // index becomes 2.
        activeIndex = int(profiles.size()) - 1;
    }
    copyActiveToGallery();
}

void TotalEntitiesEaten::copyActiveToGallery() {
    const EatenNumProfile* active = getActiveProfile();
    // The temporary empty profile lives until the end of the full statement, long enough to be
    // copied into the gallery.
    gallery = active ? *active : *emptyProfile("");
}

// Order and activeIndex are untouched, so the active player stays active under the new name.
void TotalEntitiesEaten::changePlayerName(const std::string& oldName, const std::string& newName) {
    for (auto& profile : profiles) {
        if (profile->name == oldName) {
            profile->name = newName;
        }
    }
}

void TotalEntitiesEaten::addProfile(const std::string& name) {
    profiles.push_back(emptyProfile(name));
}

void TotalEntitiesEaten::removeProfile(const std::string& name) {
    const int index = profileNameToIndex(name);
    if (index < 0) {
        return;
    }
    profiles.erase(profiles.begin() + index);
    // Kept pointing at the same player: an index left as it was would name the next one, or none.
    if (index < activeIndex) {
        // With index 2 active, removing 0 shifts that player to 1, while removing 3 leaves the
        // index at 2.
        --activeIndex;
    } else if (index == activeIndex) {
        activeIndex = -1;
    }
}

int TotalEntitiesEaten::getTotalEntitiesEaten() const {
    const EatenNumProfile* active = getActiveProfile();
    return active ? active->total() : 0;
}

const EatenNumProfile* TotalEntitiesEaten::getActiveProfile() const {
    // The range test turns the -1 of no active player into null, which callers here check for.
    return activeIndex >= 0 && activeIndex < int(profiles.size()) ? profiles[size_t(activeIndex)].get()
                                                                  : nullptr;
}

int TotalEntitiesEaten::profileNameToIndex(const std::string& name) const {
    for (size_t i = 0; i < profiles.size(); ++i) {
        if (profiles[i]->name == name) {
            return int(i);
        }
    }
    return -1;
}
