#pragma once

#include "Backend.h"
#include "FrameLoop.h"
#include "SdlBackend.h"
#include "Viewport.h"

#include <SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>

#include <cstring>
#include <memory>

// A frame loop with a real SDL window (run under Xvfb): a 480x240 frame showing
// a 200x120 design area at scale 2, with 40-pixel bars left and right.
class SdlTestWindow : public ::testing::Test {
protected:
    static constexpr int kFrameWidth = 480;
    static constexpr int kFrameHeight = 240;
    static constexpr float kDesignWidth = 200;
    static constexpr float kDesignHeight = 120;

    void SetUp() override {
        auto backend = std::make_unique<eng::SdlBackend>();
        backend_ = backend.get();
        frameLoop_ = std::make_unique<eng::FrameLoop>(std::move(backend));
        ASSERT_TRUE(backend_->open(*frameLoop_, kFrameWidth, kFrameHeight));
        backend_->setCapturing(true); // every frame is read back
        pinGraphicsDrivers();
        auto viewport = std::make_unique<eng::Viewport>(float(kFrameWidth), float(kFrameHeight));
        viewport->setDesignResolution(kDesignWidth, kDesignHeight, eng::ResolutionPolicy::ShowAll);
        frameLoop_->setViewport(std::move(viewport));
        // What the X server says of the new window (shown, pointer entered) is not under test.
        for (int i = 0; i < 3; ++i) {
            poll();
            SDL_Delay(10);
        }
    }

    void TearDown() override {
        backend_->close();
        frameLoop_.reset();
    }

    // Mesa unloads its driver when SDL closes the display; LeakSanitizer then
    // cannot name the driver's leftovers at exit and no suppression can match
    // them. Keeping the loaded drivers mapped lets the Mesa suppressions apply.
    static void pinGraphicsDrivers() {
        dl_iterate_phdr(
            [](dl_phdr_info* info, size_t, void*) {
                if (info->dlpi_name && std::strstr(info->dlpi_name, "/dri/")) {
                    dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
                }
                return 0;
            },
            nullptr);
    }

    eng::BackendSignals poll() { return backend_->pollEvents(*frameLoop_, 0); }
    eng::Viewport& viewport() { return *frameLoop_->viewport(); }
    static SDL_Window* window() { return SDL_GL_GetCurrentWindow(); }

    std::unique_ptr<eng::FrameLoop> frameLoop_;
    eng::SdlBackend* backend_ = nullptr;
};
