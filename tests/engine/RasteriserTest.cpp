#include "PixelBlend.h"
#include "SoftwareRasteriser.h"
#include "Texture.h"
#include "TextureSampler.h"
#include "Viewport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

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

// Texture coordinates at a quad's left, top, right and bottom edges.
struct EdgeUv {
    float left = 0, top = 0, right = 1, bottom = 1;
};

// A frame of 8x8 design units (or another square); helpers queue commands the
// way the renderer hands them over.
class RasteriserTest : public ::testing::Test {
protected:
    explicit RasteriserTest(float side = 8) : viewport(side, side) { rasteriser.setCapturing(true); }

    static Vertex vertex(float x, float y, Rgba c, float u = 0, float v = 0) {
        return Vertex{x, y, 0, uint8_t(c.r), uint8_t(c.g), uint8_t(c.b), uint8_t(c.a), u, v};
    }

    // A rectangle in design units (bottom-left origin, y1 the top) as two
    // triangles sharing a diagonal; v grows downwards in the picture.
    RenderCommand quad(float x0, float y0, float x1, float y1, Rgba colour, BlendPair blend,
                       eng::Texture* texture = nullptr, EdgeUv uv = {}) {
        RenderCommand command;
        command.texture = texture;
        command.blend = blend;
        command.vertices = {vertex(x0, y0, colour, uv.left, uv.bottom), vertex(x1, y0, colour, uv.right, uv.bottom),
                            vertex(x1, y1, colour, uv.right, uv.top), vertex(x0, y1, colour, uv.left, uv.top)};
        command.indices = {0, 1, 2, 0, 2, 3};
        return command;
    }

    // The command's triangles one to a command: drawn so, a quad takes the general triangle path.
    static std::vector<RenderCommand> oneTrianglePerCommand(const RenderCommand& command) {
        std::vector<RenderCommand> out;
        for (size_t i = 0; i + 2 < command.indices.size(); i += 3) {
            RenderCommand single = command;
            single.indices = {command.indices[i], command.indices[i + 1], command.indices[i + 2]};
            out.push_back(single);
        }
        return out;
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

void PrintTo(const BlendCase& c, std::ostream* os) {
    *os << c.name;
}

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
        for (int channel : {t.r, t.g, t.b, t.a}) {
            bytes.push_back(uint8_t(channel));
        }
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
// quad must blend every pixel exactly once, whether drawn as one command (a
// rectangle) or as two triangles of a command each (the general path).
TEST_F(RasteriserTest, SharedEdgesAreNotBlendedTwice) {
    const Rgba half{0, 100, 0, 128};
    // Corners on pixel centres (0.5 offsets), so the diagonal passes through centres.
    const RenderCommand command = quad(0.5f, 0.5f, 7.5f, 7.5f, half, BlendPair::premultiplied());
    const Rgba once = blendOnce(half, kBlack, BlendPair::premultiplied());
    for (bool split : {false, true}) {
        rasteriser.beginFrame(viewport);
        if (split) {
            for (const RenderCommand& triangle : oneTrianglePerCommand(command)) {
                draw(triangle);
            }
        } else {
            draw(command);
        }
        rasteriser.endFrame(viewport);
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
        EXPECT_EQ(covered, 49) << (split ? "two commands" : "one command");
    }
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

// A 4x4 picture of distinct premultiplied texels, opaque, half-transparent and clear ones.
eng::Texture* makePicture(eng::TextureParams params, bool mipmaps) {
    std::vector<uint8_t> bytes;
    const int alphas[4] = {255, 128, 0, 200};
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            const int a = alphas[(x + y) % 4];
            bytes.insert(bytes.end(), {uint8_t(a * (x + 1) / 4), uint8_t(a * (y + 1) / 4), uint8_t(a / 3), uint8_t(a)});
        }
    }
    auto* texture = new eng::Texture(4, 4, bytes);
    texture->setParameters(params);
    if (mipmaps) {
        texture->generateMipmaps();
    }
    return texture;
}

Rgba texelOf(const eng::Texture& texture, int x, int y) {
    const uint8_t* p = &texture.pixels()[(size_t(y) * 4 + size_t(x)) * 4];
    return {p[0], p[1], p[2], p[3]};
}

const Rgba kWhite{255, 255, 255, 255};

struct PathCase {
    const char* name;
    float x0, y0, x1, y1; // design units, y1 the top
    EdgeUv uv;
    uint32_t minFilter; // 0: no texture
    uint32_t magFilter;
    uint32_t wrap;
    Rgba colour;
    BlendPair blend;
    bool scissor;
};

void PrintTo(const PathCase& c, std::ostream* os) {
    *os << c.name;
}

// A 16x16 frame over a grey background.
class RasteriserPathTest : public RasteriserTest, public ::testing::WithParamInterface<PathCase> {
protected:
    RasteriserPathTest() : RasteriserTest(16) {}

    std::vector<uint8_t> frameOf(const std::vector<RenderCommand>& commands, bool scissor) {
        rasteriser.beginFrame(viewport);
        draw(quad(0, 0, 16, 16, kGrey, BlendPair::premultiplied()));
        viewport.setScissorEnabled(scissor);
        viewport.setScissorInPoints(5, 3, 7, 9);
        for (const RenderCommand& command : commands) {
            draw(command);
        }
        viewport.setScissorEnabled(false);
        rasteriser.endFrame(viewport);
        return rasteriser.pixels();
    }
};

// A quad drawn as one command takes the rectangle path (texels fetched
// directly where pixels sit on texel centres); its triangles drawn one to a
// command take the general path. Both must cover the same pixels and give
// the same colours within a step.
TEST_P(RasteriserPathTest, RectanglesDrawAsTheirTriangles) {
    const PathCase& c = GetParam();
    const bool textured = c.minFilter != 0;
    eng::Texture* texture = textured ? makePicture({c.minFilter, c.magFilter, c.wrap, c.wrap},
                                                   eng::gl::isMipmapFilter(c.minFilter))
                                     : nullptr;
    const RenderCommand command = quad(c.x0, c.y0, c.x1, c.y1, c.colour, c.blend, texture, c.uv);
    const std::vector<uint8_t> asRectangle = frameOf({command}, c.scissor);
    const std::vector<uint8_t> asTriangles = frameOf(oneTrianglePerCommand(command), c.scissor);
    // Coverage, exactly: the same geometry in opaque white, replacing what is there.
    RenderCommand cover = quad(c.x0, c.y0, c.x1, c.y1, kWhite, {eng::gl::ONE, eng::gl::ZERO}, nullptr, c.uv);
    const std::vector<uint8_t> rectangleCover = frameOf({cover}, c.scissor);
    const std::vector<uint8_t> triangleCover = frameOf(oneTrianglePerCommand(cover), c.scissor);
    if (texture) {
        texture->release();
    }

    int covered = 0, differing = 0;
    for (size_t i = 0; i < asRectangle.size(); i += 4) {
        covered += rectangleCover[i] == 255;
        EXPECT_EQ(rectangleCover[i], triangleCover[i]) << "coverage at pixel " << i / 4;
        for (size_t k = i; k < i + 4; ++k) {
            differing += std::abs(int(asRectangle[k]) - int(asTriangles[k])) > 1;
        }
    }
    EXPECT_EQ(differing, 0) << "channels more than a step apart";
    const bool empty = c.x0 == c.x1 || c.y0 == c.y1;
    EXPECT_EQ(covered == 0, empty) << covered << " pixels covered";
}

using eng::gl::CLAMP_TO_EDGE;
using eng::gl::LINEAR;
using eng::gl::LINEAR_MIPMAP_LINEAR;
using eng::gl::MIRRORED_REPEAT;
using eng::gl::NEAREST;
using eng::gl::REPEAT;
const Rgba kTint{60, 30, 90, 128};

INSTANTIATE_TEST_SUITE_P(
    Quads, RasteriserPathTest,
    ::testing::Values(
        PathCase{"aligned", 4, 4, 8, 8, {}, LINEAR, LINEAR, CLAMP_TO_EDGE, kWhite, BlendPair::premultiplied(), false},
        PathCase{"halfTexelOffset", 4.5f, 4, 8.5f, 8, {}, LINEAR, LINEAR, CLAMP_TO_EDGE, kWhite,
                 BlendPair::premultiplied(), false},
        PathCase{"alignedNearest", 4, 4, 8, 8, {}, NEAREST, NEAREST, CLAMP_TO_EDGE, kWhite,
                 BlendPair::premultiplied(), false},
        PathCase{"flippedAcross", 8, 4, 4, 8, {}, LINEAR, LINEAR, CLAMP_TO_EDGE, kWhite, BlendPair::premultiplied(),
                 false},
        PathCase{"flippedDown", 4, 4, 8, 8, {0, 1, 1, 0}, LINEAR, LINEAR, CLAMP_TO_EDGE, kWhite,
                 BlendPair::premultiplied(), false},
        PathCase{"offFrameBottomLeft", -2, -2, 2, 2, {}, LINEAR, LINEAR, CLAMP_TO_EDGE, kWhite,
                 BlendPair::premultiplied(), false},
        PathCase{"offFrameTopRight", 14, 14, 18, 18, {}, LINEAR, LINEAR, CLAMP_TO_EDGE, kWhite,
                 BlendPair::premultiplied(), false},
        PathCase{"magnified", 2, 2, 14, 14, {}, LINEAR, LINEAR, CLAMP_TO_EDGE, kWhite, BlendPair::premultiplied(),
                 false},
        PathCase{"magnifiedNearest", 2, 2, 14, 14, {}, NEAREST, NEAREST, CLAMP_TO_EDGE, kWhite,
                 BlendPair::premultiplied(), false},
        PathCase{"minifiedMipmapped", 4, 4, 6, 6, {}, LINEAR_MIPMAP_LINEAR, LINEAR, CLAMP_TO_EDGE, kWhite,
                 BlendPair::premultiplied(), false},
        PathCase{"repeatedAcrossBorders", 2, 2, 14, 14, {-1, -1, 2, 2}, LINEAR, LINEAR, REPEAT, kWhite,
                 BlendPair::premultiplied(), false},
        PathCase{"mirrored", 2, 2, 14, 14, {-1, -1, 2, 2}, NEAREST, NEAREST, MIRRORED_REPEAT, kWhite,
                 BlendPair::premultiplied(), false},
        PathCase{"clampedBeyondBorders", 4, 4, 12, 12, {-0.5f, -0.5f, 1.5f, 1.5f}, LINEAR, LINEAR, CLAMP_TO_EDGE,
                 kWhite, BlendPair::premultiplied(), false},
        PathCase{"tinted", 4, 4, 8, 8, {}, LINEAR, LINEAR, CLAMP_TO_EDGE, kTint, BlendPair::premultiplied(), false},
        PathCase{"additiveTinted", 4, 4, 8, 8, {}, LINEAR, LINEAR, CLAMP_TO_EDGE, kTint, BlendPair::additive(),
                 false},
        PathCase{"quarterPixels", 3.25f, 4.75f, 9.6f, 11.4f, {}, LINEAR, LINEAR, CLAMP_TO_EDGE, kWhite,
                 BlendPair::premultiplied(), false},
        PathCase{"scissored", 2, 2, 14, 14, {}, LINEAR, LINEAR, CLAMP_TO_EDGE, kWhite, BlendPair::premultiplied(),
                 true},
        PathCase{"untextured", 3.5f, 2, 9, 12.5f, {}, 0, 0, 0, kTint, BlendPair::premultiplied(), false},
        PathCase{"zeroWidth", 4, 4, 4, 8, {}, LINEAR, LINEAR, CLAMP_TO_EDGE, kWhite, BlendPair::premultiplied(),
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

// A sprite at whole pixels, one texel a pixel, flipped or not: each pixel is
// its texel blended once, as GL's linear filter gives at texel centres.
TEST_F(RasteriserPathTest, AlignedSpritesBlendTheirOwnTexels) {
    eng::Texture* texture = makePicture({LINEAR, LINEAR, CLAMP_TO_EDGE, CLAMP_TO_EDGE}, false);
    for (bool acrossFlipped : {false, true}) {
        for (bool downFlipped : {false, true}) {
            const EdgeUv uv{acrossFlipped ? 1.0f : 0.0f, downFlipped ? 1.0f : 0.0f, acrossFlipped ? 0.0f : 1.0f,
                            downFlipped ? 0.0f : 1.0f};
            frameOf({quad(4, 4, 8, 8, kWhite, BlendPair::premultiplied(), texture, uv)}, false);
            // Design (4, 4)-(8, 8) is frame columns 4..7, rows 8..11.
            for (int row = 0; row < 4; ++row) {
                for (int column = 0; column < 4; ++column) {
                    const Rgba texel = texelOf(*texture, acrossFlipped ? 3 - column : column, downFlipped ? 3 - row : row);
                    expectNear(pixel(4 + column, 8 + row), blendOnce(texel, kGrey, BlendPair::premultiplied()),
                               "texel " + std::to_string(column) + "," + std::to_string(row) +
                                   (acrossFlipped ? " flipped across" : "") + (downFlipped ? " flipped down" : ""));
                }
            }
        }
    }
    texture->release();
}

// Texture coordinates that are not numbers or far beyond the texture draw something, without a crash.
TEST_F(RasteriserPathTest, WildTextureCoordinatesAreHeld) {
    eng::Texture* texture = makePicture({LINEAR, LINEAR, REPEAT, REPEAT}, false);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (EdgeUv uv : {EdgeUv{nan, 0, 1, nan}, EdgeUv{-1e30f, -1e30f, 1e30f, 1e30f}, EdgeUv{1e9f, 0, 1e9f + 1, 1},
                      EdgeUv{inf, inf, inf, inf}, EdgeUv{-inf, 0, inf, 1}}) {
        frameOf({quad(2, 2, 14, 14, kWhite, BlendPair::premultiplied(), texture, uv)}, false);
        EXPECT_TRUE(rasteriser.hasFrame());
    }
    texture->release();
}

// Every blend pair in 8-bit fixed point is the exact blend rounded half up,
// clamped: (s * fs + d * fd) / 255 over byte sources, destinations and alphas.
TEST(PixelBlendTest, FixedPointBlendsRoundTheExactBlend) {
    const BlendPair pairs[] = {BlendPair::premultiplied(), BlendPair::additive(),
                               {eng::gl::SRC_ALPHA, eng::gl::ONE_MINUS_SRC_ALPHA},
                               {eng::gl::ZERO, eng::gl::ONE}, {eng::gl::ONE_MINUS_SRC_ALPHA, eng::gl::SRC_ALPHA}};
    for (const BlendPair& pair : pairs) {
        auto factor = [](uint32_t name, int alpha) {
            return name == eng::gl::ZERO                  ? 0
                   : name == eng::gl::SRC_ALPHA           ? alpha
                   : name == eng::gl::ONE_MINUS_SRC_ALPHA ? 255 - alpha
                                                          : 255;
        };
        int wrong = 0;
        // Steps prime to 255, so that every remainder of the division comes up.
        for (int s = 0; s < 256; s += 7) {
            for (int a = 0; a < 256; ++a) {
                for (int d = 0; d < 256; d += 11) {
                    uint8_t pixel[4] = {uint8_t(d), uint8_t(d), uint8_t(d), uint8_t(d)};
                    eng::withPixelBlend(pair, [&](auto blend) {
                        blend.apply(pixel, eng::Rgba8{uint8_t(s), uint8_t(s), uint8_t(s), uint8_t(a)});
                    });
                    auto exact = [&](int source) {
                        double v = (double(source) * factor(pair.src, a) + double(d) * factor(pair.dst, a)) / 255;
                        return std::min(255, int(std::floor(v + 0.5)));
                    };
                    wrong += pixel[0] != exact(s) || pixel[3] != exact(a);
                }
            }
        }
        EXPECT_EQ(wrong, 0) << "pair " << pair.src << " " << pair.dst;
    }
}

} // namespace
