#include "CheckBox.h"
#include "GraphicButton.h"
#include "ImageMaps.h"
#include "Manager.h"
#include "Shapes.h"
#include "TestPaths.h"
#include "TextButton.h"
#include "ToggleButtonGroup.h"
#include "ToolkitHarness.h"
#include "Transition.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

// The three button kinds on two panels drawn from the bundled cells and
// fonts, the right panel half-way through a slide in from the right edge;
// saved as button_scene_screenshot.png for a look.
namespace {

constexpr int kWidth = 1024, kHeight = 768;
const double kSky[3] = {0.27, 0.43, 0.63};
const double kPaper[3] = {0.89, 0.9, 0.94};

// A window filled with a colour under its children.
class Panel : public ZGUI::Window {
public:
    Panel(int x, int y, int w, int h) {
        setPixAlPos(x, y);
        setPixSize(w, h);
    }
    void draw() override {
        ZGUI::Shapes::instance()->drawFillRect(getLeft(), getTop(), getRight(), getBottom(), kPaper[0],
                                               kPaper[1], kPaper[2], getOpacity());
        Window::draw();
    }
};

class ButtonScene : public ::testing::Test {
protected:
    ButtonScene() : toolkit(kWidth, kHeight, goo_test::testDataDir() + "/../content") {}
    ~ButtonScene() override {
        toolkit.manager()->removeWindow(&left);
        toolkit.manager()->removeWindow(&right);
    }

    // Widgets are made once the content folder is known; the panels show them (not owned).
    template <class W> W* make(Panel& panel, int x, int y) {
        auto* widget = new W();
        widgets.emplace_back(widget);
        widget->setPixAlPos(x, y);
        panel.addWindow(widget);
        return widget;
    }
    ZGUI::TextButton* textButton(Panel& panel, int x, int y, const std::string& text) {
        ZGUI::TextButton* b = make<ZGUI::TextButton>(panel, x, y);
        b->setPixSize(250, 100);
        b->setText(text);
        return b;
    }
    ZGUI::CheckBox* checkBox(Panel& panel, int x, int y, const std::string& text, bool checked) {
        ZGUI::CheckBox* box = make<ZGUI::CheckBox>(panel, x, y);
        box->setBoxImageMap(ZGUI::ImageMaps::get("checkbox"));
        box->setText(text);
        box->setSelected(checked);
        return box;
    }
    ZGUI::GraphicButton* knob(Panel& panel, int x, int y) {
        ZGUI::GraphicButton* b = make<ZGUI::GraphicButton>(panel, x, y);
        b->setGraphic("slider_knob", "slider_knob", "slider_knob", "slider_knob");
        b->setDownColor(0.8, 0.8, 0.8, 1);
        b->setShiftOnDown(2, 2);
        return b;
    }
    void removeChildren(Panel& panel) {
        while (!panel.getChildren().empty()) {
            panel.removeWindow(panel.getChildren().front());
        }
    }

    goo_test::ToolkitHarness toolkit;
    Panel left{40, 60, 440, 640};
    Panel right{540, 60, 440, 640};
    std::vector<std::unique_ptr<ZGUI::Window>> widgets;
};

TEST_F(ButtonScene, ThreeKindsOfButtonAndAPanelHalfWayIn) {
    // Left: text buttons up, held down and disabled; picture buttons up and down; two check boxes.
    textButton(left, 95, 30, "Play");
    textButton(left, 95, 140, "Options")->setState(ZGUI::Button::STATE_DOWN);
    textButton(left, 95, 250, "Locked")->disable();
    knob(left, 95, 380);
    knob(left, 195, 380)->setState(ZGUI::Button::STATE_DOWN);
    checkBox(left, 95, 480, "Sound", true);
    checkBox(left, 95, 550, "Music", false);

    // Right: a radio group of three text buttons, the middle one chosen, and a check box.
    auto* group = make<ZGUI::ToggleButtonGroup>(right, 95, 40);
    const char* const levels[] = {"Easy", "Normal", "Hard"};
    for (int i = 0; i < 3; ++i) {
        auto* member = new ZGUI::TextButton();
        member->setPixAlPos(0, 110 * i);
        member->setPixSize(250, 100);
        member->setText(levels[i]);
        group->addButton(member);
    }
    group->setSelectedIndex(1);
    group->setFitSize();
    checkBox(right, 95, 420, "Hints", true);

    ZGUI::Manager* manager = toolkit.manager();
    manager->addWindow(&left);
    manager->addWindow(&right);
    auto* slide = new ZGUI::Transition();
    slide->setType(8);
    slide->setTotalTime(1.0);
    right.setTransition(slide);

    while (right.getTransition() && slide->getProgress() < 0.5) {
        toolkit.update();
    }
    ASSERT_EQ(right.getTransition(), slide);
    double progress = slide->getProgress();
    // In from the right edge (484 pixels off), slowing as it comes: 1 - sqrt(p) of the way left.
    int expectedX = int(std::lround(540 + 484 * (1 - std::sqrt(progress))));
    EXPECT_NEAR(right.getPixPosX(), expectedX, 1);
    EXPECT_LT(right.getPixPosX(), 700);
    EXPECT_GT(right.getPixPosX(), 660);

    manager->setFillBack(kSky[0], kSky[1], kSky[2]);
    toolkit.drawFrame();
    std::string shot = ::testing::TempDir() + "button_scene_screenshot.png";
    ASSERT_TRUE(toolkit.saveFrame(shot));
    std::printf("screenshot: %s\n", shot.c_str());

    auto near = [](const uint8_t* p, const double(&rgb)[3]) {
        for (int c = 0; c < 3; ++c) {
            if (std::abs(p[c] - int(rgb[c] * 255)) > 2) {
                return false;
            }
        }
        return true;
    };
    // Sky where the sliding panel has not come yet, paper where it has.
    EXPECT_TRUE(near(toolkit.pixel(right.getPixPosX() - 10, 700), kSky));
    EXPECT_TRUE(near(toolkit.pixel(right.getPixPosX() + 5, 690), kPaper));
    // The buttons cover their panel's paper.
    EXPECT_FALSE(near(toolkit.pixel(40 + 95 + 20, 60 + 30 + 50), kPaper));

    removeChildren(left);
    removeChildren(right);
}

} // namespace
