#pragma once

namespace ZGUI {

class Font;

// Stand-in until the real font set lands: it holds no fonts yet, so every
// number gives none (windows cope with a window without a font).
class Fonts {
public:
    static Fonts* instance();
    static void deleteInstance();

    // Font 0..3 of the set; none while the set is empty.
    Font* getFont(int) { return nullptr; }

private:
    Fonts() = default;
    static Fonts* pinstance_;
};

} // namespace ZGUI
