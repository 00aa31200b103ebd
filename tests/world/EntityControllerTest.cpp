/*
 * Exercises how an entity runs its controllers: periodic steps, the choice of the one in charge by
 * priority, first mode, affect filters and the animation that follows from the speed. Entities are
 * updated by hand, frame by frame, with counting controllers attached. The two counts keep apart a
 * step, which a controller can get without being in charge, and control, which goes to the winner.
 * The remaining tests check how filters, keywords and picture sizes are worked out from short
 * texts.
 */
#include "EntityController.h"

#include "AffectEntity.h"
#include "AnimationDefs.h"
#include "Condition.h"
#include "ControllerTypes.h"
#include "Entity.h"
#include "EntityDef.h"
#include "EntityDefs.h"
#include "GameFolders.h"
#include "ImageMap.h"
#include "ImageMaps.h"
#include "Sprite.h"
#include "TestKinds.h"
#include "Timer.h"
#include "XmlDocument.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The base controller with its periodic step and its control counted.
class CountingController : public EntityController {
public:
    // Both pointers are null, so a controller can also be stepped by itself, without an entity.
    CountingController() : EntityController(nullptr, nullptr) {}
    // Returns the effective value, so the base class decides whether the normal or the first
    // priority counts, and a test steers the choice through the setters.
    double getPriority() override { return getEffectivePriority(); }
    void updateSelf() override { ++steps; }
    void doControl() override {
        ++controls;
        // The base control still runs, so the counter sits on top of the real behaviour and does
        // not replace it.
        EntityController::doControl();
    }

    int steps = 0;
    int controls = 0;
};

// Kinds over a content folder with one image map and four animations, at 60 frames a second.
class EntityControllerTest : public ::testing::Test {
protected:
    EntityControllerTest() : folders(100, 100) {
        folders.writeContent("host_assets/graphics/imagemaps.xml",
                             R"(<imagemaps><imagemap name="m" filename="m" width="64" height="16">)"
                             R"(<cellgrid width="16" height="16"/></imagemap></imagemaps>)");
        folders.writeContent("host_assets/graphics/animationdefs.xml", R"(<animationdefs>
            <animationdef name="idle"><frame imagemap="m" cell="0"/></animationdef>
            <animationdef name="slow"><frame imagemap="m" cell="1"/></animationdef>
            <animationdef name="fast"><frame imagemap="m" cell="2"/></animationdef>
            <animationdef name="strike" loop="false" frametime="0.5"><frame imagemap="m" cell="3"/></animationdef>
            </animationdefs>)");
        // The frame length is static and outlives a test. Setting it here undoes a change made by
        // an earlier one, such as the 0.016 used for the period test.
        ZGUI::Timer::staticDeltaT = 1.0 / 60;
    }
    // The animations are a shared instance read from this test's folders. Dropping it keeps them
    // from reaching the next test, and the destructor body runs while the folders still exist.
    ~EntityControllerTest() override { ZGUI::AnimationDefs::deleteInstance(); }

    // Every call makes a kind of its own, so two entities never share one even though the kinds
    // are all named k. The reference stays valid when the vector grows, because the vector holds
    // pointers.
    Entity& make(const std::string& attributes, double area = 100) {
        kinds.push_back(goo_test::makeKind("<entitydef name=\"k\" " + attributes + " />"));
        entities.push_back(std::make_unique<Entity>(kinds.back().get(), nullptr));
        entities.back()->setActualArea(area);
        return *entities.back();
    }

    // The entity takes ownership. The returned pointer is for looking at the counters and is good
    // as long as the entity keeps the controller.
    CountingController* add(Entity& entity, double priority, double firstPriority = 0, bool first = false) {
        auto controller = std::make_unique<CountingController>();
        controller->setPriority(priority);
        controller->setFirstPriority(firstPriority);
        controller->setFirst(first);
        CountingController* kept = controller.get();
        entity.addController(std::move(controller));
        return kept;
    }

    goo_test::GameFolders folders;
    // Declared before the entities, so it is destroyed after them: an entity points to its kind
    // until the end.
    std::vector<std::unique_ptr<EntityDef>> kinds;
    std::vector<std::unique_ptr<Entity>> entities;
};

// Six frames of 0.016 make 0.096, which is short of 0.1, and the seventh makes 0.112, so the
// second run is at frame 7. The excess of 0.012 is dropped. If it were carried over, the third run
// would come at frame 13 and not at 14.
TEST_F(EntityControllerTest, APeriodRunsAtOnceThenEachTimeItHasPassed) {
    CountingController c;
    c.setUpdatePeriod(0.1);
    ZGUI::Timer::staticDeltaT = 0.016;
    std::vector<int> ranAt;
    for (int frame = 0; frame < 22; ++frame) {
        const int before = c.steps;
        c.update(false);
        if (c.steps > before) {
            ranAt.push_back(frame);
        }
    }
    EXPECT_EQ(ranAt, (std::vector<int>{0, 7, 14, 21}));
    CountingController everyFrame; // period 0
    everyFrame.update(false);
    everyFrame.update(false);
    EXPECT_EQ(everyFrame.steps, 2);
}

TEST_F(EntityControllerTest, ThePriorityChoosesAndTiesGoToTheFirstAdded) {
    Entity& lone = make("");
    CountingController* zero = add(lone, 0);
    // This velocity serves as a marker: it is still 7 after the update because nobody took
    // control.
    lone.setVel(ZGUI::Vector2d(7, 0));
    lone.update();
    EXPECT_EQ(zero->controls, 0); // never, even alone
    EXPECT_EQ(zero->steps, 1);    // though it is still stepped
    EXPECT_DOUBLE_EQ(lone.getVel().getX(), 7);

    Entity& e = make("");
    CountingController* first = add(e, 0.6);
    CountingController* second = add(e, 0.6);
    e.update();
    EXPECT_EQ(first->controls, 1);
    EXPECT_EQ(second->controls, 0);
    EXPECT_EQ(e.getActiveController(), first);
}

// A refused negative value leaves the earlier one in place: 0.4 for the priority, and the initial
// 0 for the distance.
TEST_F(EntityControllerTest, NegativeValuesAreIgnoredBySetters) {
    CountingController c;
    c.setPriority(0.4);
    c.setPriority(-1);
    c.setAffectDist(-1);
    c.setFirstAffectDist(30);
    EXPECT_DOUBLE_EQ(c.getPriority(), 0.4);
    EXPECT_DOUBLE_EQ(c.getAffectDist(), 0);
    EXPECT_DOUBLE_EQ(c.getEffectiveAffectDistance(), 0);
    // The argument tells the controller that first mode is on. From then on the effective distance
    // is the first one, 30, and no longer the normal one.
    c.update(true);
    EXPECT_DOUBLE_EQ(c.getEffectiveAffectDistance(), 30);
}

// In first mode the first priorities compete, and a controller whose first priority is 0 is not
// even stepped. The mode lasts until a controller that is not marked as first wins an update.
TEST_F(EntityControllerTest, DuringFirstModeOthersWithoutAFirstPrioritySleep) {
    Entity& e = make("");
    CountingController* opening = add(e, 0, 0.55, true);
    CountingController* sleeper = add(e, 0.9, 0);
    CountingController* waker = add(e, 0.9, 0.3);
    sleeper->setUpdatePeriod(0.1);
    waker->setUpdatePeriod(0.1);
    for (int frame = 0; frame < 10; ++frame) {
        e.update();
    }
    EXPECT_TRUE(e.getFirstControllerActive());
    EXPECT_EQ(opening->controls, 10); // first priority 0.55 beats the waker's 0.3
    EXPECT_EQ(sleeper->steps, 0);
    // Ten frames of 1/60 second cover the run at once and one more after 0.1 seconds. Whether
    // rounding puts that second run at frame 6 or 7, the count is 2.
    EXPECT_EQ(waker->steps, 2);

    // With both its priorities at 0 the opening controller can no longer win. The next update
    // compares the first priorities 0, 0 and 0.3, so the waker takes over although the sleeper has
    // the same normal priority.
    opening->setFirstPriority(0);
    opening->setPriority(0); // it has run its course
    opening->setFirst(false);
    e.update(); // still judged in first mode: the waker wins and first mode ends
    EXPECT_EQ(e.getActiveController(), waker);
    EXPECT_FALSE(e.getFirstControllerActive());
    e.update();
    EXPECT_EQ(e.getActiveController(), sleeper); // its normal priority is back, and first in the list
    EXPECT_EQ(sleeper->steps, 1); // the time it held while asleep was a full period already
    for (int frame = 0; frame < 5; ++frame) {
        e.update();
    }
    EXPECT_EQ(sleeper->steps, 1);
    // Five frames after its step the sleeper has counted about 0.083 seconds. Six steps of 1/60
    // may add up to slightly less than 0.1, so two updates are made to get past the period for
    // certain.
    e.update();
    e.update();
    EXPECT_EQ(sleeper->steps, 2);
}

// The areas are 50 and 500 against 100 for the controller's own entity, so the whale is larger and
// the fish is not.
TEST_F(EntityControllerTest, FiltersNeedAnAffectMatchAndNoDontAffectMatch) {
    Entity& self = make("", 100);
    Entity& fish = make("", 50);
    Entity& whale = make("", 500);
    CountingController* c = add(self, 0.5);
    // With all set the filter covers every kind and needs no definition. Otherwise it matches the
    // one kind it points to.
    auto filter = [](bool all, EntityDef* def, int condition) {
        auto f = std::make_unique<AffectEntity>();
        f->setAll(all);
        f->setEntityDef(def);
        f->setCondition(condition);
        return f;
    };
    c->addDontAffectEntity(filter(true, nullptr, Condition::Larger));
    EXPECT_FALSE(c->affectEntity(&fish)); // dont-affect alone matches nobody
    EXPECT_FALSE(c->affectEntity(&whale));
    // Both kinds are now named as affected, so the whale's exclusion below can come only from the
    // filter added first.
    c->addAffectEntity(filter(false, fish.getEntityDef(), Condition::All));
    c->addAffectEntity(filter(false, whale.getEntityDef(), Condition::All));
    EXPECT_TRUE(c->affectEntity(&fish));
    EXPECT_FALSE(c->affectEntity(&whale)); // larger: excluded
    EXPECT_FALSE(c->affectEntity(&self));  // no filter for its own kind
}

// The second filter names a kind that was not read. This leaves its definition null without making
// the reading fail, and the missing condition becomes All.
TEST_F(EntityControllerTest, AFilterIsReadWithItsKindAndCondition) {
    auto defs = EntityDefs::fromText(R"(<e><entitydef name="fish" /></e>)");
    ZGUI::XmlDocument doc;
    doc.loadString(R"(<affect entitydef="fish" condition="smallerequal" />)");
    AffectEntity read;
    read.readXML(true, doc.getRoot(), defs.get());
    EXPECT_EQ(read.getEntityDef(), defs->getEntityDef("fish"));
    EXPECT_EQ(read.getCondition(), Condition::SmallerEqual);
    EXPECT_FALSE(read.getAll());
    doc.loadString(R"(<dontaffect entitydef="squid" all="true" />)");
    AffectEntity unknown;
    unknown.readXML(false, doc.getRoot(), defs.get());
    EXPECT_EQ(unknown.getEntityDef(), nullptr);
    EXPECT_TRUE(unknown.getAll());
    EXPECT_EQ(unknown.getCondition(), Condition::All);
}

// Neither case nor spaces are forgiven: "Attack" and "attack " both give -1, as the empty keyword
// does.
TEST(ControllerTypes, KeywordsAreExact) {
    struct Case {
        const char* keyword;
        int type;
    } cases[] = {{"greygoo", 0},     {"movedirection", 1}, {"pathfollow", 2}, {"attack", 3},
                 {"evade", 4},       {"stayinlevel", 5},   {"leavelevel", 6}, {"stationary", 7},
                 {"avoid", 8},       {"Attack", -1},       {"attack ", -1},   {"", -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(ControllerTypes::stringToIntController(c.keyword), c.type) << c.keyword;
    }
    ControllerTypes types;
    // Type 3 is a known one, attack, yet a null second argument yields no controller.
    EXPECT_EQ(types.getNewController(3, nullptr), nullptr);
}

// With limits of 5 and 75, the speeds 2, 20 and 200 fall into the idle, slow and fast bands. A
// missing animation is replaced by that of the next lower band, so speed 20 without a slow
// animation gives idle even when a fast one exists.
TEST_F(EntityControllerTest, TheAnimationFollowsTheSpeedAndFallsBackWhenMissing) {
    struct Case {
        const char* animations;
        double speed;
        const char* expected;
    } cases[] = {
        {R"(animationdef="idle" moveslowanimation="slow" movefastanimation="fast")", 2, "idle"},
        {R"(animationdef="idle" moveslowanimation="slow" movefastanimation="fast")", 20, "slow"},
        {R"(animationdef="idle" moveslowanimation="slow" movefastanimation="fast")", 200, "fast"},
        {R"(animationdef="idle" movefastanimation="fast")", 20, "idle"},
        {R"(animationdef="idle" moveslowanimation="slow")", 200, "slow"},
        {R"(animationdef="idle")", 200, "idle"},
    };
    for (const Case& c : cases) {
        Entity& e = make(c.animations);
        e.setSlowAnimSpeed(5);
        e.setFastAnimSpeed(75);
        e.setVel(ZGUI::Vector2d(c.speed, 0));
        add(e, 0.5);
        e.update();
        ASSERT_NE(e.getAnimationDef(), nullptr) << c.animations;
        EXPECT_EQ(e.getAnimationDef(), ZGUI::AnimationDefs::get(c.expected)) << c.animations << " " << c.speed;
    }
}

// The strike has one frame of 0.5 seconds and does not loop, which is 30 updates of 1/60 second.
// After 20 updates it still plays, and after 40 the choice by speed has taken over again.
TEST_F(EntityControllerTest, AnAttackPlaysToItsEnd) {
    Entity& e = make(R"(animationdef="idle" attackanimation="strike")");
    e.setFastAnimSpeed(75);
    add(e, 0.5);
    e.getSprite()->playAnimation(ZGUI::AnimationDefs::get("strike"), nullptr);
    for (int frame = 0; frame < 20; ++frame) {
        e.update();
    }
    EXPECT_EQ(e.getAnimationDef(), ZGUI::AnimationDefs::get("strike"));
    for (int frame = 0; frame < 20; ++frame) {
        e.update();
    }
    EXPECT_EQ(e.getAnimationDef(), ZGUI::AnimationDefs::get("idle"));
}

TEST_F(EntityControllerTest, AKindAsksForItsPicturesAtTheSizeItIsDrawn) {
    folders.writeContent("host_assets/graphics/imagemaps.xml",
                         R"(<imagemaps><imagemap name="m" filename="m" width="64" height="16">)"
                         R"(<cellgrid width="16" height="16"/></imagemap>)"
                         R"(<imagemap name="wide" filename="wide" width="200" height="50">)"
                         R"(<cell x1="0" y1="0" x2="50" y2="50"/><cell x1="50" y1="0" x2="200" y2="50"/></imagemap>)"
                         R"(</imagemaps>)");
    auto kind = goo_test::makeKind(R"(<entitydef name="k" imagemap="wide" imagemapcell="1" animationdef="slow" />)");
    // The size asked for is that of a whole image map, while 30 is the width of one drawn cell.
    // Cell 1 of the wide map spans 150 of its 200 pixels, and the animation's map is four cells
    // across, hence the two results.
    kind->setNeededImages(30);
    EXPECT_EQ(ZGUI::ImageMaps::get("wide")->getNeeded(), 40); // 30 / 150 x 200
    EXPECT_EQ(ZGUI::ImageMaps::get("m")->getNeeded(), 120);   // 30 / 16 x 64

    Entity e(kind.get(), nullptr); // the picture wins over the animation
    ZGUI::ImageMap* map = nullptr;
    int cell = -1;
    bool flipX, flipY;
    e.getSprite()->getImageMapAndCell(map, cell, flipX, flipY);
    EXPECT_EQ(map, ZGUI::ImageMaps::get("wide"));
    EXPECT_EQ(cell, 1);
}

TEST_F(EntityControllerTest, AKindWithoutPicturesPlaysNoAnimation) {
    Entity& e = make("");
    // This has to hold for the test to mean anything: a kind with neither picture nor animation
    // has no sprite.
    ASSERT_EQ(e.getSprite(), nullptr);
    add(e, 0.5);
    e.update(); // the animation choice finds no sprite and leaves it
    EXPECT_EQ(e.getAnimationDef(), nullptr);
}

} // namespace
