#include "ControllerAttack.h"
#include "EntityEmitter.h"
#include "EntityEngine.h"
#include "GameWindow.h"
#include "PlayContent.h"
#include "Timer.h"
#include "ToolkitHarness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>

namespace {

const char* const kKinds = R"(<entitydefs>
  <entitydef name="greygoo"/>
  <entitydef name="gunner"/>
  <entitydef name="bolt"/>
  <entitydef name="target"/>
</entitydefs>)";

// A level played by the play screen: a gunner at the centre that attacks "target" entities with
// the given attack attributes, a target placed at (x, y), and shot emitters for numbers 2 and 3.
class ShotTest : public ::testing::Test {
protected:
    ShotTest() : harness(1024, 768, content.path()) {
        std::srand(3);
        content.write("host_assets/graphics/full/entitydefs.xml", kKinds);
        ZGUI::Timer::staticDeltaT = 1.0 / 60;
        ZGUI::Timer::staticDeltaTFloat = 1.0f / 60;
    }
    ~ShotTest() override { window.reset(); }

    // The level with the gunner's attack attributes, the target at (x, y), and the shot emitters'
    // own controller elements.
    void load(const std::string& attack, double targetX, double targetY,
              const std::string& shotControllers = "") {
        const std::string spot = R"(<emitter type="spot" minarea="100" maxarea="100" )";
        const std::string once = R"(<scheduledemit><emit time="0"/></scheduledemit>)";
        const std::string shot =
            R"(<emitter type="shot" entitydef="bolt" maxarea="10" maxlive="5" shotemitnum=")";
        content.writeLevel("shots.xml",
                           R"(<level width="2000" height="1500"><goo x="900" y="700" area="10"/>)" + spot +
                               R"(entitydef="gunner">)" + once + gunner(attack) + "</emitter>" + spot +
                               R"(entitydef="target" posx=")" + std::to_string(targetX) + R"(" posy=")" +
                               std::to_string(targetY) + "\">" + once + "</emitter>" + shot + "2\">" +
                               shotControllers + "</emitter>" + shot + "3\">" + shotControllers +
                               "</emitter></level>");
        window = std::make_unique<GameWindow>();
        window->loadLevel("shots.xml", GameWindow::kCasual);
        ASSERT_EQ(window->getEmitters().size(), 4u);
    }
    // An attack controller on "target" entities that stands still.
    static std::string gunner(const std::string& attack) {
        return R"(<controller type="attack" speed="0" )" + attack +
               R"(><affect entitydef="target"/></controller>)";
    }
    void run(double seconds) {
        for (int i = 0; i < int(seconds * 60 + 0.5); ++i) {
            for (const auto& emitter : window->getEmitters()) {
                emitter->update();
            }
            window->getEntityEngine()->update();
        }
    }
    // Live shots of the shot emitter of number 2 or 3: the third and the fourth emitter of the file.
    int shots(int number) const {
        return (*std::next(window->getEmitters().begin(), number))->getAliveCount();
    }

    goo_test::PlayContent content;
    goo_test::ToolkitHarness harness;
    std::unique_ptr<GameWindow> window;
};

TEST_F(ShotTest, ShotsGoThroughTheEmittersOfTheirNumber) {
    load(R"(shot="2" shotperiod="2")", 150, 0);
    // The first shot comes with the first target search, 0.1 s in; then one every 2 s.
    run(0.5);
    EXPECT_EQ(shots(2), 1);
    EXPECT_EQ(shots(3), 0);
    run(1.5);
    EXPECT_EQ(shots(2), 1);
    run(0.5);
    EXPECT_EQ(shots(2), 2);
    run(2);
    EXPECT_EQ(shots(2), 3);
    EXPECT_EQ(shots(3), 0);
}

TEST_F(ShotTest, GunnerFiresOnlyFacingItsTarget) {
    // Facing 0 degrees: a target 14 degrees off is shot at, one 17 degrees off is not.
    const struct {
        const char* attack;
        double angle;
        int shots;
    } cases[] = {
        {R"(shot="2" shotperiod="2")", 14, 1},
        {R"(shot="2" shotperiod="2")", 17, 0},
        {R"(shot="-1")", 0, 0},
    };
    for (const auto& c : cases) {
        load(c.attack, 200 * std::cos(c.angle * 3.14159265358979 / 180),
             -200 * std::sin(c.angle * 3.14159265358979 / 180));
        run(1);
        EXPECT_EQ(shots(2) + shots(3), c.shots) << c.attack << " at " << c.angle;
    }
}

TEST_F(ShotTest, ShotsThatShootStopAtTheirEmittersCap) {
    // Every bolt fires bolts of its own number every frame: without the cap they would double each frame.
    const std::string rapid = R"(shot="2" shotperiod="0")";
    load(rapid, 150, 0, gunner(rapid));
    run(0.25);
    EXPECT_EQ(shots(2), 5);
    EXPECT_EQ(shots(3), 0);
}

} // namespace
