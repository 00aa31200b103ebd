/*
 * Steps animations by hand-set frame times and checks which cell they show and when they report
 * their end, then checks how definitions are read from XML by name. The stepping tests build a
 * definition in memory, set the shared timer step and call update, while a listener counts the
 * ends. The registry tests write an image map file and a definitions file into a fresh content
 * folder and then look names up. Both the timer step and the registry outlive a single test, so
 * the fixtures restore or delete them.
 */
#include "Animation.h"
#include "AnimationDef.h"
#include "AnimationDefs.h"
#include "GameFolders.h"
#include "ImageMap.h"
#include "ImageMaps.h"
#include "Listener.h"
#include "Sprite.h"
#include "Timer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using ZGUI::Animation;
using ZGUI::AnimationDef;

// Times in powers of two, so that the sums are exact.
constexpr double kFrameTime = 1.0 / 8;

// Counts the ends reported; can remove the sprite's animation when told of one.
class EndCounter : public ZGUI::Listener {
public:
    // Called from inside the animation's own update, so with removeFrom set the sprite drops the
    // animation while that update is still running.
    void animationDone(Animation* animation) override {
        ++ends;
        last = animation;
        if (removeFrom) {
            removeFrom->removeCurrentAnimation();
        }
    }
    int ends = 0;
    Animation* last = nullptr;
    // Null means count only; the sprite is not owned.
    ZGUI::Sprite* removeFrom = nullptr;
};

// Frames whose cell numbers are their positions (no pictures needed to step).
AnimationDef makeDef(int frames, bool loop, double time = kFrameTime) {
    AnimationDef def("test", loop);
    for (int i = 0; i < frames; ++i) {
        AnimationDef::Frame frame;
        // The cell equals the position, so getCellNum tells directly which frame is showing.
        frame.cell = i;
        frame.time = time;
        def.addFrame(frame);
    }
    return def;
}

class AnimationTest : public ::testing::Test {
protected:
    AnimationTest() : savedDeltaT(ZGUI::Timer::staticDeltaT) {}
    // The step is a static shared by the whole process; without this a later test would start with
    // the last value set here.
    ~AnimationTest() override { ZGUI::Timer::staticDeltaT = savedDeltaT; }

    static void step(Animation& animation, double seconds, int updates = 1) {
        ZGUI::Timer::staticDeltaT = seconds;
        for (int i = 0; i < updates; ++i) {
            animation.update();
        }
    }

    double savedDeltaT;
    EndCounter listener;
};

TEST_F(AnimationTest, AFinishingAnimationReportsItsEndExactlyOnce) {
    AnimationDef def = makeDef(3, false);
    Animation animation(&listener, &def);
    // Five steps of 1/16 s make 5/16 s. Frames 0 and 1 use 2/8 s, and the third is half through
    // its time.
    step(animation, kFrameTime / 2, 5); // two and a half frame times
    EXPECT_EQ(animation.getCellNum(), 2);
    EXPECT_FALSE(animation.isDone());
    EXPECT_EQ(listener.ends, 0);
    step(animation, kFrameTime / 2); // the last frame has had its time
    EXPECT_TRUE(animation.isDone());
    EXPECT_EQ(listener.ends, 1);
    EXPECT_EQ(listener.last, &animation);
    // Ten more frame times past the end must neither report again nor move the cell.
    step(animation, kFrameTime, 10);
    EXPECT_EQ(listener.ends, 1);
    EXPECT_EQ(animation.getCellNum(), 2); // stays on its last frame
}

TEST_F(AnimationTest, ALoopingAnimationWrapsAndNeverEnds) {
    AnimationDef def = makeDef(3, true);
    Animation animation(&listener, &def);
    // Three frame times pass frames 0, 1 and 2 and land on 0 again. With the 31 below the total is
    // 34, and 34 mod 3 = 1.
    step(animation, kFrameTime, 3);
    EXPECT_EQ(animation.getCellNum(), 0);
    step(animation, kFrameTime, 31);
    EXPECT_EQ(animation.getCellNum(), 1);
    EXPECT_FALSE(animation.isDone());
    EXPECT_EQ(listener.ends, 0);
}

TEST_F(AnimationTest, OneUpdateMovesOnByAtMostTwentyFrames) {
    const double tick = 1.0 / 1024;
    AnimationDef def = makeDef(100, false, tick);
    Animation animation(&listener, &def);
    // The step covers 50 frames, but the update stops after the cap of 20, at cell 20.
    step(animation, 50 * tick);
    EXPECT_EQ(animation.getCellNum(), Animation::kMaxFramesPerUpdate);
    // If the other 30 ticks had been kept, this update would run to the cap again instead of
    // moving one frame to 21.
    step(animation, tick); // the time beyond the cap was dropped
    EXPECT_EQ(animation.getCellNum(), Animation::kMaxFramesPerUpdate + 1);
    // Frames with no time at all cannot hold an update either.
    AnimationDef instant = makeDef(100, true, 0);
    // A frame of no length uses up none of the step, so only the cap ends the loop. With 100
    // frames the 20 moves do not wrap, and the cell shows their number.
    Animation spinning(&listener, &instant);
    step(spinning, tick);
    EXPECT_EQ(spinning.getCellNum(), Animation::kMaxFramesPerUpdate);
}

TEST_F(AnimationTest, TheListenerMayRemoveTheAnimationThatEnded) {
    AnimationDef def = makeDef(2, false);
    // Declared after the definition, so the sprite is destroyed first and its definition is still
    // there until then.
    ZGUI::Sprite sprite;
    listener.removeFrom = &sprite;
    sprite.playAnimation(&def, &listener);
    ZGUI::Timer::staticDeltaT = kFrameTime;
    // The first update moves to the second frame. The next one ends the animation, and the
    // listener removes it during that call.
    sprite.update();
    sprite.update();
    EXPECT_EQ(listener.ends, 1);
    EXPECT_EQ(sprite.getAnimation(), nullptr);
    // One more update shows that the sprite can go on without an animation.
    sprite.update();
}

TEST_F(AnimationTest, WithoutFramesNothingPlays) {
    AnimationDef empty("empty", false);
    EXPECT_EQ(empty.getFirstFrameImageMap(), nullptr);
    EXPECT_EQ(empty.getFirstFrameCellNum(), 0);
    // The cast gives both list elements the same type, which the loop needs to deduce the list. An
    // empty definition and a null one must behave alike.
    for (AnimationDef* def : {&empty, static_cast<AnimationDef*>(nullptr)}) {
        Animation animation(&listener, def);
        step(animation, 1);
        EXPECT_EQ(animation.getImageMap(), nullptr);
        // Nothing to play is not the same as finished: no end is reported, so a listener waiting
        // for one gets no call.
        EXPECT_FALSE(animation.isDone());
        animation.setNeededImages(100);
    }
    EXPECT_EQ(listener.ends, 0);
}

// The registry over a fresh content folder with one image map of 4 cells.
class AnimationDefsTest : public ::testing::Test {
protected:
    AnimationDefsTest() : folders(100, 100) {
        folders.writeContent("host_assets/graphics/imagemaps.xml",
                             R"(<imagemaps><imagemap name="lid" filename="lid" width="64" height="16">)"
                             R"(<cellgrid width="16" height="16"/></imagemap></imagemaps>)");
    }
    // Deleting the registry makes the next test read its own definitions. This runs before the
    // folders member is destroyed.
    ~AnimationDefsTest() override { ZGUI::AnimationDefs::deleteInstance(); }

    // Each test calls this before its first lookup, so that the registry finds the file when it
    // reads.
    void writeDefs(const std::string& body) {
        folders.writeContent("host_assets/graphics/animationdefs.xml",
                             "<animationdefs>" + body + "</animationdefs>");
    }

    goo_test::GameFolders folders;
};

TEST_F(AnimationDefsTest, DefinitionsAreReadByName) {
    // The four frame elements of "blink" become three, so index 1 below is the third element and
    // index 2 the fourth. "walk" leaves out loop and frametime to show their defaults, true and
    // 0.1. "hollow" keeps no frame at all and so counts as unknown.
    writeDefs(R"(<animationdef name="blink" loop="false" frametime="0.25">)"
              R"(<frame imagemap="lid" cell="1"/><frame imagemap="none" cell="2"/>)"
              R"(<frame imagemap="lid" cell="3" time="0.5" flipx="true"/><frame imagemap="lid" time="-1"/>)"
              R"(</animationdef>)"
              R"(<animationdef name="walk"><frame imagemap="lid"/></animationdef>)"
              R"(<animationdef name="hollow"><frame imagemap="none"/></animationdef>)"
              R"(<animationdef><frame imagemap="lid"/></animationdef>)");
    AnimationDef* blink = ZGUI::AnimationDefs::get("blink");
    ASSERT_NE(blink, nullptr);
    EXPECT_FALSE(blink->getLoop());
    ASSERT_EQ(blink->getNumFrames(), 3); // the frame of an unknown map is skipped
    EXPECT_EQ(blink->getFirstFrameImageMap(), ZGUI::ImageMaps::get("lid"));
    EXPECT_EQ(blink->getFirstFrameCellNum(), 1);
    EXPECT_EQ(blink->getFrame(1).cell, 3);
    EXPECT_TRUE(blink->getFrame(1).flipX);
    EXPECT_FALSE(blink->getFrame(1).flipY);
    EXPECT_DOUBLE_EQ(blink->getFrame(1).time, 0.5);
    EXPECT_DOUBLE_EQ(blink->getFrame(2).time, 0.25); // a time not above 0 takes the default
    EXPECT_EQ(blink->getFrame(2).cell, 0);
    AnimationDef* walk = ZGUI::AnimationDefs::get("walk");
    ASSERT_NE(walk, nullptr);
    EXPECT_TRUE(walk->getLoop());
    EXPECT_DOUBLE_EQ(walk->getFrame(0).time, 0.1);
    EXPECT_EQ(ZGUI::AnimationDefs::get("hollow"), nullptr);
}

TEST_F(AnimationDefsTest, AnUnknownNameGivesNoneWhichPlaysNothing) {
    writeDefs(R"(<animationdef name="walk"><frame imagemap="lid"/></animationdef>)");
    EXPECT_EQ(ZGUI::AnimationDefs::get("run"), nullptr);
    // Asked again to show that a failed lookup leaves nothing behind that a second one would
    // return.
    EXPECT_EQ(ZGUI::AnimationDefs::get("run"), nullptr);
    ZGUI::Sprite sprite;
    // Passes a null definition; the sprite must accept it and still update.
    sprite.playAnimation(ZGUI::AnimationDefs::get("run"), nullptr);
    sprite.update();
    EXPECT_NE(ZGUI::AnimationDefs::get("walk"), nullptr);
}

TEST_F(AnimationDefsTest, NeededImagesScaleTheWholeMapByTheFirstCell) {
    writeDefs(R"(<animationdef name="walk"><frame imagemap="lid" cell="0"/></animationdef>)");
    // The first frame's cell is 16 wide, so showing it at 32 needs the map at twice its width of
    // 64.
    ZGUI::AnimationDefs::get("walk")->setNeededImages(32);
    EXPECT_EQ(ZGUI::ImageMaps::get("lid")->getNeeded(), 128); // 32 / 16 x 64
}

} // namespace
