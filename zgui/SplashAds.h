#pragma once

namespace ZGUI {

// Stand-in until the real splash-advertisement loader lands: it loads nothing.
class SplashAds {
public:
    static SplashAds* instance();
    static void deleteInstance();

    // Polls the loader once per frame.
    void update() {}

private:
    SplashAds() = default;
    static SplashAds* pinstance_;
};

} // namespace ZGUI
