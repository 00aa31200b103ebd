/*
 * Builds draw lists from small textured quads and checks how commands are merged into batches,
 * when two lists count as equal, which pixels differ between two lists and which batches are
 * hidden by later ones. No drawing takes place; the tests look at the lists and at the rectangles
 * and flags computed from them. One fixture supplies the viewport and two textures, and listOf()
 * turns commands into a list through begin() and one add() per command. Because the viewport and
 * the textures are shared by the lists of a test, a change to either affects the lists built after
 * it.
 */
#include "GlDrawList.h"

#include "GlDamage.h"
#include "GlOverdraw.h"

#include "RenderCommand.h"
#include "Texture.h"
#include "Viewport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using eng::GlDrawList;
using eng::RenderCommand;

// Lets a unique_ptr give a texture up through its release() method instead of deleting it.
struct TextureReleaser {
    void operator()(eng::Texture* texture) const { texture->release(); }
};
using TexturePtr = std::unique_ptr<eng::Texture, TextureReleaser>;

TexturePtr makeTexture() {
    return TexturePtr(new eng::Texture(1, 1, {255, 255, 255, 255}));
}

// A 10x10 quad at the origin, placed by `modelView`.
RenderCommand quad(eng::Texture* texture, const eng::Matrix4& modelView = eng::Matrix4::identity()) {
    RenderCommand command;
    command.texture = texture;
    command.modelView = modelView;
    // Corners run counter-clockwise from the origin; each holds position, colour and texture
    // coordinates. The indices below make two triangles that share the diagonal from corner 0 to
    // corner 2, so moving either of those corners changes both triangles.
    command.vertices = {{0, 0, 0, 255, 255, 255, 255, 0, 1},
                        {10, 0, 0, 255, 255, 255, 255, 1, 1},
                        {10, 10, 0, 255, 255, 255, 255, 1, 0},
                        {0, 10, 0, 255, 255, 255, 255, 0, 0}};
    command.indices = {0, 1, 2, 0, 2, 3};
    return command;
}

// A 600x200 frame showing a 200x100 design area at scale 2 between bars of 100 pixels.
class GlDrawListTest : public ::testing::Test {
protected:
    // ShowAll takes the smaller of 600 / 200 = 3 and 200 / 100 = 2. The picture is then 400 pixels
    // wide, which leaves (600 - 400) / 2 = 100 on each side.
    GlDrawListTest() : viewport_(600, 200) {
        viewport_.setDesignResolution(200, 100, eng::ResolutionPolicy::ShowAll);
    }

    // The list of `commands`, each added with the scissor `before` sets for it.
    GlDrawList listOf(const std::vector<RenderCommand>& commands,
                      const std::function<void(size_t, eng::Viewport&)>& before = {}) {
        GlDrawList list;
        list.begin(viewport_);
        for (size_t i = 0; i < commands.size(); ++i) {
            if (before) {
                // Must run before add(), which takes the scissor from the viewport as it stands at
                // that moment.
                before(i, viewport_);
            }
            // Expects success, so a command that add() should refuse has to be tested without this
            // helper.
            EXPECT_TRUE(list.add(commands[i], viewport_));
        }
        // The viewport outlives the list; without this a scissor set by the hook would leak into
        // the next list of the same test.
        viewport_.setScissorEnabled(false);
        return list;
    }

    eng::Viewport viewport_;
    TexturePtr sprite_ = makeTexture();
    TexturePtr other_ = makeTexture();
};

TEST_F(GlDrawListTest, CommandsOfOneStateShareADrawCallWithTheirVerticesMovedHere) {
    GlDrawList list = listOf({quad(sprite_.get(), eng::Matrix4::translation(20, 30, 0)),
                              quad(sprite_.get(), eng::Matrix4::scaling(2, 3, 1))});
    ASSERT_EQ(list.batches().size(), 1u);
    EXPECT_EQ(list.batches()[0].indexCount, 12u);
    // The matrices are already applied to the vertices. That is what lets two quads with different
    // matrices share one draw call.
    EXPECT_TRUE(list.batches()[0].state.modelView == eng::Matrix4::identity());
    ASSERT_EQ(list.vertices().size(), 8u);
    // Corner 2 of the first quad is (10, 10), moved by (20, 30) to (30, 40). Vertex 6 is the same
    // corner of the second quad, scaled by (2, 3) to (20, 30).
    EXPECT_EQ(list.vertices()[2].x, 30);
    EXPECT_EQ(list.vertices()[2].y, 40);
    EXPECT_EQ(list.vertices()[6].x, 20);
    EXPECT_EQ(list.vertices()[6].y, 30);
    // The second quad's indices point at its own vertices.
    EXPECT_EQ(list.indices()[6], 4u);
    // The last index of the second quad is 3, shifted by the 4 vertices already in the list.
    EXPECT_EQ(list.indices()[11], 7u);
}

TEST_F(GlDrawListTest, AChangeOfStateStartsANewDrawCall) {
    eng::Matrix4 perspective = eng::Matrix4::identity();
    perspective.m[11] = -1; // w depends on z: only GL can apply it
    struct Case {
        const char* what;
        RenderCommand second;
        std::function<void(size_t, eng::Viewport&)> before;
    };
    RenderCommand additive = quad(sprite_.get());
    additive.blend = eng::BlendPair::additive();
    const Case cases[] = {
        {"another texture", quad(other_.get()), {}},
        {"untextured", quad(nullptr), {}},
        {"another blend", additive, {}},
        {"a scissor", quad(sprite_.get()),
         [](size_t i, eng::Viewport& v) {
             // The scissor is on for the middle command alone, so the first and third have equal
             // state.
             v.setScissorEnabled(i == 1);
             v.setScissorInPoints(0, 0, 50, 50);
         }},
        {"a perspective matrix", quad(sprite_.get(), perspective), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The odd command sits between two equal ones. Three batches, not two, show that a command
        // joins the batch directly before it and is not moved back to an earlier one, which would
        // change the drawing order.
        GlDrawList list = listOf({quad(sprite_.get()), c.second, quad(sprite_.get())}, c.before);
        ASSERT_EQ(list.batches().size(), 3u);
        // A quad has 6 indices, so the batches start at 0, 6 and 12.
        EXPECT_EQ(list.batches()[1].firstIndex, 6u);
        EXPECT_EQ(list.batches()[2].firstIndex, 12u);
    }
    GlDrawList scissored = listOf({quad(sprite_.get())}, [](size_t, eng::Viewport& v) {
        v.setScissorEnabled(true);
        v.setScissorInPoints(10.2f, 5, 50, 20.3f);
    });
    const eng::GlDrawState& state = scissored.batches()[0].state;
    EXPECT_TRUE(state.scissored);
    // Frame pixels right of the bar, scale 2, edges rounded.
    EXPECT_EQ(state.scissorX, 100 + 20);
    // In y the edges are 5 * 2 = 10 and 25.3 * 2 = 50.6, rounded to 51, which gives the height 41.
    // In x they are 20.4 and 120.4, rounded to 20 and 120, before the bar is added.
    EXPECT_EQ(state.scissorY, 10);
    EXPECT_EQ(state.scissorWidth, 100);
    EXPECT_EQ(state.scissorHeight, 41);
}

TEST_F(GlDrawListTest, ListsAreEqualOnlyWhenTheyDrawTheSame) {
    const GlDrawList first = listOf({quad(sprite_.get()), quad(other_.get())});
    EXPECT_TRUE(listOf({quad(sprite_.get()), quad(other_.get())}) == first);

    struct Case {
        const char* what;
        // Called from the loop and not while the table is filled, so the cases that alter the
        // shared texture or viewport do so in table order.
        std::function<GlDrawList()> make;
    };
    const Case cases[] = {
        {"a vertex moved",
         [&] {
             RenderCommand moved = quad(other_.get());
             moved.vertices[3].x = 1;
             return listOf({quad(sprite_.get()), moved});
         }},
        {"a colour changed",
         [&] {
             RenderCommand tinted = quad(other_.get());
             tinted.vertices[0].g = 0;
             return listOf({quad(sprite_.get()), tinted});
         }},
        {"the textures swapped",
         [&] {
             return listOf({quad(other_.get()), quad(sprite_.get())});
         }},
        {"a texture's pixels changed",
         [&] {
             // The texture object and the vertices stay the same, so the difference can be seen
             // only if a list notes the state of the texture's pixels when it is built.
             other_->updatePixels({0, 0, 0, 255});
             return listOf({quad(sprite_.get()), quad(other_.get())});
         }},
        {"a command more",
         [&] {
             return listOf({quad(sprite_.get()), quad(other_.get()), quad(other_.get())});
         }},
        {"the window resized",
         [&] {
             // The commands are unchanged here; the difference has to come from the viewport the
             // list was begun with.
             viewport_.setFrameSize(600, 300);
             return listOf({quad(sprite_.get()), quad(other_.get())});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(c.make() == first);
    }
}

TEST_F(GlDrawListTest, CommandsWithoutWholeTrianglesOrWithBadIndicesAddNothing) {
    GlDrawList list;
    list.begin(viewport_);
    RenderCommand bad = quad(sprite_.get());
    // Valid indices for four vertices are 0 to 3. The whole command is refused, including its
    // first triangle, which is valid.
    bad.indices[4] = 4; // one past the vertices
    EXPECT_FALSE(list.add(bad, viewport_));
    RenderCommand partial = quad(sprite_.get());
    // Two indices make no triangle. That is not an error, so add() reports success and still
    // leaves the list empty.
    partial.indices.resize(2);
    EXPECT_TRUE(list.add(partial, viewport_));
    EXPECT_TRUE(list.batches().empty());
    EXPECT_TRUE(list.vertices().empty());

    RenderCommand extra = quad(sprite_.get());
    extra.indices.push_back(1); // the incomplete last triangle is dropped
    // Goes into the same list as the two commands before: neither left anything behind, and 7
    // indices are cut to 6.
    EXPECT_TRUE(list.add(extra, viewport_));
    ASSERT_EQ(list.batches().size(), 1u);
    EXPECT_EQ(list.batches()[0].indexCount, 6u);
}

// The damage tests share the draw lists' frame: a pixel is two design units, right of a 100-pixel bar.
using GlDamageTest = GlDrawListTest;

TEST_F(GlDamageTest, ChangedTrianglesDamageWhatTheyCoveredAndCover) {
    const GlDrawList before =
        listOf({quad(sprite_.get()), quad(sprite_.get(), eng::Matrix4::translation(50, 20, 0))});
    // Starts non-empty, so the empty result must have been written by the call.
    eng::PixelRect damage{1, 1, 1, 1};
    ASSERT_TRUE(eng::GlDamage::between(before, before, damage));
    EXPECT_TRUE(damage.empty());

    // One corner of the second quad moves right by 5: both of its triangles use it.
    RenderCommand stretched = quad(sprite_.get(), eng::Matrix4::translation(50, 20, 0));
    stretched.vertices[2].x = 15;
    // The box joins the old extent, x 50 to 60, with the new one, 50 to 65. In pixels that is x =
    // 100 + 50 * 2 = 200, y = 20 * 2 = 40, and a size of 15 * 2 by 10 * 2.
    ASSERT_TRUE(eng::GlDamage::between(before, listOf({quad(sprite_.get()), stretched}), damage));
    // Design (50..65, 20..30): the pixels whose centres are inside.
    EXPECT_EQ(damage, (eng::PixelRect{100 + 100, 40, 30, 20}));

    // New pixels of the texture damage every triangle of its batch.
    sprite_->updatePixels({0, 0, 0, 255});
    // Both quads use the texture and share a batch. The result is one rectangle around them, 60 *
    // 2 by 30 * 2 pixels, including the gap between the quads.
    ASSERT_TRUE(eng::GlDamage::between(
        before, listOf({quad(sprite_.get()), quad(sprite_.get(), eng::Matrix4::translation(50, 20, 0))}),
        damage));
    // Design (0..60, 0..30).
    EXPECT_EQ(damage, (eng::PixelRect{100, 0, 120, 60}));
}

TEST_F(GlDamageTest, ChangesBeyondTheBoxesOfTrianglesDamageTheWholeFrame) {
    const GlDrawList before = listOf({quad(sprite_.get()), quad(other_.get())});
    eng::Matrix4 perspective = eng::Matrix4::identity();
    perspective.m[11] = -1;
    RenderCommand tilted = quad(other_.get(), perspective);
    const GlDrawList tiltedList = listOf({quad(sprite_.get()), tilted});
    // Changed after tiltedList was built, so the older list keeps the corner at 0 and the newer
    // one below has it at 1. The perspective matrix stays with GL, so these vertices are not final
    // positions and give no usable box.
    tilted.vertices[0].x = 1;
    struct Case {
        const char* what;
        GlDrawList older, newer;
    };
    const Case cases[] = {
        {"a command more", before, listOf({quad(sprite_.get()), quad(other_.get()), quad(other_.get())})},
        {"one batch instead of two", before, listOf({quad(sprite_.get()), quad(sprite_.get())})},
        {"a moved triangle that GL places", tiltedList, listOf({quad(sprite_.get()), tilted})},
        {"the window resized", before,
         [&] {
             // This lambda is called at once, while the table is filled. It must stay the last
             // entry, or the lists built after it would get the new frame size too.
             viewport_.setFrameSize(600, 300);
             return listOf({quad(sprite_.get()), quad(other_.get())});
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::PixelRect damage;
        // False means that no rectangle can describe the change, and the caller has to redraw
        // everything.
        EXPECT_FALSE(eng::GlDamage::between(c.older, c.newer, damage));
    }
}

// Overdraw is found on the draw lists' frame too.
using GlOverdrawTest = GlDrawListTest;

// A quad covering design (x, y) to (x + width, y + height).
RenderCommand rectangle(eng::Texture* texture, float x, float y, float width, float height) {
    // The scaling applies first, to the 10x10 quad, and the translation after it. A width of 200
    // gives a factor of 20.
    RenderCommand command =
        quad(texture, eng::Matrix4::translation(x, y, 0) * eng::Matrix4::scaling(width / 10, height / 10, 1));
    return command;
}

TEST_F(GlOverdrawTest, WhatLiesUnderALaterOpaqueRectangleIsLeftOut) {
    const eng::PixelRect frame{0, 0, 600, 200};
    RenderCommand see = rectangle(sprite_.get(), 0, 0, 200, 100); // the whole design area
    RenderCommand faint = see;
    for (eng::Vertex& v : faint.vertices) {
        // One step below the full 255 is already enough to let what lies beneath show through.
        v.a = 254;
    }
    RenderCommand glowing = see;
    glowing.blend = eng::BlendPair::additive();
    RenderCommand split = see; // both triangles on one side of the diagonal
    // Two triangles and four vertices as before, but the same half is covered twice and the other
    // half not at all. Counting triangles or taking the bounding box would wrongly call it a full
    // rectangle.
    split.indices = {0, 1, 2, 0, 1, 2};
    struct Case {
        const char* what;
        RenderCommand top;
        bool opaqueTexture;
        // The pixels about to be drawn. The small area, x 150 to 170 and y 50 to 70, lies inside
        // the picture's pixels 100 to 500, so the top quad fills it and no clear is needed.
        eng::PixelRect area;
        std::vector<char> hidden; // the untextured backdrop, a small sprite, the top picture
        bool clearHidden;
    };
    const Case cases[] = {
        // The bars beside the design area still need the clear.
        {"an opaque picture", see, true, frame, {1, 1, 0}, false},
        {"an opaque picture over part of the frame", see, true, {150, 50, 20, 20}, {1, 1, 0}, true},
        {"a picture with transparent texels", see, false, frame, {0, 0, 0}, false},
        {"translucent vertices", faint, true, frame, {0, 0, 0}, false},
        {"an additive picture", glowing, true, frame, {0, 0, 0}, false},
        {"two triangles over one half", split, true, frame, {0, 0, 0}, false},
        {"a picture over one corner", rectangle(sprite_.get(), 0, 0, 30, 30), true, frame, {0, 1, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Three different textures in a row, counting none as one, keep the commands in three
        // batches, so the flags in `hidden` match the commands one to one. The small sprite covers
        // design 10 to 20, which even the 30x30 corner picture hides, while the backdrop still
        // shows around that picture.
        const GlDrawList list =
            listOf({rectangle(nullptr, 0, 0, 200, 100), rectangle(other_.get(), 10, 10, 10, 10), c.top});
        std::vector<char> hidden;
        // Starts as the opposite of the expected answer, so a call that does not write it fails
        // the case.
        bool clearHidden = !c.clearHidden;
        eng::GlOverdraw::find(
            list, c.area, [&](const eng::GlBatch&) { return c.opaqueTexture; }, hidden, clearHidden);
        EXPECT_EQ(hidden, c.hidden);
        EXPECT_EQ(clearHidden, c.clearHidden);
    }
}

TEST_F(GlOverdrawTest, BatchesOutsideTheAreaOrItsScissorDrawNothing) {
    // The second quad is scissored to the left half of the design area and lies in the right one.
    const GlDrawList list = listOf(
        {rectangle(sprite_.get(), 150, 0, 10, 10), rectangle(other_.get(), 150, 50, 10, 10), quad(nullptr)},
        [](size_t i, eng::Viewport& v) {
            // The scissor reaches from pixel 100 to 300, while the quad it applies to starts at
            // 100 + 150 * 2 = 400.
            v.setScissorEnabled(i == 1);
            v.setScissorInPoints(0, 0, 100, 100);
        });
    std::vector<char> hidden;
    bool clearHidden = true;
    // The area is pixels 100 to 200 by 0 to 50, or design 0 to 50 by 0 to 25. The untextured quad
    // fills only 20x20 pixels of it, so the clear is still needed.
    eng::GlOverdraw::find(
        list, {100, 0, 100, 50}, [](const eng::GlBatch&) { return true; }, hidden, clearHidden);
    EXPECT_EQ(hidden, (std::vector<char>{1, 1, 0})); // only the untextured quad at the origin is in the area
    EXPECT_FALSE(clearHidden);
}

} // namespace
