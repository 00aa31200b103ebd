/*
 * Loads the medal table when the instance is built and answers medal queries from memory. Each
 * level element becomes an item whose four times come either from one reference time or from its
 * own attributes. The threshold table drives both reading and writing, so the two use the same
 * attributes. The file holds whole seconds, memory holds centiseconds, and the conversion happens
 * only at those two borders.
 */
#include "MedalTimes.h"

#include "Pathnames.h"
#include "XmlDocument.h"
#include "ZGUIMath.h"

#include <algorithm>
#include <climits>

MedalTimes* MedalTimes::pinstance_ = nullptr;

namespace {

const char* const kFileName = "medaltimes.xml";

// Each threshold: its own attribute, and its share of the reference time that replaces them all.
struct Threshold {
    const char* attribute;
    double share;
    // The item field this row stands for; a member pointer lets one loop serve all four times.
    int MedalTimesItem::*time;
};

// With a reference of 10 seconds the limit is 15 and gold, silver and bronze are 11.3, 12.3 and
// 14.3 rounded up to 12, 13 and 15, stored as 1500, 1200, 1300 and 1500.
const Threshold kThresholds[] = {
    {"timelimit", 1.5, &MedalTimesItem::timeLimit},
    {"goldtime", 1.13, &MedalTimesItem::goldTime},
    {"silvertime", 1.23, &MedalTimesItem::silverTime},
    {"bronzetime", 1.43, &MedalTimesItem::bronzeTime},
};

} // namespace

MedalTimes* MedalTimes::instance() {
    if (!pinstance_) {
        pinstance_ = new MedalTimes();
    }
    return pinstance_;
}

void MedalTimes::deleteInstance() {
    delete pinstance_;
    pinstance_ = nullptr;
}

MedalTimes::MedalTimes() {
    readXML();
}

std::string MedalTimes::filePath() {
    return ZGUI::Pathnames::instance()->getLevels() + kFileName;
}

void MedalTimes::readXML() {
    ZGUI::XmlDocument document;
    document.loadFile(filePath());
    ZGUI::XmlElement root = document.getRoot();
    if (!root.isValid() || root.getName() != "medaltimes") {
        return;
    }
    root.forEachChild("level", [&](ZGUI::XmlElement& level) {
        std::string name;
        level.queryStringAttribute("name", name);
        // A later level of the same name replaces the earlier one.
        items_[name] = readLevel(level);
    });
}

std::unique_ptr<MedalTimesItem> MedalTimes::readLevel(const ZGUI::XmlElement& level) {
    auto item = std::make_unique<MedalTimesItem>();
    level.queryStringAttribute("displayname", item->displayName);
    int reference = 0;
    // A result of 0 means the attribute was read; the level's own four times are then not looked
    // at.
    const bool fromReference = level.queryIntAttribute("torvantime", reference) == 0;
    for (const Threshold& threshold : kThresholds) {
        // Set anew for each threshold, so that a missing attribute cannot take over the previous
        // one's value.
        int seconds = 0;
        if (fromReference) {
            seconds = ZGUI::roundUpToInt(threshold.share * reference);
        } else {
            level.queryIntAttribute(threshold.attribute, seconds);
        }
        (*item).*threshold.time = secondsToCentiseconds(seconds);
    }
    return item;
}

void MedalTimes::setLevelTimes(const std::string& level, int timeLimit, int gold, int silver, int bronze) {
    std::unique_ptr<MedalTimesItem>& item = items_[level];
    // The lookup above leaves a null pointer for a new level. It must be filled here, because the
    // other methods use the items they find without a null test.
    if (!item) {
        item = std::make_unique<MedalTimesItem>();
    }
    item->timeLimit = timeLimit;
    item->goldTime = gold;
    item->silverTime = silver;
    item->bronzeTime = bronze;
}

void MedalTimes::getMedalTimes(const std::string& level, int& gold, int& silver, int& bronze) const {
    if (const MedalTimesItem* item = getMedalTimesItem(level)) {
        gold = item->goldTime;
        silver = item->silverTime;
        bronze = item->bronzeTime;
    }
}

bool MedalTimes::writeXML() const {
    ZGUI::XmlElement root("medaltimes");
    for (const auto& [name, item] : items_) {
        ZGUI::XmlElement level("level");
        level.setAttribute("name", name);
        level.setAttribute("displayname", item->displayName);
        for (const Threshold& threshold : kThresholds) {
            // 1250 centiseconds give 12 plus 1 for the remainder of 50, so 13 seconds; -150 gives
            // -1, as its remainder is not above 0.
            const long long centiseconds = (*item).*threshold.time;
            // Rounds up for negative times too (C++ division truncates toward zero).
            const long long seconds = centiseconds / 100 + (centiseconds % 100 > 0 ? 1 : 0);
            level.setAttribute(threshold.attribute, int(seconds));
        }
        root.insertEndChild(level);
    }
    ZGUI::XmlDocument document;
    document.setRoot(root);
    return document.saveFile(filePath());
}

const MedalTimesItem* MedalTimes::getMedalTimesItem(const std::string& level) const {
    auto found = items_.find(level);
    return found == items_.end() ? nullptr : found->second.get();
}

std::string MedalTimes::getLevelDisplayName(const std::string& level) const {
    const MedalTimesItem* item = getMedalTimesItem(level);
    return item ? item->displayName : std::string();
}

int MedalTimes::getMedalType(const std::string& level, int time) const {
    const MedalTimesItem* item = getMedalTimesItem(level);
    if (!item) {
        return getMedalType(time, 0, 0, 0);
    }
    return getMedalType(time, item->goldTime, item->silverTime, item->bronzeTime);
}

// The tests run from best to worst and include the limit itself, so the times must ascend. With
// 1200, 1300 and 1500, a time of 1200 is gold, 1201 silver and 1501 no medal.
int MedalTimes::getMedalType(int time, int gold, int silver, int bronze) {
    if (time <= gold) {
        return kGold;
    }
    if (time <= silver) {
        return kSilver;
    }
    return time <= bronze ? kBronze : kNoMedal;
}

int MedalTimes::secondsToCentiseconds(int seconds) {
    // The product is made in long long because it can leave int's range: 30000000 seconds would be
    // 3000000000, which is cut to INT_MAX.
    return int(std::clamp(static_cast<long long>(seconds) * 100, static_cast<long long>(INT_MIN),
                          static_cast<long long>(INT_MAX)));
}
