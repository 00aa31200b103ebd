#pragma once

#include <memory>

namespace ZGUI {

class Font;

// The game's four fonts, numbered 0 to 3: 26, 20, 14 and 30 points, black,
// from the fonts folder. The set owns them.
class Fonts {
public:
    // The set, made (and its font files read) on first use; deleteInstance() ends it.
    static Fonts* instance();
    static void deleteInstance();

    // Font 0..3 of the set; none for any other number.
    Font* getFont(int number);

    static constexpr int kFontCount = 4;

private:
    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    static Fonts* pinstance_;
    std::unique_ptr<Font> fonts_[kFontCount];
};

} // namespace ZGUI
