/*
 * Draws coloured and textured quads into a real SDL window and compares pixels read back from the
 * screen with the colours expected there. A test queues its quads with draw(); frame() then
 * renders and shows them and returns the picture by way of a PNG screenshot, and atDesign() or
 * atFrame() picks out a pixel for near() to judge. Everything goes through the frame loop and
 * backend that the base fixture opens, with capturing on. A queued quad holds a plain texture
 * pointer, so a test keeps its textures alive until the frame is rendered. Later tests also look
 * at the backend's counters, to see how much was really drawn.
 */
#include "SdlTestWindow.h"

#include "Image.h"
#include "Renderer.h"
#include "TestPaths.h"
#include "Texture.h"

#include <cmath>
#include <cstdlib>
#include <functional>

namespace {

using eng::BlendPair;
using eng::Texture;

// Bytes in RGBA order, which is both how makeTexture() fills a texture and how atFrame() reads a
// pixel.
struct Colour {
    uint8_t r, g, b, a;
};

const Colour kRed{255, 0, 0, 255};
const Colour kGreen{0, 255, 0, 255};
const Colour kBlue{0, 0, 255, 255};
const Colour kWhite{255, 255, 255, 255};
const Colour kBlack{0, 0, 0, 255};

// Makes unique_ptr call release() in place of delete, so reset() or the end of a scope gives up
// the test's hold on the texture.
struct TextureReleaser {
    void operator()(Texture* texture) const { texture->release(); }
};
using TexturePtr = std::unique_ptr<Texture, TextureReleaser>;

// A texture of the given texels, rows top first.
TexturePtr makeTexture(int width, int height, const std::vector<Colour>& texels) {
    // Flattens the colours to four bytes per texel; texels must hold width * height entries.
    std::vector<uint8_t> rgba;
    for (const Colour& c : texels) {
        rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
    }
    return TexturePtr(new Texture(width, height, std::move(rgba)));
}

class SdlWindowTest : public SdlTestWindow {
protected:
    void SetUp() override {
        // The window has to be open before a test body runs. A failed ASSERT in the base returns
        // only from the base, so the folder is made even then and TearDown() has one to remove.
        SdlTestWindow::SetUp();
        folder_ = goo_test::makeTempDir("sdl_window");
    }
    void TearDown() override {
        SdlTestWindow::TearDown();
        goo_test::removeTree(folder_);
    }

    // Tests fill the leading fields by position, as in {10, 10, 40, 40, kRed}, and set the others
    // by name, so the order of the fields matters. The colour is passed on as it is: with the
    // default premultiplied blend, a half transparent white has to be given as {128, 128, 128,
    // 128}.
    struct Quad {
        float x, y, width, height;
        Colour colour = kWhite;
        Texture* texture = nullptr;
        BlendPair blend = BlendPair::premultiplied();
        float uMax = 1, vMax = 1;
        eng::Matrix4 modelView = eng::Matrix4::identity();
        float order = 0;
    };

    // Queues a rectangle in design coordinates; the texture's top row is at its top.
    void draw(const Quad& q) {
        auto corner = [&](float x, float y, float u, float v) {
            return eng::Vertex{x, y, 0, q.colour.r, q.colour.g, q.colour.b, q.colour.a, u, v};
        };
        // Corners run anticlockwise from the bottom left. Design y grows upwards while the first
        // texel row is v = 0, so the upper corners get v = 0 and the lower ones vMax.
        eng::Vertex vertices[4] = {corner(q.x, q.y, 0, q.vMax), corner(q.x + q.width, q.y, q.uMax, q.vMax),
                                   corner(q.x + q.width, q.y + q.height, q.uMax, 0),
                                   corner(q.x, q.y + q.height, 0, 0)};
        uint16_t indices[6] = {0, 1, 2, 0, 2, 3};
        frameLoop_->renderer().addTriangles(q.order, q.texture, q.blend, {vertices, 4, indices, 6},
                                            q.modelView);
    }

    // Renders and shows the queued commands, then reads the frame back through a screenshot.
    eng::Image frame() {
        frameLoop_->renderer().render(backend_->renderTarget(), viewport());
        backend_->present();
        std::string path = folder_ + "/frame.png";
        eng::Image image;
        // Works only if the frame was presented while capturing. These checks are EXPECTs because
        // ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(backend_->saveScreenshot(path));
        EXPECT_TRUE(eng::decodeImageFile(path, image));
        // atFrame() counts on four bytes per pixel, whatever layout the PNG was decoded to.
        image = image.toRgba();
        EXPECT_EQ(image.width, kFrameWidth);
        EXPECT_EQ(image.height, kFrameHeight);
        return image;
    }

    // The window server says that the window must be drawn again.
    void expose() {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = SDL_GetWindowID(window());
        event.window.event = SDL_WINDOWEVENT_EXPOSED;
        SDL_PushEvent(&event);
        // SDL may hand a pushed event out one poll later.
        for (int i = 0; i < 3; ++i) {
            poll();
            SDL_Delay(10);
        }
    }

    // The frame pixel under a design position (scale 2, 40-pixel bar on the left).
    static Colour atDesign(const eng::Image& image, float x, float y) {
        // Image rows count down from the top, so y is flipped: design (30, 30) is column 40 + 60 =
        // 100 and row 239 - 60 = 179. The numbers fit only the 480x240 frame.
        return atFrame(image, int(40 + x * 2), kFrameHeight - 1 - int(y * 2));
    }
    // The position must lie inside the image. The colour is returned by value, so the image may be
    // a temporary, as in atDesign(frame(), 25, 25).
    static Colour atFrame(const eng::Image& image, int column, int rowFromTop) {
        const uint8_t* p = &image.pixels[(size_t(rowFromTop) * size_t(image.width) + size_t(column)) * 4];
        return {p[0], p[1], p[2], p[3]};
    }

    std::string folder_;
};

::testing::AssertionResult near(const Colour& actual, const Colour& expected, int tolerance = 3) {
    // Each channel may differ by up to the tolerance: with 3, a 125 passes for 128 and a 124 does
    // not. Alpha is not compared.
    auto off = [&](uint8_t a, uint8_t e) { return std::abs(int(a) - int(e)) > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b)) {
        return ::testing::AssertionFailure() << "got (" << int(actual.r) << ", " << int(actual.g) << ", "
                                             << int(actual.b) << "), expected (" << int(expected.r) << ", "
                                             << int(expected.g) << ", " << int(expected.b) << ")";
    }
    return ::testing::AssertionSuccess();
}

TEST_F(SdlWindowTest, ScreenshotNeedsAFrameDrawnWhileCapturing) {
    // Capturing is already on here, so what is missing is a frame. The second attempt below has a
    // frame, but one presented with capturing off.
    EXPECT_FALSE(backend_->saveScreenshot(folder_ + "/none.png"));
    backend_->setCapturing(false);
    draw({10, 10, 40, 40, kRed});
    frameLoop_->renderer().render(backend_->renderTarget(), viewport());
    backend_->present();
    EXPECT_FALSE(backend_->saveScreenshot(folder_ + "/none.png")); // nothing was kept
}

TEST_F(SdlWindowTest, QuadsLandInTheLetterboxedDesignArea) {
    draw({10, 10, 40, 40, kRed});
    Quad moved{0, 0, 20, 20, kBlue};
    moved.modelView = eng::Matrix4::translation(100, 50, 0);
    draw(moved);
    eng::Image image = frame();

    // The red quad covers columns 60 to 139. Design x 49.5 is column 139, the last one inside, and
    // 50.5 is column 141, just outside.
    EXPECT_TRUE(near(atDesign(image, 30, 30), kRed));
    EXPECT_TRUE(near(atDesign(image, 10.5f, 10.5f), kRed)); // its corners are inside
    EXPECT_TRUE(near(atDesign(image, 49.5f, 49.5f), kRed));
    EXPECT_TRUE(near(atDesign(image, 50.5f, 30), kBlack));
    EXPECT_TRUE(near(atDesign(image, 110, 60), kBlue)); // placed by its model-view matrix
    // The blue quad would cover this point if its matrix moved it up but not to the right.
    EXPECT_TRUE(near(atDesign(image, 10, 60), kBlack));
    // The bars stay black.
    EXPECT_TRUE(near(atFrame(image, 20, 120), kBlack));
    EXPECT_TRUE(near(atFrame(image, 460, 120), kBlack));
}

TEST_F(SdlWindowTest, LaterOrderNumbersDrawOnTop) {
    // Queued first but with the higher order number: in the overlap, x and y from 50 to 100,
    // drawing in queue order would leave red on top.
    Quad top{0, 0, 100, 100, kGreen};
    top.order = 5;
    draw(top);
    draw({50, 50, 100, 50, kRed});
    eng::Image image = frame();
    EXPECT_TRUE(near(atDesign(image, 75, 75), kGreen));
    EXPECT_TRUE(near(atDesign(image, 125, 75), kRed));
}

TEST_F(SdlWindowTest, TexturedQuadShowsItsTexelsTopRowFirst) {
    TexturePtr texture = makeTexture(2, 2, {kRed, kGreen, kBlue, kWhite});
    // NEAREST keeps the four texels as flat 40x40 squares, so each sample below is one pure colour
    // and not a mixture.
    texture->setParameters(
        {eng::gl::NEAREST, eng::gl::NEAREST, eng::gl::CLAMP_TO_EDGE, eng::gl::CLAMP_TO_EDGE});
    Quad q{100, 20, 80, 80};
    q.texture = texture.get();
    draw(q);
    eng::Image image = frame();
    EXPECT_TRUE(near(atDesign(image, 120, 80), kRed));
    EXPECT_TRUE(near(atDesign(image, 160, 80), kGreen));
    EXPECT_TRUE(near(atDesign(image, 120, 40), kBlue));
    EXPECT_TRUE(near(atDesign(image, 160, 40), kWhite));
}

TEST_F(SdlWindowTest, VertexColourTintsTheTexture) {
    // Texel and vertex colour are multiplied, so a white texel must give back exactly the vertex
    // colour.
    TexturePtr texture = makeTexture(1, 1, {kWhite});
    Quad q{0, 0, 50, 50, Colour{128, 64, 0, 255}};
    q.texture = texture.get();
    draw(q);
    EXPECT_TRUE(near(atDesign(frame(), 25, 25), Colour{128, 64, 0, 255}));
}

TEST_F(SdlWindowTest, BothBlendPairs) {
    struct Case {
        const char* what;
        BlendPair blend;
        Colour source;
        Colour expected; // over opaque red
    };
    // Premultiplied adds the source to the red scaled by 1 - 128/255: red is 128 + 127 = 255,
    // green and blue 128 + 0. Additive scales the source by its alpha and keeps all the red: green
    // is 255 * 128/255 = 128.
    const Case cases[] = {
        {"premultiplied half white", BlendPair::premultiplied(), {128, 128, 128, 128}, {255, 128, 128, 255}},
        {"additive half green", BlendPair::additive(), {0, 255, 0, 128}, {255, 128, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from fresh opaque red. Both quads have order 0, so this one has to be
        // queued first to lie underneath.
        draw({0, 0, 100, 100, kRed});
        Quad over{20, 20, 60, 60, c.source};
        over.blend = c.blend;
        draw(over);
        EXPECT_TRUE(near(atDesign(frame(), 50, 50), c.expected));
    }
}

TEST_F(SdlWindowTest, ScissorSetByACustomCommandClipsLaterCommands) {
    // The lambda runs when rendering reaches order 1, not when it is queued. The order numbers 1
    // to 4 therefore put scissor on, white quad, scissor off and green quad in sequence.
    frameLoop_->renderer().addCustom(1, [this] {
        viewport().setScissorEnabled(true);
        viewport().setScissorInPoints(0, 0, 100, 60);
    });
    Quad full{0, 0, kDesignWidth, kDesignHeight, kWhite};
    full.order = 2;
    draw(full);
    frameLoop_->renderer().addCustom(3, [this] { viewport().setScissorEnabled(false); });
    Quad after{150, 100, 20, 20, kGreen};
    after.order = 4;
    draw(after);
    eng::Image image = frame();
    EXPECT_TRUE(near(atDesign(image, 50, 30), kWhite));
    // The scissor ends at design (100, 60), so this is the last pixel inside in both directions;
    // the next two checks lie just past one edge each.
    EXPECT_TRUE(near(atDesign(image, 99.5f, 59.5f), kWhite));
    EXPECT_TRUE(near(atDesign(image, 100.5f, 30), kBlack));
    EXPECT_TRUE(near(atDesign(image, 50, 60.5f), kBlack));
    EXPECT_TRUE(near(atDesign(image, 160, 110), kGreen)); // the scissor was switched off again
}

TEST_F(SdlWindowTest, WrapModes) {
    struct Case {
        const char* what;
        uint32_t wrap;
        Colour stripes[4];
    };
    const Case cases[] = {
        {"clamp", eng::gl::CLAMP_TO_EDGE, {kRed, kGreen, kGreen, kGreen}},
        {"repeat", eng::gl::REPEAT, {kRed, kGreen, kRed, kGreen}},
        {"mirrored repeat", eng::gl::MIRRORED_REPEAT, {kRed, kGreen, kGreen, kRed}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TexturePtr texture = makeTexture(2, 1, {kRed, kGreen});
        texture->setParameters({eng::gl::NEAREST, eng::gl::NEAREST, c.wrap, c.wrap});
        Quad q{0, 0, 80, 20};
        q.texture = texture.get();
        // u runs from 0 to 2 over 80 units, so each texel fills a stripe 20 wide. The samples at x
        // = 10, 30, 50 and 70 are the stripe centres, u = 0.25, 0.75, 1.25 and 1.75; the last two
        // depend on the wrap mode.
        q.uMax = 2;
        draw(q);
        eng::Image image = frame();
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(near(atDesign(image, 10 + 20 * i, 10), c.stripes[i])) << "stripe " << i;
        }
    }
}

TEST_F(SdlWindowTest, MipmapsAverageAShrunkTexture) {
    std::vector<Colour> checks;
    for (int i = 0; i < 16; ++i) {
        // Column plus row odd gives white, so the top left texel is black and every 2x2 block has
        // two of each colour, which average to mid grey.
        checks.push_back(((i % 4) + (i / 4)) % 2 ? kWhite : kBlack);
    }
    struct Case {
        const char* what;
        bool mipmaps;
        uint32_t minFilter;
        float size; // design units (2 pixels each)
        bool expectGrey;
    };
    const Case cases[] = {
        // 4 texels over 2 pixels: level 1 is an even grey.
        {"mipmapped, shrunk", true, eng::gl::LINEAR_MIPMAP_LINEAR, 1, true},
        // Asked for mipmaps that were never made: level 0 still shows (not black).
        {"mipmap filter without mipmaps", false, eng::gl::NEAREST_MIPMAP_NEAREST, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TexturePtr texture = makeTexture(4, 4, checks);
        texture->setParameters(
            {c.minFilter, eng::gl::NEAREST, eng::gl::CLAMP_TO_EDGE, eng::gl::CLAMP_TO_EDGE});
        if (c.mipmaps) {
            texture->generateMipmaps();
        }
        // At size 2 the quad covers columns 160 to 163 and the rows 120 to 123 pixels above the
        // bottom one, so its top row is 239 - 123 = 116.
        Quad q{60, 60, c.size, c.size};
        q.texture = texture.get();
        draw(q);
        eng::Image image = frame();
        if (c.expectGrey) {
            EXPECT_TRUE(near(atDesign(image, 60.25f, 60.25f), {128, 128, 128, 255}, 12));
        } else {
            // At one pixel per texel the top left texel (black) and its neighbour (white).
            EXPECT_TRUE(near(atFrame(image, 40 + 120, kFrameHeight - 1 - 123), kBlack));
            EXPECT_TRUE(near(atFrame(image, 40 + 121, kFrameHeight - 1 - 123), kWhite));
        }
    }
}

TEST_F(SdlWindowTest, ChangedPixelsAreUploadedAgain) {
    TexturePtr texture = makeTexture(1, 1, {kRed});
    Quad q{0, 0, 50, 50};
    q.texture = texture.get();
    draw(q);
    EXPECT_TRUE(near(atDesign(frame(), 25, 25), kRed));
    // The same texture object gets a blue texel after it has been drawn once, so a GPU copy made
    // for the first frame would still show red.
    texture->updatePixels({0, 0, 255, 255});
    draw(q);
    EXPECT_TRUE(near(atDesign(frame(), 25, 25), kBlue));
}

TEST_F(SdlWindowTest, DeletedTexturesLeaveNoGpuCopy) {
    TexturePtr first = makeTexture(1, 1, {kRed});
    Quad q{0, 0, 50, 50};
    q.texture = first.get();
    draw(q);
    EXPECT_TRUE(near(atDesign(frame(), 25, 25), kRed));
    EXPECT_EQ(backend_->glTarget().textures().size(), 1u);

    first.reset(); // freed between frames
    // The new texture may get the address of the freed one; a copy still filed under that address
    // would show red here. The count of 1 shows that the old copy went and did not pile up.
    TexturePtr second = makeTexture(1, 1, {kGreen});
    q.texture = second.get();
    draw(q);
    EXPECT_TRUE(near(atDesign(frame(), 25, 25), kGreen));
    EXPECT_EQ(backend_->glTarget().textures().size(), 1u);

    second.reset();
    // Nothing is queued: rendering an empty frame is enough to drop the last copy.
    frame();
    EXPECT_EQ(backend_->glTarget().textures().size(), 0u);
}

TEST_F(SdlWindowTest, ResizedWindowKeepsTheDesignAreaLetterboxed) {
    SDL_SetWindowSize(window(), 240, 240);
    // The resize reaches the viewport through polled events, some time after the call. This waits
    // about a second at most, and the ASSERTs below end the test if the size never arrives.
    for (int i = 0; i < 100 && viewport().frameWidth() != 240; ++i) {
        SDL_Delay(10);
        poll();
    }
    ASSERT_EQ(viewport().frameWidth(), 240);
    ASSERT_EQ(viewport().frameHeight(), 240);
    // Scale 1.2: a 240x144 area between bars 48 pixels high.
    draw({0, 0, kDesignWidth, kDesignHeight, kWhite});
    // frame() and atDesign() are tied to 480x240 and scale 2, so this test renders by hand and
    // reads the raw pixels.
    frameLoop_->renderer().render(backend_->renderTarget(), viewport());
    backend_->present();
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    ASSERT_TRUE(backend_->glTarget().readLastFrame(width, height, rgba));
    ASSERT_EQ(width, 240);
    ASSERT_EQ(height, 240);
    // Reads the red channel alone, enough to tell white from black. The area fills rows 48 to 191,
    // so 50 and 189 lie inside it and 20 and 220 in the bars, whichever end the rows are counted
    // from.
    auto grey = [&](int column, int row) { return rgba[(size_t(row) * 240 + size_t(column)) * 4]; };
    EXPECT_EQ(grey(120, 20), 0);
    EXPECT_EQ(grey(120, 50), 255);
    EXPECT_EQ(grey(120, 189), 255);
    EXPECT_EQ(grey(120, 220), 0);
}

TEST_F(SdlWindowTest, SpritesOfOnePictureDrawInOneCallWhereTheirMatricesPutThem) {
    TexturePtr texture = makeTexture(1, 1, {kWhite});
    Quad moved{0, 0, 10, 10, kRed};
    moved.texture = texture.get();
    moved.modelView = eng::Matrix4::translation(20, 20, 0);
    draw(moved);
    Quad grown = moved;
    grown.colour = kGreen;
    // The right-hand matrix acts first: the quad grows to 30 by 20 at the origin and is then
    // moved. The other way round, the offset would be scaled too.
    grown.modelView = eng::Matrix4::translation(60, 20, 0) * eng::Matrix4::scaling(3, 2, 1);
    draw(grown);
    Quad turned = moved;
    turned.colour = kBlue;
    // A quarter turn takes (x, y) to (-y, x), so the quad ends up left of x = 150, from 140 to
    // 150.
    turned.modelView = eng::Matrix4::translation(150, 20, 0) * eng::Matrix4::rotationZ(float(M_PI / 2));
    draw(turned);
    eng::Image image = frame();
    // The quads share texture, blend and order and differ only in colour and matrix, neither of
    // which may split the batch.
    EXPECT_EQ(backend_->glTarget().lastDrawn().batches().size(), 1u);
    EXPECT_TRUE(near(atDesign(image, 25, 25), kRed));
    EXPECT_TRUE(near(atDesign(image, 31, 25), kBlack));
    EXPECT_TRUE(near(atDesign(image, 85, 35), kGreen)); // 30 by 20 from (60, 20)
    EXPECT_TRUE(near(atDesign(image, 91, 35), kBlack));
    EXPECT_TRUE(near(atDesign(image, 145, 25), kBlue)); // turned left about (150, 20)
    EXPECT_TRUE(near(atDesign(image, 155, 25), kBlack));
}

TEST_F(SdlWindowTest, AnUnchangedFrameIsShownOnceUntilSomethingAsksForItAgain) {
    TexturePtr texture = makeTexture(1, 1, {kRed});
    Quad q{0, 0, 50, 50};
    q.texture = texture.get();
    struct Case {
        const char* what;
        std::function<void()> ask;
    };
    const Case cases[] = {
        {"the texture's pixels changed",
         [&] {
             // Writes the same red again, so the redraw has to come from the update itself and not
             // from a different picture.
             texture->updatePixels({255, 0, 0, 255});
         }},
        {"the window was exposed", [&] { expose(); }},
        {"a screenshot is wanted of a frame drawn without capturing",
         [&] {
             backend_->setCapturing(false);
             draw({0, 0, 10, 10, kGreen}); // drawn and shown, not kept
             frameLoop_->renderer().render(backend_->renderTarget(), viewport());
             backend_->present();
             backend_->setCapturing(true);
         }},
    };
    draw(q);
    EXPECT_TRUE(near(atDesign(frame(), 25, 25), kRed));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same quad is already on show, from the frame before the loop or from the end of the
        // previous case, so drawing it again must not raise the count.
        long shown = backend_->framesShown();
        draw(q);
        EXPECT_TRUE(near(atDesign(frame(), 25, 25), kRed)); // the copy of the frame on show
        EXPECT_EQ(backend_->framesShown(), shown);
        c.ask();
        // Counted afresh, because the last case presents a frame of its own inside ask().
        shown = backend_->framesShown();
        draw(q);
        eng::Image image = frame();
        EXPECT_EQ(backend_->framesShown(), shown + 1);
        EXPECT_TRUE(near(atDesign(image, 25, 25), kRed));
        EXPECT_TRUE(near(atDesign(image, 60, 25), kBlack));
    }
}

TEST_F(SdlWindowTest, AChangedFrameRedrawsOnlyWhereItChanged) {
    // The test needs the back buffer to keep its contents from one frame to the next; otherwise
    // the green fill below could not show which parts were left alone.
    if (!backend_->glTarget().keepsBackBuffer()) {
        GTEST_SKIP() << "this display swaps whole frames";
    }
    // Only redX differs between calls, so going from 20 to 30 changes just the area from x = 20 to
    // 40 and y = 20 to 30.
    auto drawScene = [&](float redX) {
        draw({0, 0, kDesignWidth, kDesignHeight, kWhite});
        Quad red{redX, 20, 10, 10, kRed};
        red.order = 1;
        draw(red);
        Quad blue{150, 80, 10, 10, kBlue};
        blue.order = 1;
        draw(blue);
    };
    drawScene(20);
    EXPECT_TRUE(near(atDesign(frame(), 155, 85), kBlue));
    // Spoil the back buffer behind the renderer's back: only what is drawn again mends it.
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    drawScene(30);
    eng::Image image = frame();
    EXPECT_TRUE(near(atDesign(image, 25, 25), kWhite)); // where the red quad was
    EXPECT_TRUE(near(atDesign(image, 35, 25), kRed));
    // The blue quad was queued again here, so green means that the renderer skipped this unchanged
    // part.
    EXPECT_TRUE(near(atDesign(image, 155, 85), kGreen)); // not drawn again
    EXPECT_TRUE(near(atFrame(image, 20, 120), kGreen));

    // The next scene equals the one on show and would not be drawn at all without this.
    expose(); // the whole frame again
    drawScene(30);
    image = frame();
    EXPECT_TRUE(near(atDesign(image, 155, 85), kBlue));
    EXPECT_TRUE(near(atFrame(image, 20, 120), kBlack));
}

} // namespace
