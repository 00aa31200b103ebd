// fuzz-sources: game/data/TotalEntitiesEaten.cpp game/data/EatenNumProfile.cpp
// fuzz-link: goo_all
// Feeds arbitrary text to the lifetime eaten totals as their save file: nothing may crash, no
// count is below 0, the active player has a profile, and totals read from a well-formed file are
// written and read back unchanged.
#include "EntityDefs.h"
#include "Pathnames.h"
#include "SafeFileWriter.h"
#include "TotalEntitiesEaten.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

#define check(condition) checkThat(condition, #condition)

void checkThat(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "check failed: %s\n", what);
        std::abort();
    }
}

using Named = std::vector<std::pair<std::string, std::vector<std::pair<std::string, int>>>>;

// The named profiles and their counts, in order.
Named named(const TotalEntitiesEaten& totals) {
    Named result;
    for (const auto& profile : totals.getProfiles()) {
        if (profile->name.empty()) {
            continue;
        }
        std::vector<std::pair<std::string, int>> counts;
        for (const auto& [kind, item] : profile->items) {
            counts.emplace_back(kind, item.count);
        }
        result.emplace_back(profile->name, counts);
    }
    return result;
}

// A name that XML carries unchanged: printable, single inner spaces only.
bool plain(const std::string& name) {
    for (size_t i = 0; i < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (c < 0x21 || c > 0x7e) {
            if (c != ' ' || i == 0 || i + 1 == name.size() || name[i + 1] == ' ') {
                return false;
            }
        }
    }
    return true;
}

bool allPlain(const Named& profiles) {
    for (const auto& [name, counts] : profiles) {
        if (!plain(name)) {
            return false;
        }
        for (const auto& entry : counts) {
            if (!plain(entry.first)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The save files go to a scratch folder of this process, never the user's own.
    const std::string folder = "/tmp/goo-fuzz-eaten-" + std::to_string(getpid());
    setenv("XDG_DATA_HOME", folder.c_str(), 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::unique_ptr<EntityDefs> defs = EntityDefs::fromText(
        R"(<entitydefs><entitydef name="greygoo"/><entitydef name="ant"/></entitydefs>)");
    const std::string path = ZGUI::Pathnames::instance()->getPreferences() + "eatenentities.xml";
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), long(size));

    TotalEntitiesEaten totals(defs.get());
    check(totals.getActiveProfile() != nullptr);
    for (const auto& profile : totals.getProfiles()) {
        for (const auto& entry : profile->items) {
            check(entry.second.count >= 0);
        }
    }
    check(totals.getTotalEntitiesEaten() >= 0);
    const bool broken = ZGUI::SafeFileWriter::isBroken(path);
    const Named before = named(totals);
    check(totals.writeXML());
    if (broken || !allPlain(before)) {
        return 0;
    }
    TotalEntitiesEaten again(defs.get());
    check(named(again) == before);
    return 0;
}
