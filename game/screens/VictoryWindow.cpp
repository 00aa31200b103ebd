/*
 * Shows a finished level's result and counts up what was eaten, one kind at a time. The caller
 * supplies the list and the level's time, file and mode; activation resets the counters, and
 * counting starts only when the incoming transition has finished. From then on updateSelf advances
 * the count through countStep, while draw paints the cells reached so far and turns the latest
 * step into particles. The two halves share currentKind, countedOfKind, kindTime and the lastStep
 * pair. Continue stops the count and picks the next screen from the stored file and mode.
 */
#include "VictoryWindow.h"

#include "EatenEntities.h"
#include "EnduranceMenu.h"
#include "EntityDef.h"
#include "EntityNum.h"
#include "Font.h"
#include "GameWindow.h"
#include "Graphic.h"
#include "GraphicGroupBox.h"
#include "ImageMap.h"
#include "ImageMaps.h"
#include "Label.h"
#include "LevelProgress.h"
#include "LevelSelect.h"
#include "Manager.h"
#include "MedalTimes.h"
#include "NagScreenGB2.h"
#include "NewMusicSystem.h"
#include "Options.h"
#include "Particle.h"
#include "ParticleEngine.h"
#include "ScreenKit.h"
#include "SoundEffect.h"
#include "SoundEffectSystem.h"
#include "StringTable.h"
#include "TextButton.h"
#include "Timer.h"
#include "TotalEntitiesEaten.h"
#include "ZGUIFormat.h"
#include "ZGUIRandom.h"

#include <algorithm>
#include <cmath>

namespace {

using ZGUI::Window;
constexpr int kMenuSong = 3;
// Must stay equal to the 320 in gridCell, because draw divides this area by that cell size to get
// the columns.
constexpr int kGridArea = 320;
constexpr double kEndPromotionChance = 0.2;
constexpr const char* kEndLevel = "end.xml";

// The parent only gets a pointer to the label; the caller owns it and has to keep the result.
std::unique_ptr<ZGUI::Label> label(Window* parent, const std::string& text, int x, int y) {
    auto made = std::make_unique<ZGUI::Label>();
    made->setText(text);
    placeAt(made.get(), x, y, Window::ALIGN_LEFT, Window::ALIGN_TOP);
    parent->addWindow(made.get());
    return made;
}

} // namespace

VictoryWindow::VictoryWindow() : ZGUI::FancyWindow(false) {
    ZGUI::StringTable* strings = ZGUI::StringTable::instance();
    setTitle(strings->getString("victorywindowtitle"));
    setUpScreen(this, "victorywindow", 400, 600);

    timeCaptionLabel = label(this, strings->getString("timeleft"), 40, 66);
    timeValueLabel = label(this, "", 210, 66);
    totalCaptionLabel = label(this, strings->getString("totaleaten"), 40, 96);
    totalValueLabel = label(this, "0", 210, 96);
    medalGraphic = std::make_unique<ZGUI::Graphic>();
    // A placeholder until setLevelTime chooses the medal.
    medalGraphic->setCellPair(ZGUI::ImageMaps::getPair("medalbronze"));
    placeAt(medalGraphic.get(), 310, 56, Window::ALIGN_LEFT, Window::ALIGN_TOP);
    addWindow(medalGraphic.get());
    gridBox = std::make_unique<ZGUI::GraphicGroupBox>();
    placeSized(gridBox.get(), 0, 126, 340, 340, Window::ALIGN_CENTER, Window::ALIGN_TOP);
    addWindow(gridBox.get());
    continueButton.reset(makeTextButton(this, this, strings->getString("continue"),
                                        strings->getString("victorycontinuetip"), 250, 0, 20,
                                        Window::ALIGN_CENTER, Window::ALIGN_BOTTOM));
    clickSound = SoundEffectSystem::instance()->getSoundEffect("click");
}

VictoryWindow::~VictoryWindow() = default;

// A kind eaten 1000 times runs at 500 a second and takes two seconds. Below 60 the lower limit
// applies, so 40 also run at 30 a second; above 20000 the upper one does.
double VictoryWindow::countRateFor(int count) {
    return std::clamp(count * 0.5, 30.0, 10000.0);
}

int VictoryWindow::gridSide(int kinds) {
    int side = 2;
    // The inner division gives the columns that really fit, which integer rounding can raise above
    // side: side 19 has 16 pixel cells and so 20 columns. Five kinds do not fit the 2 by 2 grid
    // and get side 3. No kinds still give 2, so the cell size is never divided by zero.
    while (side * (kGridArea / (kGridArea / side)) < kinds) {
        ++side;
    }
    return side;
}

void VictoryWindow::setMedal(int medal) {
    static const char* const kCells[] = {"medalgold", "medalsilver", "medalbronze"};
    // The medal indexes kCells, so the order gold, silver, bronze has to match the values of
    // getMedalType. Anything outside the range shows the bronze picture as a faint grey ghost.
    if (medal >= 0 && medal < MedalTimes::kNoMedal) {
        medalGraphic->setCellPair(ZGUI::ImageMaps::getPair(kCells[medal]));
        medalGraphic->setColour(1, 1, 1, 1);
    } else {
        medalGraphic->setCellPair(ZGUI::ImageMaps::getPair("medalbronze"));
        medalGraphic->setColour(0.5, 0.5, 0.5, 0.3);
    }
}

// The file and mode are also kept for continueToNext, which uses them to choose where Continue
// leads, so this has to be called before the player can leave.
void VictoryWindow::setLevelTime(int centiseconds, const std::string& file, int mode) {
    levelFilename = file;
    levelMode = mode;
    timeCaptionLabel->setText(ZGUI::StringTable::instance()->getString("timetaken"));
    timeValueLabel->setText(ZGUI::csIntToTime(centiseconds));
    // A level without medal times earns none.
    const MedalTimesItem* item = MedalTimes::instance()->getMedalTimesItem(file);
    // Medals exist in time attack only; the item is tested before its times are read, as a file
    // may have no entry.
    if (mode == GameWindow::kTimeAttack && item) {
        setMedal(MedalTimes::getMedalType(centiseconds, item->goldTime, item->silverTime, item->bronzeTime));
    } else {
        setMedal(MedalTimes::kNoMedal);
    }
}

void VictoryWindow::updateTotalCountLabel() {
    totalValueLabel->setText(ZGUI::intToCommaString(totalShown));
}

// A missing list counts as no kinds, which lets activation, the transition and drawing run without
// testing the pointer themselves.
int VictoryWindow::kindCount() const {
    return eatenEntities ? eatenEntities->getNumEntityNums() : 0;
}

// Clears what an earlier level left behind. Counting stays off here and is switched on by
// transitionFinished, so the numbers do not run while the window is still moving in.
void VictoryWindow::messageActivate() {
    counting = finishedCounting = false;
    countTime = countRemainder = kindTime = 0;
    currentKind = countedOfKind = lastStep = totalShown = 0;
    lastStepDef = nullptr;
    countRate = 1;
    if (kindCount() > 0) {
        totalToCount = 0;
        for (int i = 0; i < kindCount(); ++i) {
            totalToCount += eatenEntities->getEntityNumByIndex(i)->count;
        }
    }
    totalValueLabel->setText("0");
}

void VictoryWindow::transitionFinished(bool isIn) {
    if (!isIn) {
        return;
    }
    GameWindow* game = ZGUI::Manager::instance()->getGameWindow();
    if (game && game->getTotalEntitiesEaten()) {
        // The progress is saved before counting begins, so it does not depend on the player
        // waiting for the end of the count.
        game->getTotalEntitiesEaten()->writeXML();
    }
    LevelProgress::instance()->writeXML();
    if (kindCount() > 0) {
        counting = true;
    } else {
        // With nothing to count the dialog is finished at once; countStep would otherwise ask for
        // a kind that does not exist.
        finishedCounting = true;
    }
}

void VictoryWindow::updateSelf() {
    ZGUI::Manager::instance()->setFillBack();
    FancyWindow::updateSelf();
    if (counting && !finishedCounting) {
        countStep(ZGUI::Timer::staticDeltaT);
    }
}

// Advances the current kind by one frame. It needs a valid currentKind, which updateSelf ensures
// by calling it only while counting is on.
void VictoryWindow::countStep(double dt) {
    countTime += dt;
    const EntityNum* kind = eatenEntities->getEntityNumByIndex(currentKind);
    countRate = countRateFor(kind->count);
    countRemainder += dt;
    const int n = int(countRate * countRemainder);
    // Only the time used for whole counts is taken off; the rest carries over, so the rate holds
    // at any frame rate. With 100 eaten the rate is 50: a first frame of 0.03 s gives 1.5, thus
    // one count, and 0.01 s is left for the next frame.
    countRemainder -= n / countRate;
    kindTime += dt;
    // While the cell fades in, the counts worked out above are dropped and their time is already
    // spent. The wait therefore does not build up a burst for the moment it ends.
    if (kindTime <= kindDelay) {
        return;
    }
    // The last step is cut to what is left, so a kind never shows more than its count.
    const int step = std::min(n, kind->count - countedOfKind);
    // Left for drawKind, which knows where the number stands and emits the particles there.
    lastStep = step;
    lastStepDef = kind->definition;
    totalShown += step;
    updateTotalCountLabel();
    // A click still sounding is not started again, as steps can come every frame.
    if (step >= 1 && clickSound && !clickSound->isPlaying()) {
        clickSound->play(1, 0);
    }
    countedOfKind += step;
    // A kind with a count of zero also passes here, after its delay, and does not hold up the
    // others.
    if (countedOfKind >= kind->count) {
        ++currentKind;
        countedOfKind = 0;
        kindTime = 0;
    }
    // Past the last kind currentKind equals the number of kinds. Counting must stop now, or the
    // next step would read beyond the list.
    if (currentKind >= kindCount()) {
        counting = false;
        finishedCounting = true;
    }
}

void VictoryWindow::emitEatenParticles(int count, EntityDef* def, ZGUI::Vector2d position) {
    ParticleEngine* pool = ZGUI::Manager::instance()->getParticleEngine();
    if (!pool || !def) {
        return;
    }
    for (int i = 0; i < count; ++i) {
        Particle* particle = pool->popInactive();
        // When the pool has no free particle left, the rest of the burst is left out.
        if (!particle) {
            return;
        }
        // Comes before the assignments, so that nothing init sets replaces them.
        particle->init();
        particle->cell = 3;
        particle->pos = position;
        const double speed = ZGUI::randomDouble(150, 300);
        particle->vel = ZGUI::Vector2d(0, -speed);
        particle->angle = float(ZGUI::randomDouble(0, 360));
        particle->r = float(def->getEffectR());
        particle->g = float(def->getEffectG());
        particle->b = float(def->getEffectB());
        particle->a = float(def->getEffectA());
        particle->size = float(ZGUI::randomDouble(24, 30));
        particle->lifetime = 0.3f;
        pool->pushActive(particle);
    }
}

void VictoryWindow::drawKind(const EntityNum& kind, int centreX, int centreY, int cellSize, double fade,
                             int shown) {
    const float alpha = float(getOpacity() * fade);
    ZGUI::ImageMap* map = kind.imageMap;
    if (map) {
        map->setCell(kind.cell);
        const int width = map->getCellWidth(), height = map->getCellHeight();
        if (width > 0 && height > 0) {
            // The longer side is fitted to 90 % of the cell and the proportions are kept: in an 80
            // pixel cell a 64 by 32 picture is scaled by 1.125 to 72 by 36.
            const float scale = float(std::lround(0.9 * cellSize)) / float(std::max(width, height));
            const float w = width * scale, h = height * scale;
            const float left = centreX - w / 2, top = centreY - h / 2;
            // The shadow is the same picture in half-transparent black, three pixels to the right
            // and down, and has to be drawn first to lie underneath.
            map->setBlitColour(0, 0, 0, 0.5);
            map->stretchAlphaRect(left + 3, top + 3, left + 3 + w, top + 3 + h, 0, alpha, false, false);
            const EntityDef* def = kind.definition;
            if (def) {
                map->setBlitColour(def->getR(), def->getG(), def->getB(), def->getA());
            } else {
                map->setBlitColour(1, 1, 1, 1);
            }
            map->stretchAlphaRect(left, top, left + w, top + h, 0, alpha, false, false);
            // Back to white, so the kind's tint does not stay set on the map for later drawing.
            map->setBlitColour(1, 1, 1, 1);
        }
    }
    ZGUI::Font* font = getFont();
    if (!font) {
        return;
    }
    const std::string number = ZGUI::intToCommaString(shown);
    // The number ends near the cell's lower right corner: 36 pixels from the centre in an 80 pixel
    // cell, 4 short of the edge.
    const int anchorX = centreX + int(0.45 * cellSize);
    const int anchorY = centreY + int(0.45 * cellSize) - font->getHeightPix();
    static const int kOutline[4][2] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
    font->setColour(0, 0, 0, alpha);
    // Four black copies, one pixel off along the diagonals, form the outline under the white
    // number.
    for (const auto& offset : kOutline) {
        font->drawStringFromRight(number, anchorX + offset[0], anchorY + offset[1]);
    }
    font->setColour(1, 1, 1, alpha);
    font->drawStringFromRight(number, anchorX, anchorY);
    // The step may belong to a kind that has just been completed; its cell is still drawn, so
    // matching by definition finds it after currentKind has moved on.
    if (kind.definition && kind.definition == lastStepDef) {
        ZGUI::Manager* manager = ZGUI::Manager::instance();
        const double x = anchorX - font->getStringWidth(number) / 2.0;
        const double y = anchorY + font->getHeightPix() / 2.0;
        emitEatenParticles(lastStep, lastStepDef,
                           ZGUI::Vector2d(manager->screenToSpriteX(x), manager->screenToSpriteY(y)));
        // The step is used up, so a frame drawn without a new one emits nothing.
        lastStep = 0;
        lastStepDef = nullptr;
    }
}

void VictoryWindow::draw() {
    if (!isVisible()) {
        return;
    }
    FancyWindow::draw();
    const int kinds = kindCount();
    const int side = gridSide(kinds);
    const int cellSize = gridCell(side);
    const int columns = kGridArea / cellSize;
    // Kinds not yet reached stay hidden. The first test is needed too, since currentKind lies one
    // past the end after the last kind.
    for (int i = 0; i < kinds && i <= currentKind; ++i) {
        const EntityNum& kind = *eatenEntities->getEntityNumByIndex(i);
        double fade = 1;
        int shown = kind.count;
        // The kind in progress shows its partial count and fades in over the delay, for example at
        // 0.25 after 0.05 of 0.2 seconds. Before counting starts its time is 0, so the first cell
        // is invisible.
        if (i == currentKind && !finishedCounting) {
            shown = countedOfKind;
            fade = std::clamp(kindTime / kindDelay, 0.0, 1.0);
        }
        const int column = i % columns, row = i / columns;
        const int centreX = getLeft() + (getPixWidth() - kGridArea) / 2 + cellSize / 2 + cellSize * column;
        // The 136 is the box's top at 126 plus the 10 pixels by which the 340 pixel box surrounds
        // the grid. With five kinds the cells are 106 wide, and the fifth, in the second row, is
        // centred 295 below the window's top.
        const int centreY = getTop() + cellSize / 2 + 136 + cellSize * row;
        drawKind(kind, centreX, centreY, cellSize, fade, shown);
    }
}

void VictoryWindow::continueToNext() {
    auto* map = findScreenAs<LevelSelect>("levelselect");
    const bool promote =
        levelFilename == kEndLevel && !ZGUI::Manager::gb2fullInstalled() &&
        (!Options::instance()->gb2EndNagScreenShown() || ZGUI::randomDouble0to1() < kEndPromotionChance);
    startTransition(this, 10, 0.5);
    setAlwaysActive(false);
    // The map's buttons are brought up to date before it can appear, also ahead of the promotion,
    // which gets the map as the window to go on to.
    if (promote || levelMode == GameWindow::kCasual || levelMode == GameWindow::kTimeAttack) {
        if (map) {
            map->calculateLevelButtonStates();
            map->calculateBonusLevelButtonStates();
            map->setNextLevelToLastAvailable();
        }
    }
    if (promote) {
        if (auto* nag = findScreenAs<NagScreenGB2>("nagscreengb2")) {
            nag->setNagScreenType(0);
            nag->setMaybeLaterWindow(map);
            nag->update();
            startTransition(nag, 9, 0.5);
            nag->setAlwaysActive(true);
        }
        Options::instance()->setGb2EndNagScreenShown();
        Options::instance()->writeXML();
    } else {
        Window* target = map;
        // The other modes return to the endurance menu. If the wanted screen is not found, no
        // window is brought in.
        if (levelMode != GameWindow::kCasual && levelMode != GameWindow::kTimeAttack) {
            auto* endurance = findScreenAs<EnduranceMenu>("endurancemenu");
            if (endurance) {
                endurance->calculateLevelButtonStates();
            }
            target = endurance;
        }
        if (target) {
            startTransition(target, 9, 0.5);
            target->setAlwaysActive(true);
        }
    }
    NewMusicSystem::instance()->playSong(kMenuSong);
}

void VictoryWindow::buttonReleased(ZGUI::Button* button) {
    if (button == continueButton.get()) {
        // The count freezes where it is, and the current cell keeps its partial number while the
        // window leaves.
        counting = false;
        continueToNext();
    }
}
