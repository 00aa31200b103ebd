/*
 * Keeps an ordered list of per-splash counters that is loaded from XML, changed in memory and
 * saved by a separate call. The show test only reads the list, the two message calls advance its
 * counters, and keepOnly trims it. Reading keeps duplicate names, so the search direction matters:
 * testing and showing use the first record of a name, passing over uses the last.
 */
#include "SplashRecords.h"

#include "XmlDocument.h"
#include "XmlElement.h"

#include <algorithm>
#include <climits>
#include <set>

namespace ZGUI {

namespace {

const int kFirstPassedOver = 10000;

// One more, stopping at the largest int (a record file may hold any number).
int plusOne(int value) {
    // Adding 1 to INT_MAX would be signed overflow, which is undefined, so a counter that gets
    // there stays there.
    return value < INT_MAX ? value + 1 : value;
}

// The first record of that name from `begin` on; `end` when there is none.
template <typename Iterator> Iterator findNamed(Iterator begin, Iterator end, const std::string& name) {
    return std::find_if(begin, end, [&](const ShownRecord& record) { return record.name == name; });
}

} // namespace

void SplashRecords::readXML(const std::string& path) {
    // Cleared before loading, so a failed load leaves an empty list and not the previous records.
    records_.clear();
    XmlDocument document;
    document.loadFile(path);
    XmlElement root = document.getRoot();
    if (!root.isValid()) {
        return;
    }
    root.forEachChild("splashshown", [&](XmlElement& shown) {
        ShownRecord record;
        shown.queryStringAttribute("name", record.name);
        shown.queryIntAttribute("timesshown", record.timesShown);
        shown.queryIntAttribute("runssincelastshown", record.runsSinceLastShown);
        records_.push_back(record);
    });
}

bool SplashRecords::writeXML(const std::string& path) const {
    XmlElement root("splashesshown");
    for (const ShownRecord& record : records_) {
        XmlElement shown("splashshown");
        shown.setAttribute("name", record.name);
        shown.setAttribute("timesshown", record.timesShown);
        shown.setAttribute("runssincelastshown", record.runsSinceLastShown);
        root.insertEndChild(shown);
    }
    XmlDocument document;
    document.setRoot(root);
    return document.saveFile(path);
}

bool SplashRecords::localShouldBeShown(const std::string& name, int showtimes, int showfrequency) const {
    auto found = findNamed(records_.begin(), records_.end(), name);
    if (found == records_.end()) {
        return true;
    }
    // With showtimes 3 and showfrequency 5, a record of 2 showings and 5 runs passes; 3 showings
    // or 4 runs fail. A showtimes of 0 stops only a splash that has a record, since one without
    // returned true above.
    return found->timesShown < showtimes && found->runsSinceLastShown >= showfrequency;
}

void SplashRecords::messageShowing(const std::string& name) {
    auto found = findNamed(records_.begin(), records_.end(), name);
    if (found == records_.end()) {
        records_.push_back(ShownRecord{name, 1, 1});
        return;
    }
    found->timesShown = plusOne(found->timesShown);
    // Counting restarts at 1, not 0: a frequency of 1 is met at the very next test, while a
    // frequency of 3 needs two more passed-over runs.
    found->runsSinceLastShown = 1;
}

void SplashRecords::messageNotShowing(const std::vector<std::string>& names) {
    std::set<std::string> seen;
    for (const std::string& name : names) {
        // A name listed twice must not count two runs; insert reports false in `second` for the
        // repeat.
        if (!seen.insert(name).second) {
            continue;
        }
        auto found = findNamed(records_.rbegin(), records_.rend(), name);
        if (found == records_.rend()) {
            records_.push_back(ShownRecord{name, 0, kFirstPassedOver});
        } else {
            found->runsSinceLastShown = plusOne(found->runsSinceLastShown);
        }
    }
}

void SplashRecords::keepOnly(const std::vector<std::string>& listed) {
    const std::set<std::string> names(listed.begin(), listed.end());
    // remove_if moves the kept records to the front in their old order and erase cuts off the
    // rest. An empty `listed` therefore drops every record.
    records_.erase(std::remove_if(records_.begin(), records_.end(),
                                  [&](const ShownRecord& record) { return names.count(record.name) == 0; }),
                   records_.end());
}

} // namespace ZGUI
