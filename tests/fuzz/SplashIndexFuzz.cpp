// fuzz-sources: zgui/SplashIndex.cpp zgui/SplashRecords.cpp zgui/SplashTarget.cpp zgui/XmlLimits.cpp
// fuzz-sources: zgui/XmlDocument.cpp zgui/XmlElement.cpp zgui/XmlText.cpp zgui/SafeFileWriter.cpp
// fuzz-sources: zgui/ZGUIFormat.cpp
// fuzz-sources: zgui/ZGUIMath.cpp engine/core/FileSystem.cpp engine/core/Log.cpp engine/core/UrlOpener.cpp
// Feeds arbitrary text to the splash index reader as a downloaded index, and checks what it lets
// through: a chosen splash has a safe picture path and only web links, the splash passed over and
// listed are consistent, and any text the nesting check accepts parses no deeper than it allows.
#include "KCore.h"
#include "SplashIndex.h"
#include "SplashRecords.h"
#include "SplashTarget.h"
#include "UrlOpener.h"
#include "XmlDocument.h"
#include "XmlLimits.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

// The reader logs to the platform's silent log; the rest of KCore stays out of this target.
void KCore::logMessage(const char*, ...) {}

namespace {

const size_t kMaxBytes = 1 << 16;

#define check(condition) checkThat(condition, #condition)

void checkThat(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "check failed: %s\n", what);
        std::abort();
    }
}

// The deepest element nesting of the parsed tree, walked without recursion.
int treeDepth(TiXmlNode* root) {
    int deepest = 0;
    std::vector<std::pair<TiXmlNode*, int>> pending;
    for (TiXmlNode* node = root->FirstChild(); node; node = node->NextSibling()) {
        pending.emplace_back(node, 1);
    }
    while (!pending.empty()) {
        auto [node, depth] = pending.back();
        pending.pop_back();
        if (!node->ToElement()) {
            continue;
        }
        deepest = std::max(deepest, depth);
        for (TiXmlNode* child = node->FirstChild(); child; child = child->NextSibling()) {
            pending.emplace_back(child, depth + 1);
        }
    }
    return deepest;
}

ZGUI::SplashRecords someRecords() {
    ZGUI::SplashRecords records;
    records.messageNotShowing({"a", "b", ""});
    records.messageShowing("a");
    return records;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    static const ZGUI::SplashRecords records = someRecords();
    const ZGUI::SplashTarget target(size % 2 == 0);
    const ZGUI::SplashChoice choice = ZGUI::SplashIndex::parseInfoXML(text, kMaxBytes, target, records);

    check(choice.parsed || (!choice.chosen && choice.listed.empty() && choice.notShown.empty()));
    if (choice.chosen) {
        check(ZGUI::SplashIndex::isSafePicturePath(choice.imageLink));
        check(std::find(choice.notShown.begin(), choice.notShown.end(), choice.name) ==
              choice.notShown.end());
        for (const ZGUI::SplashButton& button : choice.buttons) {
            check(button.kind == ZGUI::SPLASH_BUTTON_CLOSE ? button.url.empty()
                                                           : eng::UrlOpener::isWebUrl(button.url));
        }
    }
    check(choice.notShown.size() <= choice.listed.size());

    ZGUI::SplashRecords updated = records;
    updated.messageNotShowing(choice.notShown);
    updated.keepOnly(choice.listed);
    for (const ZGUI::ShownRecord& record : updated.getRecords()) {
        check(std::find(choice.listed.begin(), choice.listed.end(), record.name) != choice.listed.end());
    }

    if (ZGUI::XmlLimits::fits(text, kMaxBytes, ZGUI::SplashIndex::kMaxDepth)) {
        TiXmlDocument document;
        document.Parse(text.c_str());
        check(treeDepth(&document) <= ZGUI::SplashIndex::kMaxDepth);
    }
    return 0;
}
