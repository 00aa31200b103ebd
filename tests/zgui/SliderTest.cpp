#include "Slider.h"
#include "GameFolders.h"
#include "GraphicButton.h"
#include "ImageMaps.h"
#include "Listener.h"
#include "TestPictures.h"

#include <gtest/gtest.h>

#include <vector>

using ZGUI::Slider;

namespace {

class CountingListener : public ZGUI::Listener {
public:
    void sliderValueChanged(Slider* slider) override { values.push_back(slider->getSliderValue()); }
    std::vector<double> values;
};

// A 224-pixel slider whose knob cell is 20 x 20, so the knob's left edge travels 196 pixels from 4.
class SliderTest : public ::testing::Test {
protected:
    SliderTest() : folders(300, 200) {
        const std::string graphics = folders.content() + "host_assets/graphics/";
        folders.writeContent("host_assets/graphics/imagemaps.xml", R"(<imagemaps>
            <imagemap name="sheet" filename="sheet" width="64" height="32" alwaysneeded="true">
              <cell x1="0" y1="0" x2="20" y2="20" name="slider_knob"/>
              <cell x1="20" y1="0" x2="28" y2="10" name="slider_left"/>
              <cell x1="28" y1="0" x2="36" y2="10" name="slider_middle"/>
              <cell x1="36" y1="0" x2="44" y2="10" name="slider_right"/>
            </imagemap></imagemaps>)");
        EXPECT_TRUE(
            goo_test::writeRgbPng(graphics + "sheet.png", 64, 32, std::vector<uint8_t>(64 * 32 * 3, 90)));
        ZGUI::ImageMaps::instance()->loadUnloadNeeded();
        slider = std::make_unique<Slider>();
        slider->setPixSize(224, 40);
        slider->setListener(&listener);
        slider->update();
    }

    // Presses the knob 5 pixels right of its left edge, then drags that point to x.
    void dragKnobTo(int x) {
        const int knobLeft = slider->getKnob()->getPixPosX();
        slider->messageMousePressed(knobLeft + 5, 20, 1);
        slider->messageMouseDrag(x + 5, 20, 1, true);
        slider->messageMouseReleased(x + 5, 20, 1);
    }

    goo_test::GameFolders folders;
    CountingListener listener;
    std::unique_ptr<Slider> slider;
};

TEST_F(SliderTest, TheValueFollowsTheKnobBetweenTheInsets) {
    EXPECT_EQ(slider->getSliderValue(), 0.5);
    EXPECT_EQ(slider->getKnob()->getPixPosX(), 4 + 98);
    struct Case {
        int knobLeft;
        double value;
    } cases[] = {{4 + 49, 0.25}, {4, 0}, {-50, 0}, {200, 1}, {900, 1}, {4 + 147, 0.75}};
    for (const Case& c : cases) {
        dragKnobTo(c.knobLeft);
        EXPECT_DOUBLE_EQ(slider->getSliderValue(), c.value) << c.knobLeft;
        slider->update();
        EXPECT_EQ(slider->getKnob()->getPixPosX(), 4 + int(c.value * 196 + 0.5)) << c.knobLeft;
    }
}

TEST_F(SliderTest, AChangeIsReportedOnceAtTheNextUpdate) {
    dragKnobTo(4 + 49);
    EXPECT_TRUE(listener.values.empty());
    slider->update();
    ASSERT_EQ(listener.values.size(), 1u);
    EXPECT_DOUBLE_EQ(listener.values[0], 0.25);
    slider->update();
    EXPECT_EQ(listener.values.size(), 1u);

    slider->setSliderValue(7);
    slider->setSliderValue(1); // the same value in the end: one report
    EXPECT_EQ(listener.values.size(), 1u);
    slider->update();
    ASSERT_EQ(listener.values.size(), 2u);
    EXPECT_EQ(listener.values[1], 1);
    slider->setSliderValue(1);
    slider->update();
    EXPECT_EQ(listener.values.size(), 2u);
}

TEST_F(SliderTest, ASliderNarrowerThanItsKnobKeepsItsValue) {
    slider->setPixSize(20, 40);
    slider->update();
    dragKnobTo(0);
    EXPECT_EQ(slider->getSliderValue(), 0.5);
}

} // namespace
