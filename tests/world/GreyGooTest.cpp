#include "GreyGoo.h"

#include "Cheats.h"
#include "ControllerGreyGoo.h"
#include "DEvent.h"
#include "EntityDef.h"
#include "EntityDefs.h"
#include "GameWindow.h"
#include "Input.h"
#include "KInput.h"
#include "KeyCode.h"
#include "Options.h"
#include "PlayContent.h"
#include "SoundEffect.h"
#include "SoundEffectSystem.h"
#include "TestKinds.h"
#include "TiltEmulator.h"
#include "Timer.h"
#include "ToolkitHarness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr double kDt = 1.0 / 60;

// A goo of area 400 (20 x 20) at the centre of a 1000 x 1000 level of the play screen, with the
// bundled sounds, at 60 frames a second.
class GreyGooTest : public ::testing::Test {
protected:
    GreyGooTest() {
        window.setLevelWidth(1000);
        window.setLevelHeight(1000);
        ZGUI::Timer::staticDeltaT = kDt;
        ZGUI::Timer::staticDeltaTFloat = float(kDt);
        Options::instance()->setControlMethod(Options::kNone);
        gooKind = goo_test::makeKind(R"(<entitydef name="greygoo" />)");
        goo = makeGoo(400);
    }
    ~GreyGooTest() override {
        goo.reset();
        victims.clear();
        SoundEffectSystem::deleteInstance();
    }

    std::unique_ptr<GreyGoo> makeGoo(double area) {
        auto made = std::make_unique<GreyGoo>(gooKind.get(), &window);
        made->setActualArea(area);
        made->setDisplayArea(area);
        return made;
    }
    // An entity of a red kind.
    Entity* victim(double area) {
        if (!redKind) {
            redKind = goo_test::makeKind(R"(<entitydef name="red" effectr="1" effectg="0" effectb="0" />)");
        }
        victims.push_back(std::make_unique<Entity>(redKind.get(), &window));
        victims.back()->setActualArea(area);
        victims.back()->setDisplayArea(area);
        return victims.back().get();
    }
    ControllerGreyGoo* steering() { return static_cast<ControllerGreyGoo*>(goo->getController(0)); }
    // Runs the goo for that many seconds of frames.
    void run(double seconds) {
        for (int i = 0; i < int(std::lround(seconds / kDt)); ++i) {
            goo->update();
        }
    }
    void expectTint(double r, double g, double b, const char* when) {
        double tr, tg, tb, ta;
        goo->getTint(tr, tg, tb, ta);
        EXPECT_NEAR(tr, r, 1e-9) << when;
        EXPECT_NEAR(tg, g, 1e-9) << when;
        EXPECT_NEAR(tb, b, 1e-9) << when;
    }

    goo_test::PlayContent content;
    goo_test::ToolkitHarness toolkit{1024, 768, content.path()};
    GameWindow window;
    std::unique_ptr<EntityDef> gooKind;
    std::unique_ptr<EntityDef> redKind;
    std::vector<std::unique_ptr<Entity>> victims;
    std::unique_ptr<GreyGoo> goo;
};

TEST_F(GreyGooTest, AHalfSizeMealTintsFullyThenFadesBackToGrey) {
    goo->update();
    expectTint(0.7, 0.7, 0.7, "before eating");
    goo->eatEntity(victim(200)); // weight 200 / 400 x 3 = 1.5
    run(0.05);
    // Factor 1/3: W = 0.5, so halfway from grey to red.
    expectTint(0.5 * 1 + 0.5 * 0.7, 0.5 * 0.7, 0.5 * 0.7, "0.05 s after");
    run(0.2);
    expectTint(1, 0, 0, "0.25 s after");
    run(1.2);
    expectTint(1, 0, 0, "1.45 s after");
    run(1.1);
    expectTint(0.7, 0.7, 0.7, "2.55 s after");
    EXPECT_EQ(goo->getNumEatenColours(), 0);
}

TEST_F(GreyGooTest, TwoLightMealsMixWithTheGreyByTheirTotalWeight) {
    goo->update();
    const double area = goo->getActualArea();
    goo->eatEntity(victim(area / 15)); // weight 0.2
    const double grown = goo->getActualArea();
    goo->eatEntity(victim(grown / 15));
    run(0.5);
    // W = 0.4 of red: 0.6 x grey + 0.4 x red.
    expectTint(0.6 * 0.7 + 0.4, 0.6 * 0.7, 0.6 * 0.7, "both at full factor");
}

TEST_F(GreyGooTest, YumYumSoundsOnceForABurstThenHoldsTheAreaForTenSeconds) {
    SoundEffect* yum = goo->getYumYumSound();
    ASSERT_NE(yum, nullptr);
    goo->update();
    goo->eatEntity(victim(0.8 * goo->getActualArea()));
    goo->eatEntity(victim(0.8 * goo->getActualArea()));
    goo->update();
    EXPECT_TRUE(yum->isPlaying());
    EXPECT_DOUBLE_EQ(goo->getRecentEatenArea(), 0);
    yum->stopAllSamples();

    // Bursts within 10 s of it play nothing and hold the recent area at 1.5 areas.
    for (double wait : {2.0, 7.9}) {
        run(wait);
        goo->eatEntity(victim(2 * goo->getActualArea()));
        goo->update();
        EXPECT_FALSE(yum->isPlaying()) << wait;
        const double area = goo->getActualArea();
        EXPECT_NEAR(goo->getRecentEatenArea(), 1.5 * area - 0.55 * area * kDt, 1e-9) << wait;
    }
    run(0.2);
    goo->eatEntity(victim(2 * goo->getActualArea()));
    goo->update();
    EXPECT_TRUE(yum->isPlaying()) << "10 s on";
}

TEST_F(GreyGooTest, TheSoftEdgeLimitRunsOnlyOutsideTheRatioMethods) {
    // The goo hangs 10 units past the left edge (x = -510, width 20). The ratio methods pull it
    // in once, by their own full-width rule; the others by the soft rule of 0.9 widths.
    struct Case {
        int method;
        bool soft;
    };
    const double x0 = -510;
    const double ratioPull = x0 - (x0 - (-500 + 10)) * (100 / 20.0 * kDt);
    const double softPull = x0 - (x0 - (-500 + 9)) * (100 / 18.0 * kDt);
    // At rest the tilt sensor reads the phones' default calibration: no push.
    Options::instance()->setTiltCalibrationAngle(35);
    const eng::Acceleration rest = eng::TiltEmulator().reading(0);
    ZGUI::Input::instance()->accelX = float(rest.y);
    ZGUI::Input::instance()->accelY = float(-rest.x);
    ZGUI::Input::instance()->accelZ = float(rest.z);
    for (const Case& c :
         {Case{0, false}, Case{2, false}, Case{3, false}, Case{1, true}, Case{6, true}, Case{7, true}}) {
        Options::instance()->setControlMethod(c.method);
        goo = makeGoo(400);
        goo->setPos(ZGUI::Vector2d(x0, 0));
        goo->update();
        EXPECT_NEAR(goo->getPos().getX(), c.soft ? softPull : ratioPull, 1e-9) << "method " << c.method;
    }
}

TEST_F(GreyGooTest, TheLookPointHoldsStillOnItsTarget) {
    // Nothing edible near and the wander point not yet chosen: the eyes look at (0, 0), where the
    // look point already is.
    for (int i = 0; i < 30; ++i) {
        goo->update();
        EXPECT_DOUBLE_EQ(goo->getLookPoint().getX(), 0) << "frame " << i;
        EXPECT_DOUBLE_EQ(goo->getLookPoint().getY(), 0) << "frame " << i;
    }
}

TEST_F(GreyGooTest, AGooOfNoAreaEatsAndMovesWithoutDividingByZero) {
    goo = makeGoo(0);
    goo->update();
    goo->eatEntity(victim(50));
    goo->setVel(ZGUI::Vector2d(30, 0));
    run(0.3);
    double r, g, b, a;
    goo->getTint(r, g, b, a);
    EXPECT_DOUBLE_EQ(r, 1) << "the meal's colour fully";
    EXPECT_DOUBLE_EQ(g, 0);
    EXPECT_TRUE(std::isfinite(goo->getPos().getX()));
    EXPECT_TRUE(std::isfinite(goo->getPos().getY()));
}

TEST_F(GreyGooTest, AGooOfNoWidthOnTheLevelEdgeStaysPut) {
    // The edge pulls of both the soft limit (keys) and the ratio steering (joystick) meet a
    // position already on its target with no width to divide by.
    for (int method : {Options::kNone, Options::kJoystick}) {
        Options::instance()->setControlMethod(method);
        for (const ZGUI::Vector2d& at :
             {ZGUI::Vector2d(-500, 0), ZGUI::Vector2d(500, 500), ZGUI::Vector2d(-520, 0)}) {
            goo = makeGoo(0);
            goo->setPos(at);
            goo->update();
            EXPECT_TRUE(std::isfinite(goo->getPos().getX()) && std::isfinite(goo->getPos().getY())) << method;
            EXPECT_GE(goo->getPos().getX(), -500) << method << " pulled onto the edge";
            EXPECT_LE(goo->getPos().getY(), 500) << method;
        }
    }
}

TEST_F(GreyGooTest, AGoneGooClearsThePlayScreensGooOnlyWhenItIsThatGoo) {
    window.setGreyGoo(goo.get());
    std::unique_ptr<GreyGoo> next = makeGoo(400);
    window.setGreyGoo(next.get());
    goo.reset();
    EXPECT_EQ(window.getGreyGoo(), next.get()) << "the next level's goo stays";
    next.reset();
    EXPECT_EQ(window.getGreyGoo(), nullptr);
}

class GooKeysTest : public GreyGooTest {
protected:
    GooKeysTest() { Options::instance()->setControlMethod(Options::kNone); }
    ~GooKeysTest() override { KInput::messageKeyReleased(kRight); }
    static constexpr int kRight = int(eng::KeyCode::Right);
};

TEST_F(GooKeysTest, ABigGooOnKeysPushesWithTheLowerForceCap) {
    struct Case {
        double area; // square kind: diameter = sqrt(2 x area)
        double speed;
    };
    // Mouse sensitivity 0.5: F = 0.55 x cap. From rest: speed F / 60, then friction -6 / s.
    // Diameter 150: cap 10000 - 5000 x 0.5; 300 and more: 5000.
    const double friction = 1 - 6 * kDt;
    const Case cases[] = {{11250, 0.55 * 7500 * kDt * friction},
                          {45000, 0.55 * 5000 * kDt * friction},
                          {180000, 0.55 * 5000 * kDt * friction}};
    KInput::messageKeyPressed(kRight);
    for (const Case& c : cases) {
        goo = makeGoo(c.area);
        goo->update();
        EXPECT_NEAR(goo->getVel().getX(), c.speed, 1e-9) << "area " << c.area;
        EXPECT_DOUBLE_EQ(goo->getVel().getY(), 0);
    }
}

TEST_F(GreyGooTest, RatioSteeringClampsTheDeflectionToLengthOne) {
    struct Case {
        double area;
        double top; // 400 + 300 x f(40, 160)
    };
    for (const Case& c : {Case{400, 400}, Case{20000, 700}}) {
        goo = makeGoo(c.area);
        goo->update();
        goo->setVel(ZGUI::Vector2d());
        steering()->doVirtualJoystickRatio(1, 1);
        // Half the target: the other half is the previous velocity, which was none.
        EXPECT_NEAR(goo->getVel().getR(), 0.5 * c.top, 1e-9) << "area " << c.area;
        EXPECT_NEAR(goo->getVel().getX(), goo->getVel().getY(), 1e-9);
    }
}

TEST_F(GreyGooTest, TiltFromTheDesktopEmulatorSteersTheWayTheKeysPoint) {
    struct Case {
        eng::KeyCode key;
        int signX, signY;
    };
    const Case cases[] = {{eng::KeyCode::Space, 0, 0},
                          {eng::KeyCode::Right, 1, 0},
                          {eng::KeyCode::Left, -1, 0},
                          {eng::KeyCode::Up, 0, -1},
                          {eng::KeyCode::Down, 0, 1}};
    // Single-precision readings leave a rest drift far below a unit a second.
    // Tilt is offered on phones, whose default calibration is the emulator's resting pose.
    Options::instance()->setTiltCalibrationAngle(35);
    auto sign = [](double v) { return std::fabs(v) < 0.01 ? 0 : v > 0 ? 1 : -1; };
    for (const Case& c : cases) {
        eng::TiltEmulator tilt;
        tilt.setKey(c.key, true);
        const eng::Acceleration reading = tilt.reading(0);
        // The window host turns the phone's axes into the landscape screen's.
        ZGUI::Input::instance()->accelX = float(reading.y);
        ZGUI::Input::instance()->accelY = float(-reading.x);
        ZGUI::Input::instance()->accelZ = float(reading.z);
        goo = makeGoo(400);
        goo->update();
        steering()->doControlAccelerometer();
        EXPECT_EQ(sign(goo->getVel().getX()), c.signX) << int(c.key);
        EXPECT_EQ(sign(goo->getVel().getY()), c.signY) << int(c.key);
    }
}

TEST_F(GreyGooTest, TrackpadDragsPushTheGooAlongTheDrag) {
    Options::instance()->setControlMethod(Options::kTrackpad);
    goo->update();
    ZGUI::DEvent drag;
    drag.type = ZGUI::EVENT_TOUCH;
    drag.phase = ControllerGreyGoo::kMoved;
    drag.prevX = 100;
    drag.prevY = 100;
    drag.touchX = 130;
    drag.touchY = 90;
    goo->touchEvent(drag);
    goo->update();
    EXPECT_GT(goo->getVel().getX(), 0);
    EXPECT_LT(goo->getVel().getY(), 0);
    EXPECT_NEAR(goo->getVel().getX() / goo->getVel().getY(), -15.0 / 5.0, 0.5);
}

TEST_F(GreyGooTest, SlideFollowsTheFingersMovementWithinItsSpeedBudget) {
    Options::instance()->setControlMethod(Options::kSlide);
    goo->update();
    EXPECT_DOUBLE_EQ(goo->getVel().getR(), 0) << "no finger, no slide";
    ZGUI::DEvent drag;
    drag.type = ZGUI::EVENT_TOUCH;
    drag.phase = ControllerGreyGoo::kMoved;
    drag.prevX = 100;
    drag.touchX = 110; // 10 pixels in a frame: 600 a second
    goo->touchEvent(drag);
    goo->update();
    // From rest the budget is 1000 x dt a second: that share of the move.
    EXPECT_NEAR(goo->getVel().getX(), 1000 * kDt, 1e-9);
    EXPECT_DOUBLE_EQ(goo->getVel().getY(), 0);
    double total = goo->getVel().getX() * kDt;
    for (int i = 0; i < 30; ++i) {
        goo->update();
        total += goo->getVel().getX() * kDt;
    }
    EXPECT_NEAR(total, 10, 1e-6) << "the whole move, spread over the frames";
    EXPECT_DOUBLE_EQ(goo->getVel().getR(), 0);
}

} // namespace

// The goo among kinds it bounces off, slides along, damages and eats, and a spider whose own rule
// damages the goo; every pair overlapping.
class GooCheatsTest : public GreyGooTest {
protected:
    GooCheatsTest() {
        kinds = EntityDefs::fromText(R"(<entitydefs>
  <entitydef name="greygoo" groweat="true">
    <intersectionshapes><circle radius="0.5"/></intersectionshapes>
    <reaction entitydef="default" condition="smaller" effect="eat"/>
    <reaction entitydef="wall" condition="all" effect="bounce"/>
    <reaction entitydef="ramp" condition="all" effect="slide"/>
    <reaction entitydef="thorn" condition="all" effect="damage"/>
  </entitydef>
  <entitydef name="wall"><intersectionshapes><circle radius="0.5"/></intersectionshapes></entitydef>
  <entitydef name="ramp"><intersectionshapes><circle radius="0.5"/></intersectionshapes></entitydef>
  <entitydef name="thorn"/><entitydef name="crumb"/>
  <entitydef name="spider"><reaction entitydef="greygoo" condition="smaller" effect="damage"/></entitydef>
</entitydefs>)");
        goo = std::make_unique<GreyGoo>(kinds->getEntityDef("greygoo"), &window);
        goo->setActualArea(400);
        goo->setDisplayArea(400);
        goo->setVel(ZGUI::Vector2d(50, 0));
        goo->update();
    }
    ~GooCheatsTest() override {
        Cheats::instance()->setGoThroughWalls(false);
        Cheats::instance()->setInvinsible(false);
    }

    Entity* other(const char* kind, double area) {
        victims.push_back(std::make_unique<Entity>(kinds->getEntityDef(kind), &window));
        Entity* e = victims.back().get();
        e->setActualArea(area);
        e->setDisplayArea(area);
        e->setPos(goo->getPos() + ZGUI::Vector2d(8, 0));
        e->setAbsDamage(20);
        e->updateIntersectionShapes();
        return e;
    }
    // Whether the goo's reaction to a fresh overlapping entity of the kind did anything: moved or
    // turned the goo, or damaged the other.
    bool reactionActs(const char* kind) {
        const ZGUI::Vector2d pos = goo->getPos(), vel = goo->getVel();
        Entity* e = other(kind, 900);
        goo->collisionReaction(e);
        const bool acted = (goo->getPos() - pos).getR() > 1e-9 || (goo->getVel() - vel).getR() > 1e-9 ||
                           e->getTimeSinceDamage() == 0;
        goo->setPos(pos);
        goo->setVel(vel);
        goo->updateIntersectionShapes();
        return acted;
    }

    std::unique_ptr<EntityDefs> kinds;
};

TEST_F(GooCheatsTest, GoingThroughWallsSkipsTheGoosBounceSlideAndDamageButNotEating) {
    for (const char* kind : {"wall", "ramp", "thorn"}) {
        EXPECT_TRUE(reactionActs(kind)) << kind << " without the cheat";
        Cheats::instance()->setGoThroughWalls(true);
        EXPECT_FALSE(reactionActs(kind)) << kind << " with the cheat";
        Cheats::instance()->setGoThroughWalls(false);
    }
    Cheats::instance()->setGoThroughWalls(true);
    Entity* crumb = other("crumb", 50);
    goo->collisionReaction(crumb);
    EXPECT_TRUE(crumb->getBeingEaten());
}

TEST_F(GooCheatsTest, AnotherKindsDamageRuleHurtsAGoingThroughGooUnlessItIsInvincible) {
    Cheats::instance()->setGoThroughWalls(true);
    other("spider", 900)->collisionReaction(goo.get());
    EXPECT_DOUBLE_EQ(goo->getTimeSinceDamage(), 0);
    EXPECT_LT(goo->getActualArea(), 400 + 1e-9);

    goo = makeGoo(400);
    goo->update();
    Cheats::instance()->setInvinsible(true);
    other("spider", 900)->collisionReaction(goo.get());
    EXPECT_GT(goo->getTimeSinceDamage(), 50) << "never damaged";
}
