#include "MedalTimes.h"

#include "Pathnames.h"
#include "XmlDocument.h"
#include "ZGUIMath.h"

#include <algorithm>
#include <climits>

MedalTimes* MedalTimes::pinstance_ = nullptr;

namespace {

const char* const kFileName = "medaltimes.xml";

// The reference time's share of each threshold.
constexpr double kGoldShare = 1.13;
constexpr double kSilverShare = 1.23;
constexpr double kBronzeShare = 1.43;
constexpr double kLimitShare = 1.5;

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

void MedalTimes::readXML() {
    ZGUI::XmlDocument document;
    document.loadFile(ZGUI::Pathnames::instance()->getLevels() + kFileName);
    ZGUI::XmlElement root = document.getRoot();
    if (!root.isValid() || root.getName() != "medaltimes") {
        return;
    }
    for (ZGUI::XmlElement level = root.iterateChildren("level"); level.isValid();
         level = root.iterateChildren("level")) {
        std::string name;
        level.queryStringAttribute("name", name);
        // A later level of the same name replaces the earlier one.
        items_[name] = readLevel(level);
    }
}

std::unique_ptr<MedalTimesItem> MedalTimes::readLevel(const ZGUI::XmlElement& level) {
    auto item = std::make_unique<MedalTimesItem>();
    level.queryStringAttribute("displayname", item->displayName);
    int limit = 0, gold = 0, silver = 0, bronze = 0;
    int reference = 0;
    if (level.queryIntAttribute("torvantime", reference) == 0) {
        gold = ZGUI::roundUpToInt(kGoldShare * reference);
        silver = ZGUI::roundUpToInt(kSilverShare * reference);
        bronze = ZGUI::roundUpToInt(kBronzeShare * reference);
        limit = ZGUI::roundUpToInt(kLimitShare * reference);
    } else {
        level.queryIntAttribute("timelimit", limit);
        level.queryIntAttribute("goldtime", gold);
        level.queryIntAttribute("silvertime", silver);
        level.queryIntAttribute("bronzetime", bronze);
    }
    item->timeLimit = secondsToCentiseconds(limit);
    item->goldTime = secondsToCentiseconds(gold);
    item->silverTime = secondsToCentiseconds(silver);
    item->bronzeTime = secondsToCentiseconds(bronze);
    return item;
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
    return int(std::clamp(static_cast<long long>(seconds) * 100, static_cast<long long>(INT_MIN),
                          static_cast<long long>(INT_MAX)));
}
