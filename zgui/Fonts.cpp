/*
 * Builds a fixed set of fonts on first use and hands them out by number. The number is the row in
 * kFontFiles, so reordering the rows renumbers the fonts for their callers. Pointers from getFont
 * end with deleteInstance.
 */
#include "Fonts.h"

#include "Font.h"
#include "Pathnames.h"

namespace ZGUI {

namespace {

struct FontFile {
    const char* name;
    long points;
};

const FontFile kFontFiles[Fonts::kFontCount] = {
    {"DejaVuSans-Bold.ttf", 26},
    {"DejaVuSans.ttf", 20},
    {"DejaVuSans.ttf", 14},
    {"DejaVuSans-Bold.ttf", 30},
};

// At 14 points the small letters without ascenders sit a pixel high beside the others.
const char kLoweredAt14[] = "acegmnopqrsuvwxyz";
// Must stay the index of the 14-point row above.
constexpr int kSmallFont = 2;

} // namespace

Fonts* Fonts::pinstance_ = nullptr;

Fonts* Fonts::instance() {
    if (!pinstance_) {
        pinstance_ = new Fonts();
    }
    return pinstance_;
}

void Fonts::deleteInstance() {
    delete pinstance_;
    pinstance_ = nullptr;
}

Fonts::Fonts() {
    const std::string& folder = Pathnames::instance()->getFonts();
    for (int i = 0; i < kFontCount; ++i) {
        fonts_[i] = std::make_unique<Font>(folder + kFontFiles[i].name, kFontFiles[i].points);
    }
    for (const char* c = kLoweredAt14; *c; ++c) {
        fonts_[kSmallFont]->addToYOffset((unsigned char)*c, 1);
    }
}

Fonts::~Fonts() = default;

Font* Fonts::getFont(int number) {
    // A valid number yields a font object even when its file could not be read; that font then
    // measures 1 and draws nothing.
    return number >= 0 && number < kFontCount ? fonts_[number].get() : nullptr;
}

} // namespace ZGUI
