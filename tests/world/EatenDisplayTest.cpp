/*
 * These tests cover the panel that shows what was just eaten: its name on one or two lines, its
 * turning picture, its sliding in and out and the corner it sits in. The fixture writes its own
 * names and picture into a content folder, starts the toolkit on that folder and feeds the panel
 * entities through eat. Time moves by Timer::staticDeltaT for each panel update. Drawing is
 * checked through the commands queued in the renderer and not through pixels.
 */
#include "EatenDisplay.h"

#include "DrawingTestWindow.h"
#include "EatenEntities.h"
#include "Entity.h"
#include "EntityDef.h"
#include "EntityNum.h"
#include "Font.h"
#include "GameFolders.h"
#include "GameWindow.h"
#include "ImageMaps.h"
#include "KGraphicHost.h"
#include "Label.h"
#include "PlayContent.h"
#include "Sprite.h"
#include "StringTable.h"
#include "TestPictures.h"
#include "Timer.h"
#include "ToolkitHarness.h"
#include "Transition.h"
#include "XmlElement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Used both for the toolkit's size and for turning vertices into window points, so the two cannot
// drift apart.
constexpr int kScreenHeight = 768;

// The kinds' names, and a picture of 100 x 25 with a second cell of no size.
struct EatenContent : goo_test::PlayContent {
    // Everything is written in the constructor, because the toolkit is started on this folder
    // afterwards. The first row of the string table is its heading, and the rows after it pair a
    // key with the shown text.
    EatenContent() {
        std::string rows;
        const char* const names[][2] = {
            {"beetle", "Beetle"},
            {"dragonfly", "Exceedingly Magnificent Dragonfly"},
            {"longword", "Supercalifragilisticexpialidociously"},
        };
        for (const auto& name : names) {
            rows += std::string("<Row><Cell><Data>") + name[0] + "</Data></Cell><Cell><Data>" + name[1] +
                    "</Data></Cell></Row>";
        }
        // The kind wexlo has no row under its own name, just these eight numbered ones.
        for (int i = 1; i <= 8; ++i) {
            rows += "<Row><Cell><Data>wexloname" + std::to_string(i) + "</Data></Cell><Cell><Data>Wexlo " +
                    std::to_string(i) + "</Data></Cell></Row>";
        }
        write("host_assets/strings.xml",
              "<Workbook><Worksheet><Table><Row><Cell><Data>key</Data></Cell></Row>" + rows +
                  "</Table></Worksheet></Workbook>");
        goo_test::writeRgbPng(path() + "host_assets/graphics/bar.png", 100, 25,
                              std::vector<uint8_t>(100 * 25 * 3, 200));
        std::string maps = goo_test::readFile(path() + "host_assets/graphics/imagemaps.xml");
        // The new map goes in just before the closing tag, which keeps the bundled maps. If that
        // tag were not found, insert would throw and the fixture would fail at once. Cell 0 is the
        // full 100 x 25 picture, and cell 1 starts and ends at the same point, so its size is
        // zero.
        maps.insert(
            maps.rfind("</imagemaps>"),
            "<imagemap name=\"bar\" filename=\"bar\" width=\"100\" height=\"25\" alwaysneeded=\"true\">"
            "<fullimagecell/><cell x1=\"10\" y1=\"10\" x2=\"10\" y2=\"10\"/></imagemap>\n");
        write("host_assets/graphics/imagemaps.xml", maps);
    }
};

class EatenDisplayTest : public ::testing::Test {
protected:
    EatenDisplayTest() { ZGUI::Timer::staticDeltaT = 0.05; }

    // An entity of a kind of that name (one kind a name), shown with the bar picture's cell, or
    // of a kind of that name without a picture.
    Entity& eat(const std::string& kind, int cell = 0, bool withPicture = true) {
        // The key tells the two variants of a name apart, so a beetle with a picture and one
        // without can exist side by side. Later meals of the same variant share one definition.
        std::unique_ptr<EntityDef>& def = defs[kind + (withPicture ? "" : " without a picture")];
        if (!def) {
            def = std::make_unique<EntityDef>();
            ZGUI::XmlElement element("entitydef");
            element.setAttribute("name", kind);
            if (withPicture) {
                element.setAttribute("imagemap", std::string("bar"));
            }
            def->readXML(element);
        }
        // Entities are kept until the end of the test, so the returned reference and anything that
        // still points to an earlier meal stay valid.
        entities.push_back(std::make_unique<Entity>(def.get(), nullptr));
        if (ZGUI::Sprite* sprite = entities.back()->getSprite()) {
            sprite->setCell(cell);
        }
        panel.setEatenEntity(entities.back().get());
        return *entities.back();
    }

    // The panel's draw, and the commands it queued.
    std::vector<const eng::RenderCommand*> draw() {
        eng::Renderer& renderer = toolkit.frameLoop->renderer();
        KGraphicHost::beginFrame(renderer);
        // Commands queued before the panel draws are skipped by remembering the count. The
        // pointers lead into the renderer's own list, so a result should be used before the next
        // draw.
        const size_t before = renderer.pending().size();
        panel.draw();
        std::vector<const eng::RenderCommand*> triangles;
        for (size_t i = before; i < renderer.pending().size(); ++i) {
            const eng::RenderCommand& command = renderer.pending()[i];
            if (command.kind == eng::RenderCommand::Kind::Triangles) {
                triangles.push_back(&command);
            }
        }
        return triangles;
    }

    // The horizontal extent over the command's vertices: points at x = 10 and x = 60 give 50. The
    // start values lie far outside the screen so that the first vertex replaces both. A command
    // without vertices would give a large negative width.
    static float widthOf(const eng::RenderCommand& command) {
        float left = 1e9f, right = -1e9f;
        for (size_t i = 0; i < command.vertices.size(); ++i) {
            const float x = goo_test::windowPoint(command, i, kScreenHeight).x;
            left = std::min(left, x);
            right = std::max(right, x);
        }
        return right - left;
    }

    // The order matters: the content must be written before the toolkit starts on it, and the
    // panel needs the running toolkit. Destruction goes the other way, so the entities go before
    // their kinds, and the panel before the toolkit.
    EatenContent content;
    goo_test::ToolkitHarness toolkit{1024, kScreenHeight, content.path()};
    EatenDisplay panel{nullptr};
    std::map<std::string, std::unique_ptr<EntityDef>> defs;
    std::vector<std::unique_ptr<Entity>> entities;
};

TEST_F(EatenDisplayTest, ANameWiderThanTheLineGoesOverTwoLinesAtItsFirstSpace) {
    ZGUI::Font* font = panel.getSingleLine()->getFont();
    ASSERT_NE(font, nullptr);
    // These two checks secure the premise with the font really loaded: one name fits the line and
    // the other does not.
    ASSERT_LE(font->getStringWidth("Beetle"), EatenDisplay::kMaxLineWidth);
    ASSERT_GT(font->getStringWidth("Exceedingly Magnificent Dragonfly"), EatenDisplay::kMaxLineWidth);

    eat("beetle");
    EXPECT_EQ(panel.getSingleLine()->getText(), "Beetle");
    EXPECT_EQ(panel.getFirstLine()->getText(), "");

    eat("dragonfly");
    EXPECT_EQ(panel.getSingleLine()->getText(), "");
    EXPECT_EQ(panel.getFirstLine()->getText(), "Exceedingly");
    EXPECT_EQ(panel.getSecondLine()->getText(), "Magnificent Dragonfly");

    // Going back to a short name must also clear the two lines, or the old name would stay visible
    // beside the new one.
    eat("beetle");
    EXPECT_EQ(panel.getSingleLine()->getText(), "Beetle");
    EXPECT_EQ(panel.getSecondLine()->getText(), "");
}

// A word without a space cannot be split, so it stays on the single line. The test asks that some
// text remains and that it fits, not by which means it is shrunk.
TEST_F(EatenDisplayTest, OneWordTooWideIsShrunkToFitTheLine) {
    eat("longword");
    ZGUI::Label* line = panel.getSingleLine();
    EXPECT_EQ(panel.getFirstLine()->getText(), "");
    ASSERT_FALSE(line->getText().empty());
    line->update(); // the label takes its text's width
    EXPECT_LE(line->getPixWidth(), EatenDisplay::kMaxLineWidth) << line->getText();
}

TEST_F(EatenDisplayTest, TheKindWexloTakesOneOfItsOwnNames) {
    std::set<std::string> shown;
    for (int i = 0; i < 40; ++i) {
        eat("wexlo");
        const std::string name = panel.getSingleLine()->getText();
        // Searching backwards from position 0 can match just at the start, so this tests for the
        // prefix.
        EXPECT_EQ(name.rfind("Wexlo ", 0), 0u) << name;
        shown.insert(name);
    }
    // One repeated name in all 40 meals would mean that no choice is made among the eight.
    EXPECT_GT(shown.size(), 1u);
}

TEST_F(EatenDisplayTest, AMealDuringTheSlideOutTurnsThePanelStraightBackIn) {
    EXPECT_FALSE(panel.isVisible());
    eat("beetle");
    ASSERT_NE(panel.getTransition(), nullptr);
    EXPECT_EQ(panel.getTransition()->getType(), 8) << "a hidden panel slides in";

    // Dropping the transition and showing the panel by hand skips the slide, so the time shown
    // starts counting straight away.
    panel.setTransition(nullptr);
    panel.setVisible(true);
    for (int frame = 0; frame < 60; ++frame) {
        panel.update();
    }
    // 60 frames of 0.05 s make 3 s, still short of the 4 s after which the panel leaves.
    EXPECT_NEAR(panel.getTimeShown(), 3, 1e-9);
    EXPECT_EQ(panel.getTransition(), nullptr);
    eat("beetle");
    EXPECT_EQ(panel.getTimeShown(), 0) << "a meal while shown restarts the 4 s";
    EXPECT_EQ(panel.getTransition(), nullptr);
    // 80 frames would be 4 s in theory, but the added steps of 0.05 carry rounding errors. One
    // more frame is past the limit for certain.
    for (int frame = 0; frame < 81; ++frame) {
        panel.update();
    }
    ZGUI::Transition* out = panel.getTransition();
    ASSERT_NE(out, nullptr) << "4 s without a meal slide it out";
    EXPECT_TRUE(out->isOut());

    eat("beetle");
    ASSERT_EQ(panel.getTransition(), out);
    // The running slide out is not cut off. The slide in is queued behind it, with the panel
    // itself as the window to show next.
    ASSERT_NE(out->getNextTransition(), nullptr);
    EXPECT_EQ(out->getNextTransition()->getType(), 8);
    EXPECT_EQ(out->getNextWindow(), &panel);
}

TEST_F(EatenDisplayTest, ThePictureIsDrawnWithItsLargerSideFiftyPixelsLong) {
    panel.setVisible(true);
    // This draw gives the number of commands for the panel without a picture, the baseline for the
    // counts below.
    eat("beetle", 0, false); // a kind without a picture: no sprite
    panel.setTransition(nullptr);
    const size_t withoutPicture = draw().size();

    eat("beetle", 0); // 100 x 25
    auto triangles = draw();
    // The picture adds one command and is drawn last, so back() is the picture. Its 100 x 25 is
    // scaled by one half to 50 x 12.5.
    ASSERT_EQ(triangles.size(), withoutPicture + 1);
    EXPECT_NEAR(widthOf(*triangles.back()), 50, 0.5);

    // No scale can bring a side of zero to 50 pixels, so the picture is left out instead of
    // dividing by zero.
    eat("beetle", 1); // a cell of 0 x 0
    EXPECT_EQ(draw().size(), withoutPicture);
    panel.setEatenEntity(nullptr);
    EXPECT_LE(draw().size(), withoutPicture);
}

TEST_F(EatenDisplayTest, TheEatenListKeepsThePictureOfTheFirstOfEachKind) {
    // The play screen shows each meal on the panel, then counts it in the level's list.
    EatenEntities list;
    const struct {
        // The first beetle uses cell 1 and the later ones cell 0, so a list that took over the
        // newest picture would show 0 at the end.
        const char* kind;
        int cell;
    } meals[] = {{"beetle", 1}, {"beetle", 0}, {"beetle", 0}, {"dragonfly", 0}, {"beetle", 0}};
    for (const auto& meal : meals) {
        list.addEntity(&eat(meal.kind, meal.cell));
    }
    ASSERT_EQ(list.getNumEntityNums(), 2);
    const EntityNum* beetles = list.getEntityNumByIndex(0);
    EXPECT_EQ(beetles->definition->getName(), "beetle");
    EXPECT_EQ(beetles->count, 4);
    EXPECT_EQ(beetles->imageMap, ZGUI::ImageMaps::get("bar"));
    EXPECT_EQ(beetles->cell, 1) << "the first beetle's cell";
    EXPECT_EQ(list.getEntityNumByIndex(1)->count, 1);
}

// Needs a panel tied to a play screen, which the fixture's panel is not, so it builds its own
// toolkit. The game is declared before the panel and therefore outlives it.
TEST(EatenDisplayPauseTest, WhileThePlayScreenIsPausedThePanelNeitherTurnsNorCountsDown) {
    EatenContent content;
    goo_test::ToolkitHarness toolkit{1024, kScreenHeight, content.path()};
    GameWindow game;
    EatenDisplay panel(&game);
    panel.setVisible(true);
    ZGUI::Timer::staticDeltaT = 0.05;
    panel.update();
    EXPECT_NEAR(panel.getTimeShown(), 0.05, 1e-9);
    // One frame turns the picture by 30 x 0.05 = 1.5 degrees backwards, and -1.5 is stored as
    // 358.5.
    EXPECT_NEAR(panel.getRotation(), 360 - 1.5, 1e-9) << "turning 30 degrees a second, kept in 0..360";
    game.setPaused(true);
    // 100 frames are 5 s, enough to start the slide out if the pause did not stop the count.
    for (int frame = 0; frame < 100; ++frame) {
        panel.update();
    }
    EXPECT_NEAR(panel.getTimeShown(), 0.05, 1e-9);
    EXPECT_NEAR(panel.getRotation(), 360 - 1.5, 1e-9);
    EXPECT_EQ(panel.getTransition(), nullptr);
}

TEST_F(EatenDisplayTest, ThePanelKeepsAwayFromTheJoystickWithABandAroundTheMiddle) {
    const int middle = 1024 / 2;
    struct Step {
        bool joystick;
        double centreX;
        int align;
    };
    // The steps build on each other, as the panel keeps its side while the stick is within 50 of
    // the middle, from 462 to 562. At 512 it stays right because 461.5 sent it there, and it
    // returns to the left beyond 562. Reordering the rows would change the expected sides.
    const Step steps[] = {
        {true, middle - 50, ZGUI::Window::ALIGN_LEFT},    // on the band's edge: stays
        {true, middle - 50.5, ZGUI::Window::ALIGN_RIGHT}, // stick on the left: panel to the right
        {true, middle, ZGUI::Window::ALIGN_RIGHT},        {true, middle + 50, ZGUI::Window::ALIGN_RIGHT},
        {true, middle + 50.5, ZGUI::Window::ALIGN_LEFT},  {true, middle - 60, ZGUI::Window::ALIGN_RIGHT},
        {false, middle - 60, ZGUI::Window::ALIGN_LEFT}, // another control method: bottom left
    };
    for (const Step& step : steps) {
        panel.chooseCorner(step.joystick, step.centreX);
        EXPECT_EQ(panel.getHalign(), step.align) << step.centreX;
        EXPECT_EQ(panel.getValign(), ZGUI::Window::ALIGN_BOTTOM);
    }
}

} // namespace
