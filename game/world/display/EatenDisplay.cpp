/*
 * Runs the panel from two sides. A meal enters through setEatenEntity, which copies picture,
 * colours and name out of the entity, restarts the clock timeShown and starts or queues a
 * slide-in. From then on updateSelf picks the corner, advances the clock and the turning angle and
 * calls slideOut when the time is up, while draw paints from the stored copies. The current
 * transition and the window's visibility tell both sides whether the panel is in, out or moving.
 */
#include "EatenDisplay.h"

#include "Entity.h"
#include "EntityDef.h"
#include "Font.h"
#include "GameWindow.h"
#include "HudLayout.h"
#include "ImageMap.h"
#include "ImageMaps.h"
#include "Label.h"
#include "Manager.h"
#include "Options.h"
#include "Sprite.h"
#include "StringTable.h"
#include "Timer.h"
#include "Transition.h"
#include "VirtualJoystick.h"
#include "ZGUIColor.h"
#include "ZGUIMath.h"
#include "ZGUIRandom.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kShowFor = 4;      // seconds after the last meal
constexpr int kCornerBand = 50;     // pixels either side of the screen's middle
constexpr int kJoystickControl = 2; // the virtual joystick's control method
// The display names of the kind "wexlo": string keys "wexloname1".."wexloname8".
const char* const kWexloKey = "wexloname";
constexpr int kWexloNames = 8;
constexpr float kTightestKerning = 3; // pixels a single-line name may be tightened by

// The text's width in the label's font at a kerning of the font's own minus `tighten`.
int widthTightened(ZGUI::Font& font, const std::string& text, float tighten) {
    // The kerning belongs to the font object, not to this measurement, so it is put back before
    // returning; otherwise later text in this font would be tightened too.
    const float kerning = font.getKerning();
    font.setKerning(kerning - tighten);
    const int width = font.getStringWidth(text);
    font.setKerning(kerning);
    return width;
}

// The text without its last UTF-8 character.
std::string withoutLastCharacter(std::string text) {
    while (!text.empty()) {
        const unsigned char last = static_cast<unsigned char>(text.back());
        text.pop_back();
        // Continuation bytes have the form 10xxxxxx, so the loop goes on until it has removed a
        // byte that is not one. For "é" (C3 A9) it drops A9, goes on, drops C3 and stops.
        if ((last & 0xC0) != 0x80) {
            break;
        }
    }
    return text;
}

} // namespace

EatenDisplay::EatenDisplay(GameWindow* gameWindow)
    : nameArea(std::make_unique<ZGUI::Window>()), singleLine(std::make_unique<ZGUI::Label>()),
      firstLine(std::make_unique<ZGUI::Label>()), secondLine(std::make_unique<ZGUI::Label>()),
      gameWindow(gameWindow) {
    setName("eatendisplay");
    setMouseMoveToTop(false);
    setCellPair(ZGUI::ImageMaps::getPair("gbguieat"));
    HudLayout::placeInPixels(*this, ZGUI::Manager::getInGameSafeLeft(), ZGUI::Manager::getInGameSafeBottom(),
                             ZGUI::Window::ALIGN_LEFT, ZGUI::Window::ALIGN_BOTTOM);
    setOpacitySelf(1);
    // Starting hidden is what makes the first meal slide the panel in, as setEatenEntity tests the
    // visibility.
    setVisible(false);

    HudLayout::placePanel(*nameArea, 170, 48, 60, 8, ZGUI::Window::ALIGN_LEFT, ZGUI::Window::ALIGN_TOP);
    addWindow(nameArea.get());
    HudLayout::placeLabel(*singleLine, 0, 14, ZGUI::Window::ALIGN_CENTER, ZGUI::Window::ALIGN_TOP, 0, 0, 0);
    HudLayout::placeLabel(*firstLine, 0, 6, ZGUI::Window::ALIGN_CENTER, ZGUI::Window::ALIGN_TOP, 0, 0, 0);
    HudLayout::placeLabel(*secondLine, 0, 6, ZGUI::Window::ALIGN_CENTER, ZGUI::Window::ALIGN_BOTTOM, 0, 0, 0);
    // The one-line and two-line labels share this area; setLineTexts leaves the unused ones blank.
    for (ZGUI::Label* label : {singleLine.get(), firstLine.get(), secondLine.get()}) {
        label->setFont(2);
        nameArea->addWindow(label);
    }
}

// Defined here because the header only forward-declares Label, and unique_ptr needs the complete
// type to delete it.
EatenDisplay::~EatenDisplay() = default;

void EatenDisplay::setEatenEntity(Entity* entity) {
    timeShown = 0;
    // Cleared first, so that an entity without a sprite does not inherit the previous meal's
    // picture.
    imageMap = nullptr;
    cell = -1;
    flipX = flipY = false;
    // An entity without a sprite shows no picture; one without a kind, no name and no tint.
    if (ZGUI::Sprite* sprite = entity ? entity->getSprite() : nullptr) {
        sprite->getImageMapAndCell(imageMap, cell, flipX, flipY);
    }
    EntityDef* def = entity ? entity->getEntityDef() : nullptr;
    const double blit[4] = {def ? def->getR() : 1, def ? def->getG() : 1, def ? def->getB() : 1,
                            def ? def->getA() : 1};
    const double effect[4] = {def ? def->getEffectR() : 1, def ? def->getEffectG() : 1,
                              def ? def->getEffectB() : 1, def ? def->getEffectA() : 1};
    for (int i = 0; i < 4; ++i) {
        blitColour[i] = float(blit[i]);
        effectColour[i] = float(effect[i]);
    }
    showName(!def ? std::string() : def->getName() == "wexlo" ? wexloName() : def->getDisplayName());

    // During a slide-out the slide-in is chained behind it instead of replacing it. A slide-in
    // under way is left alone, and a panel at rest on screen needs just the clock reset above.
    if (ZGUI::Transition* running = getTransition()) {
        if (running->isOut()) {
            running->setNextTransition(makeInTransition());
            running->setNextWindow(this);
        }
    } else if (!isVisible()) {
        slideIn();
    }
}

std::string EatenDisplay::wexloName() {
    // Passing 9 as the upper bound for keys 1 to 8 relies on randomInt leaving that bound out.
    return ZGUI::StringTable::instance()->getString(kWexloKey +
                                                    std::to_string(ZGUI::randomInt(1, kWexloNames + 1)));
}

// Writes all three labels every time, so nothing of the previous name stays behind when the layout
// changes between one line and two.
void EatenDisplay::setLineTexts(const std::string& single, const std::string& first,
                                const std::string& second) {
    singleLine->setText(single);
    firstLine->setText(first);
    secondLine->setText(second);
    for (ZGUI::Label* label : {singleLine.get(), firstLine.get(), secondLine.get()}) {
        label->setColour(labelColour[0], labelColour[1], labelColour[2], labelColour[3]);
    }
}

void EatenDisplay::showName(const std::string& name) {
    ZGUI::Font* font = singleLine->getFont();
    if (!font || font->getStringWidth(name) <= kMaxLineWidth) {
        // Drops the tightening that an earlier long name may have left on this label.
        singleLine->setCustomKerning(false, 0);
        setLineTexts(name, "", "");
        return;
    }
    const size_t space = name.find(' ');
    // Just the first space splits: "Big Red Ball" becomes "Big" over "Red Ball". If either half is
    // too wide, both lines are tightened by 1 pixel, which keeps their spacing alike.
    if (space != std::string::npos) {
        const std::string first = name.substr(0, space), second = name.substr(space + 1);
        ZGUI::Font* firstFont = firstLine->getFont();
        ZGUI::Font* secondFont = secondLine->getFont();
        const bool tight = (firstFont && firstFont->getStringWidth(first) > kMaxLineWidth) ||
                           (secondFont && secondFont->getStringWidth(second) > kMaxLineWidth);
        firstLine->setCustomKerning(tight, firstFont && tight ? firstFont->getKerning() - 1 : 0);
        secondLine->setCustomKerning(tight, secondFont && tight ? secondFont->getKerning() - 1 : 0);
        setLineTexts("", first, second);
        return;
    }
    // One long word: tightened up to a few pixels a character, then cut with an ellipsis.
    for (float tighten = 1; tighten <= kTightestKerning; ++tighten) {
        if (widthTightened(*font, name, tighten) <= kMaxLineWidth) {
            singleLine->setCustomKerning(true, font->getKerning() - tighten);
            setLineTexts(name, "", "");
            return;
        }
    }
    // At least one character goes before the ellipsis is added. Widths are measured at the same
    // kerning the label gets below, and if nothing fits, the text ends up as "..." alone.
    std::string shortened = withoutLastCharacter(name);
    while (!shortened.empty() && widthTightened(*font, shortened + "...", kTightestKerning) > kMaxLineWidth) {
        shortened = withoutLastCharacter(shortened);
    }
    singleLine->setCustomKerning(true, font->getKerning() - kTightestKerning);
    setLineTexts(shortened + "...", "", "");
}

ZGUI::Transition* EatenDisplay::makeInTransition() {
    auto* transition = new ZGUI::Transition();
    transition->setType(8);
    transition->setType2(9);
    transition->setTotalTime(0.2);
    transition->setAngle(270);
    return transition;
}

void EatenDisplay::slideIn() {
    setTransition(makeInTransition());
}

// A meal during these 0.2 seconds finds this transition through getTransition and queues the way
// back in.
void EatenDisplay::slideOut() {
    auto* transition = new ZGUI::Transition();
    transition->setType(7);
    transition->setType2(10);
    transition->setTotalTime(0.2);
    transition->setAngle(270);
    setTransition(transition);
}

// Here c is the x of the stick's outline centre. On a screen 1000 wide, h is 500: a panel on the
// left moves right once c is below 450, and one on the right returns once c is above 550. Between
// the two it stays where it is.
void EatenDisplay::chooseCorner(bool joystickInUse, double c) {
    if (joystickInUse) {
        const int h = ZGUI::Manager::instance()->getWidth() / 2;
        if (getHalign() == ALIGN_LEFT && c < h - kCornerBand) {
            setPixAlPos(ZGUI::Manager::getInGameSafeRight(), ZGUI::Manager::getInGameSafeBottom());
            setAlign(ALIGN_RIGHT, getValign());
        } else if (getHalign() == ALIGN_RIGHT && c > h + kCornerBand) {
            setPixAlPos(ZGUI::Manager::getInGameSafeLeft(), ZGUI::Manager::getInGameSafeBottom());
            setAlign(ALIGN_LEFT, getValign());
        }
    } else if (getHalign() == ALIGN_RIGHT) {
        setPixAlPos(ZGUI::Manager::getInGameSafeLeft(), ZGUI::Manager::getInGameSafeBottom());
        setAlign(ALIGN_LEFT, getValign());
    }
}

void EatenDisplay::updateSelf() {
    ZGUI::Graphic::updateSelf();
    VirtualJoystick* joystick = gameWindow ? gameWindow->getVirtualJoystick() : nullptr;
    const bool byJoystick = joystick && Options::instance()->getEffectiveControlMethod() == kJoystickControl;
    // Runs before the pause check, so the corner still follows the joystick while the clock and
    // the rotation stand still.
    chooseCorner(byJoystick, byJoystick ? joystick->getOutlineCenterX() : 0);
    if (gameWindow && gameWindow->isPaused()) {
        return;
    }
    const double dt = ZGUI::Timer::staticDeltaT;
    timeShown += dt;
    // The clock stays above the limit until the next meal, so without the other two tests each
    // later frame would start a new slide-out.
    if (timeShown > kShowFor && !getTransition() && isVisible()) {
        slideOut();
    }
    // Turns backwards by 30 degrees a second, a full turn in 12 s. Subtracting the floor keeps the
    // angle from going negative: -0.5 gives a floor of -1 and becomes 359.5.
    const double a = rotation - 30 * dt;
    rotation = a - std::floor(a / 360) * 360;
}

void EatenDisplay::draw() {
    double hue, saturation, value, r, g, b;
    // The panel takes a pale version of the kind's effect colour: pure red (1, 0, 0) has its
    // saturation cut to 0.3 and comes out as (1, 0.7, 0.7), while black is lifted to a grey of
    // 0.7.
    ZGUI::RGBToHSV(effectColour[0], effectColour[1], effectColour[2], hue, saturation, value);
    ZGUI::boundDouble(saturation, 0, 0.3);
    ZGUI::boundDouble(value, 0.7, 1);
    ZGUI::HSVToRGB(hue, saturation, value, r, g, b);
    setColour(float(r), float(g), float(b), 1);
    ZGUI::Graphic::draw();

    if (!imageMap) {
        return;
    }
    imageMap->setCell(cell);
    const int w = imageMap->getCellWidth(), h = imageMap->getCellHeight();
    const int larger = std::max(w, h);
    if (larger <= 0) {
        return; // no cell, or one of no size: nothing to scale
    }
    imageMap->setNormalBlending();
    imageMap->setBlitColour(blitColour[0], blitColour[1], blitColour[2], blitColour[3]);
    // The unscaled cell's middle lies 30 pixels in from the panel's left and top. A 200 x 100 cell
    // is placed at left - 70, top - 20 and scaled by 50 / 200 = 0.25, to 50 x 25; cells smaller
    // than 50 are enlarged.
    imageMap->blitAlphaRectFxMip(getLeft() - w / 2 + 30, getTop() - h / 2 + 30, float(rotation),
                                 float(MAX_DISP_SIZE) / float(larger), float(getOpacity()), flipX, flipY);
}
