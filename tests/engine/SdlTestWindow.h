#pragma once

#include "Backend.h"
#include "Director.h"
#include "SdlBackend.h"
#include "View.h"

#include <SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>

#include <cstring>
#include <memory>

// A director with a real SDL window (run under Xvfb): a 480x240 frame showing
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
        director_ = std::make_unique<eng::Director>(std::move(backend));
        ASSERT_TRUE(backend_->open(*director_, kFrameWidth, kFrameHeight));
        pinGraphicsDrivers();
        auto view = std::make_unique<eng::View>(float(kFrameWidth), float(kFrameHeight));
        view->setDesignResolution(kDesignWidth, kDesignHeight, eng::ResolutionPolicy::ShowAll);
        director_->setView(std::move(view));
        // What the X server says of the new window (shown, pointer entered) is not under test.
        for (int i = 0; i < 3; ++i) {
            poll();
            SDL_Delay(10);
        }
    }

    void TearDown() override {
        backend_->close();
        director_.reset();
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

    eng::BackendSignals poll() { return backend_->pollEvents(*director_, 0); }
    eng::View& view() { return *director_->view(); }
    static SDL_Window* window() { return SDL_GL_GetCurrentWindow(); }

    std::unique_ptr<eng::Director> director_;
    eng::SdlBackend* backend_ = nullptr;
};
