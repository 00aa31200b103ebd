// fuzz-sources: zgui/SplashRecords.cpp
// fuzz-link: goo_all
// Feeds arbitrary text to the shown-splash record reader as splashads.xml: nothing may crash, the
// bookkeeping calls keep one record per new name, and records the game wrote read back whole.
#include "FuzzCheck.h"
#include "FuzzScratch.h"
#include "SplashRecords.h"

#include <fstream>
#include <tuple>

namespace {

auto fields(const ZGUI::SplashRecords& records) {
    std::vector<std::tuple<std::string, int, int>> all;
    for (const ZGUI::ShownRecord& record : records.getRecords()) {
        all.emplace_back(record.name, record.timesShown, record.runsSinceLastShown);
    }
    return all;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input = goo_fuzz::text(data, size);
    if (!goo_fuzz::plainXml(input)) {
        return 0;
    }
    const std::string path = goo_fuzz::scratchFolder() + "/splashads.xml";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << input;
    ZGUI::SplashRecords records;
    records.readXML(path);
    records.localShouldBeShown("a", 3, 2);
    const size_t before = records.getRecords().size();
    records.messageNotShowing({"fuzz-new", "fuzz-new"});
    records.messageShowing("fuzz-new");
    check(records.getRecords().size() <= before + 1);
    records.keepOnly({"fuzz-new"});
    check(records.writeXML(path));
    ZGUI::SplashRecords again;
    again.readXML(path);
    check(fields(again) == fields(records));
    return 0;
}
