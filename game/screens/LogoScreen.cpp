/*
 * Runs one timed logo: start loads the picture and resets the clock, update advances it and works
 * out the opacity, and draw uses that opacity. The owner polls isDone and calls stop to release
 * the picture.
 */
#include "LogoScreen.h"

#include "ImageMap.h"
#include "ImageMaps.h"
#include "Manager.h"
#include "NewMusicSystem.h"
#include "Timer.h"
#include "ZGUIMath.h"

namespace {

constexpr int kNeed = 10000;
constexpr int kMenuSong = 3;

} // namespace

void LogoScreen::setImageMap(const std::string& name, int pictureCell) {
    imageMap = ZGUI::ImageMaps::get(name);
    cell = pictureCell;
}

void LogoScreen::start() {
    if (imageMap) {
        imageMap->setNeeded(kNeed);
        ZGUI::ImageMaps::instance()->loadUnloadNeeded();
        // Dropping the pointer makes isDone true and turns draw and stop into no-ops.
        if (!imageMap->isImageLoaded()) {
            imageMap = nullptr;
        }
    }
    elapsed = 0;
    if (playIntroMusic) {
        NewMusicSystem::instance()->playSong(kMenuSong);
    }
}

void LogoScreen::stop() {
    if (imageMap) {
        imageMap->setNeeded(0);
        ZGUI::ImageMaps::instance()->loadUnloadNeeded();
    }
}

// With phases of 0.5, 3 and 0.5 seconds, time 0.25 gives 0.5, time 2 gives 1 and time 3.75 gives
// 0.5. A phase of zero length is passed over, so it is not divided by.
double LogoScreen::alphaAt(double time, double fadeIn, double show, double fadeOut) {
    double value = 0;
    if (time < fadeIn) {
        value = time / fadeIn;
    } else if (time < fadeIn + show) {
        value = 1;
    } else if (time < fadeIn + show + fadeOut) {
        value = (fadeIn + show + fadeOut - time) / fadeOut;
    }
    ZGUI::boundDouble(value, 0, 1);
    return value;
}

void LogoScreen::update() {
    advance(ZGUI::Timer::staticDeltaT);
    ZGUI::Manager::instance()->setFillBack(0, 0, 0);
}

void LogoScreen::advance(double seconds) {
    elapsed += seconds;
    alpha = alphaAt(elapsed, fadeInTime, showTime, fadeOutTime);
}

bool LogoScreen::isDone() const {
    return !imageMap || elapsed >= fadeInTime + showTime + fadeOutTime;
}

void LogoScreen::draw() {
    if (!imageMap) {
        return;
    }
    imageMap->setCell(cell);
    ZGUI::Manager* manager = ZGUI::Manager::instance();
    const int x = (manager->getWidth() - imageMap->getWidth()) / 2;
    const int y = (manager->getHeight() - imageMap->getHeight()) / 2;
    imageMap->blitAlphaRectFx(x, y, 0, 1, float(alpha), false, false);
}
