#pragma once

#include "EatenNumProfile.h"

#include <memory>
#include <string>
#include <vector>

class EatenEntities;
class EntityDef;
class EntityDefs;

// Every player's lifetime eaten totals, kept in eatenentities.xml in the preferences folder
// (layout in content/README.md). Only the tallied kinds count: every kind an entity can be drawn
// from (a picture or an animation), never the goo. Play adds to the active player only; while no
// player is active nothing is recorded.
class TotalEntitiesEaten {
public:
    // The kinds (not owned) must outlive the totals. Reads the file and makes the profile store's
    // active player active. A broken file is logged and play goes on with empty totals (the file
    // is kept aside as eatenentities.xml.bad at the next write).
    explicit TotalEntitiesEaten(EntityDefs* defs);
    ~TotalEntitiesEaten();
    TotalEntitiesEaten(const TotalEntitiesEaten&) = delete;
    TotalEntitiesEaten& operator=(const TotalEntitiesEaten&) = delete;

    // Whether a kind counts towards the totals.
    static bool isTallied(const EntityDef& kind);

    // Re-reads the file over the present totals.
    void readXML();
    // Writes every named profile with every entry, zeros included; false when the file could not
    // be written (the old one is then intact).
    bool writeXML() const;

    // Adds a level's counts of tallied kinds to the active player's totals.
    void addEatenEntities(const EatenEntities* eaten);
    // Switches to the profile store's active player, appending an empty profile when it has none,
    // and refreshes the gallery copy.
    void setActiveProfile();
    // The gallery shows a copy of the active player's totals, made here.
    void copyActiveToGallery();
    // Renames every profile named old.
    void changePlayerName(const std::string& oldName, const std::string& newName);
    // Appends a profile with every tallied kind at 0.
    void addProfile(const std::string& name);
    // Deletes the first profile of that name; the active player stays the same one (none when it
    // was the one removed).
    void removeProfile(const std::string& name);

    // The sum of the active player's counts; 0 while none is active.
    int getTotalEntitiesEaten() const;
    // The gallery copy (owned here).
    const EatenNumProfile* getEatenNumProfile() const { return &gallery; }
    // The profiles in file order (owned here), for tests and the gallery.
    const std::vector<std::unique_ptr<EatenNumProfile>>& getProfiles() const { return profiles; }
    // The active player's totals; none while no player is active.
    const EatenNumProfile* getActiveProfile() const;

private:
    std::unique_ptr<EatenNumProfile> emptyProfile(const std::string& name) const;
    // Every tallied kind gets an entry, with its picture.
    void completeProfile(EatenNumProfile& profile) const;
    int profileNameToIndex(const std::string& name) const;
    static std::string filePath();

    EntityDefs* defs;
    std::vector<std::unique_ptr<EatenNumProfile>> profiles;
    int activeIndex = -1;
    EatenNumProfile gallery;
};
