#include "SoftwareRasteriser.h"
#include "Texture.h"
#include "TextureSampler.h"
#include "Viewport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using eng::BlendPair;
using eng::Matrix4;
using eng::RenderCommand;
using eng::Vertex;

struct Rgba {
    int r, g, b, a;
};

// Expected result of one blend of `src` (premultiplied bytes) over `dst`, as GL computes it.
Rgba blendOnce(Rgba src, Rgba dst, BlendPair func) {
    auto factor = [&](uint32_t name) {
        float a = src.a / 255.0f;
        return name == eng::gl::SRC_ALPHA ? a : name == eng::gl::ONE_MINUS_SRC_ALPHA ? 1 - a : 1.0f;
    };
    auto channel = [&](int s, int d) {
        float v = s / 255.0f * factor(func.src) + d / 255.0f * factor(func.dst);
        return int(std::lround(std::fmin(v, 1.0f) * 255));
    };
    return {channel(src.r, dst.r), channel(src.g, dst.g), channel(src.b, dst.b), channel(src.a, dst.a)};
}

// A frame of 8x8 design units; helpers queue commands the way the renderer hands them over.
class RasteriserTest : public ::testing::Test {
protected:
    RasteriserTest() : viewport(8, 8) { rasteriser.setCapturing(true); }

    static Vertex vertex(float x, float y, Rgba c, float u = 0, float v = 0) {
        return Vertex{x, y, 0, uint8_t(c.r), uint8_t(c.g), uint8_t(c.b), uint8_t(c.a), u, v};
    }

    // A rectangle in design units (bottom-left origin) as two triangles sharing a diagonal.
    RenderCommand quad(float x0, float y0, float x1, float y1, Rgba colour, BlendPair blend,
                       eng::Texture* texture = nullptr) {
        RenderCommand command;
        command.texture = texture;
        command.blend = blend;
        // v grows downwards in the picture, so the top edge takes v = 0.
        command.vertices = {vertex(x0, y0, colour, 0, 1), vertex(x1, y0, colour, 1, 1),
                            vertex(x1, y1, colour, 1, 0), vertex(x0, y1, colour, 0, 0)};
        command.indices = {0, 1, 2, 0, 2, 3};
        return command;
    }

    void draw(const RenderCommand& command) { rasteriser.drawTriangles(command, viewport); }

    // The pixel at column x, row y (rows from the top).
    Rgba pixel(int x, int y) const {
        const uint8_t* p = &rasteriser.pixels()[(size_t(y) * rasteriser.width() + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }

    static void expectNear(Rgba actual, Rgba expected, const std::string& where) {
        EXPECT_NEAR(actual.r, expected.r, 1) << where;
        EXPECT_NEAR(actual.g, expected.g, 1) << where;
        EXPECT_NEAR(actual.b, expected.b, 1) << where;
        EXPECT_NEAR(actual.a, expected.a, 1) << where;
    }

    eng::Viewport viewport;
    eng::SoftwareRasteriser rasteriser;
};

const Rgba kGrey{100, 100, 100, 255};
const Rgba kBlack{0, 0, 0, 255};

struct BlendCase {
    const char* name;
    BlendPair blend;
    bool scissor;
};

class RasteriserBlendTest : public RasteriserTest, public ::testing::WithParamInterface<BlendCase> {};

// A grey background, then a 2x2 texture stretched over design (2,2)-(6,6) and a
// coloured triangle over its left half. With the scissor on, only design
// x in [3, 8) y in [0, 5) (frame columns 3.., rows 3..) may change after the background.
TEST_P(RasteriserBlendTest, TexturedQuadAndColouredTriangleLandOnTheirPixels) {
    const BlendCase& c = GetParam();
    // Premultiplied texels: red, half-transparent green, opaque blue, clear.
    const Rgba texels[4] = {{200, 0, 0, 255}, {0, 64, 0, 128}, {0, 0, 255, 255}, {0, 0, 0, 0}};
    std::vector<uint8_t> bytes;
    for (const Rgba& t : texels) {
        bytes.insert(bytes.end(), {uint8_t(t.r), uint8_t(t.g), uint8_t(t.b), uint8_t(t.a)});
    }
    // Texture lifetimes are reference counted; the test holds the only reference.
    auto* texture = new eng::Texture(2, 2, bytes);
    texture->setParameters(
        {eng::gl::NEAREST, eng::gl::NEAREST, eng::gl::CLAMP_TO_EDGE, eng::gl::CLAMP_TO_EDGE});

    rasteriser.beginFrame(viewport);
    draw(quad(0, 0, 8, 8, kGrey, BlendPair::premultiplied()));
    if (c.scissor) {
        viewport.setScissorEnabled(true);
        viewport.setScissorInPoints(3, 0, 5, 5);
    }
    const Rgba white{255, 255, 255, 255};
    draw(quad(2, 2, 6, 6, white, c.blend, texture));
    const Rgba triangleColour{0, 0, 120, 160};
    RenderCommand triangle;
    triangle.blend = c.blend;
    triangle.vertices = {vertex(2, 2, triangleColour), vertex(4, 2, triangleColour),
                         vertex(2, 6, triangleColour)};
    triangle.indices = {0, 1, 2};
    draw(triangle);
    rasteriser.endFrame(viewport);
    texture->release();

    ASSERT_TRUE(rasteriser.hasFrame());
    ASSERT_EQ(rasteriser.width(), 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // Frame row y covers design y from 8-y-1 to 8-y.
            float cx = x + 0.5f, cy = 8 - (y + 0.5f);
            bool allowed = !c.scissor || (cx >= 3 && cy < 5);
            Rgba expected = kGrey;
            if (allowed && cx > 2 && cx < 6 && cy > 2 && cy < 6) {
                int tx = cx < 4 ? 0 : 1, ty = cy > 4 ? 0 : 1;
                expected = blendOnce(texels[ty * 2 + tx], expected, c.blend);
                // Inside the triangle x/2 + y/4 < 1 relative to its corner (2, 2).
                if ((cx - 2) / 2 + (cy - 2) / 4 < 1) {
                    expected = blendOnce(triangleColour, expected, c.blend);
                }
            }
            expectNear(pixel(x, y), expected,
                       std::string(c.name) + " at " + std::to_string(x) + "," + std::to_string(y));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pairs, RasteriserBlendTest,
                         ::testing::Values(BlendCase{"premultiplied", BlendPair::premultiplied(), false},
                                           BlendCase{"additive", BlendPair::additive(), false},
                                           BlendCase{"premultipliedScissor", BlendPair::premultiplied(),
                                                     true},
                                           BlendCase{"additiveScissor", BlendPair::additive(), true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two triangles sharing a diagonal that crosses pixel centres: a translucent
// quad must blend every pixel exactly once.
TEST_F(RasteriserTest, SharedEdgesAreNotBlendedTwice) {
    rasteriser.beginFrame(viewport);
    const Rgba half{0, 100, 0, 128};
    // Corners on pixel centres (0.5 offsets), so the diagonal passes through centres.
    RenderCommand command = quad(0.5f, 0.5f, 7.5f, 7.5f, half, BlendPair::premultiplied());
    draw(command);
    rasteriser.endFrame(viewport);
    Rgba once = blendOnce(half, kBlack, BlendPair::premultiplied());
    int covered = 0;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            Rgba p = pixel(x, y);
            if (p.g != 0) {
                ++covered;
                expectNear(p, once, "pixel " + std::to_string(x) + "," + std::to_string(y));
            }
        }
    }
    // Centres on the top and left edges are in, on the bottom and right edges out: 7x7.
    EXPECT_EQ(covered, 49);
}

// A design area of another aspect is letter-boxed: nothing lands in the bars.
TEST_F(RasteriserTest, DrawingStaysInsideTheLetterBoxedViewport) {
    viewport.setFrameSize(16, 8);
    viewport.setDesignResolution(8, 8, eng::ResolutionPolicy::ShowAll);
    rasteriser.beginFrame(viewport);
    draw(quad(-4, -4, 12, 12, kGrey, BlendPair::premultiplied()));
    rasteriser.endFrame(viewport);
    ASSERT_EQ(rasteriser.width(), 16);
    for (int x = 0; x < 16; ++x) {
        expectNear(pixel(x, 3), x >= 4 && x < 12 ? kGrey : kBlack, "column " + std::to_string(x));
    }
}

TEST_F(RasteriserTest, FramesAreOnlyRasterisedWhileCapturing) {
    rasteriser.setCapturing(false);
    rasteriser.beginFrame(viewport);
    draw(quad(0, 0, 8, 8, kGrey, BlendPair::premultiplied()));
    rasteriser.endFrame(viewport);
    EXPECT_FALSE(rasteriser.hasFrame());
    EXPECT_TRUE(rasteriser.pixels().empty());
}

struct WrapCase {
    uint32_t wrap;
    float u;
    int red; // expected red of the sampled texel
};

// Texels of red 10, 20, 30, 40 in a row; nearest sampling outside 0..1.
TEST(TextureSamplerTest, WrapModesPickTheRightTexel) {
    const WrapCase cases[] = {
        {eng::gl::CLAMP_TO_EDGE, -0.125f, 10},   {eng::gl::CLAMP_TO_EDGE, 1.125f, 40},
        {eng::gl::REPEAT, -0.125f, 40},          {eng::gl::REPEAT, 1.125f, 10},
        {eng::gl::REPEAT, -0.375f, 30},          {eng::gl::MIRRORED_REPEAT, -0.125f, 10},
        {eng::gl::MIRRORED_REPEAT, -0.375f, 20}, {eng::gl::MIRRORED_REPEAT, 1.125f, 40},
        {eng::gl::MIRRORED_REPEAT, 1.375f, 30},
    };
    for (const WrapCase& c : cases) {
        auto* texture = new eng::Texture(4, 1, {10, 0, 0, 255, 20, 0, 0, 255, 30, 0, 0, 255, 40, 0, 0, 255});
        texture->setParameters({eng::gl::NEAREST, eng::gl::NEAREST, c.wrap, c.wrap});
        eng::TextureSampler sampler(*texture);
        EXPECT_EQ(std::lround(sampler.sample(c.u, 0.5f, 1).r / 256.0), c.red)
            << "wrap " << c.wrap << " u " << c.u;
        texture->release();
    }
}

TEST(TextureSamplerTest, LinearFilterIsExactAtTexelCentresAndMixesBetweenThem) {
    auto* texture = new eng::Texture(4, 1, {10, 0, 0, 255, 20, 0, 0, 255, 30, 0, 0, 255, 40, 0, 0, 255});
    eng::TextureSampler sampler(*texture); // linear by default
    EXPECT_NEAR(sampler.sample(1.5f / 4, 0.5f, 1).r / 256.0, 20, 0.01);
    EXPECT_NEAR(sampler.sample(0.5f, 0.5f, 1).r / 256.0, 25, 0.01);
    // Clamped at the edge: the outer half texel keeps the edge colour.
    EXPECT_NEAR(sampler.sample(0.01f, 0.5f, 1).r / 256.0, 10, 0.01);
    texture->release();
}

TEST(TextureSamplerTest, MipmapsAverageWhenMinifying) {
    auto* texture = new eng::Texture(2, 2, {0, 0, 0, 255, 200, 0, 0, 255, 200, 0, 0, 255, 0, 0, 0, 255});
    texture->setParameters(
        {eng::gl::NEAREST_MIPMAP_NEAREST, eng::gl::NEAREST, eng::gl::CLAMP_TO_EDGE, eng::gl::CLAMP_TO_EDGE});
    texture->generateMipmaps();
    eng::TextureSampler sampler(*texture);
    EXPECT_NEAR(sampler.sample(0.25f, 0.25f, 1).r / 256.0, 0, 0.01);   // magnified: level 0
    EXPECT_NEAR(sampler.sample(0.25f, 0.25f, 2).r / 256.0, 100, 0.01); // two texels a pixel: level 1
    texture->release();
}

} // namespace
