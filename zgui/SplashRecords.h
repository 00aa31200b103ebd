#pragma once

#include <string>
#include <vector>

namespace ZGUI {

// How often one splash was shown, and how many runs that reached the server have passed since.
struct ShownRecord {
    std::string name;
    int timesShown = 0;
    int runsSinceLastShown = 0;
};

// The local record of splashes shown (splashads.xml in the preferences folder), in file order.
class SplashRecords {
public:
    // Reads every `splashshown` child of the root, whatever the root's name; a missing attribute
    // gives an empty name or 0. A missing or unreadable file gives no records.
    void readXML(const std::string& path);
    // Replaces the file with root `splashesshown`; false when it could not be written (the old
    // file then stays).
    bool writeXML(const std::string& path) const;

    // True when no record has this name; otherwise, for the first record of that name, whether it
    // was shown fewer than showtimes times and at least showfrequency runs ago.
    bool localShouldBeShown(const std::string& name, int showtimes, int showfrequency) const;
    // The splash is being shown: its record (the first of that name) counts one more showing and
    // runs since = 1; a name without a record gets {name, 1, 1} at the end.
    void messageShowing(const std::string& name);
    // Each name, once, in first-seen order: its record (the last of that name) counts one more
    // run; a name without a record gets {name, 0, 10000} at the end, so it passes any smaller
    // frequency next time.
    void messageNotShowing(const std::vector<std::string>& names);
    // Drops the records of splashes whose names are not in `listed` (the index no longer has
    // them), so that the record does not grow without bound.
    void keepOnly(const std::vector<std::string>& listed);

    const std::vector<ShownRecord>& getRecords() const { return records_; }

private:
    std::vector<ShownRecord> records_;
};

} // namespace ZGUI
