/*
 * Draws on a Canvas in a hidden SDL window and checks two of its answers: whether the pixels of
 * the last drawing still stand, and how many seconds went to the renderer. Each test goes through
 * whole frames of begin, beginDrawing and finish, then calls begin again and looks at what that
 * call left or changed.
 */
#include "engine/graphics/canvas.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "support/driver_allocations.h"

namespace engine {
namespace {

constexpr Rect kDesign{{}, {64, 48}};

/// A hidden window without a display.
struct HiddenWindow {
    /// The graphics library's window draws into textures as well; SDL's own renderer may not.
    explicit HiddenWindow(unsigned flags = 0) {
        // The video driver is chosen when the subsystem starts, so both hints must come before it.
        // The override priority also beats a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Its surface is then the program's own, and no graphics driver is asked for one.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        window = SDL_CreateWindow("", 0, 0, 64, 48, SDL_WINDOW_HIDDEN | flags);
        SDL_Renderer* made = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
        if (made) renderer.reset(made, SDL_DestroyRenderer);
    }
    ~HiddenWindow() {
        // The renderer goes before its window. A Canvas declared after the HiddenWindow is already
        // destroyed here, so no share it might hold keeps the renderer alive longer.
        renderer.reset();
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    SDL_Window* window = nullptr;
    std::shared_ptr<SDL_Renderer> renderer;
};

void drawWhole(Canvas& canvas) {
    canvas.begin(kDesign);
    canvas.beginDrawing({canvas.surface()});
    canvas.finish();
}

TEST(Canvas, WhatWasKeptIsDrawnOverWholeOnceTheWindowChangesSizeAlsoWhenItIsReadBack) {
    for (const Canvas::Keeping keeping : {Canvas::Keeping::Shown, Canvas::Keeping::Read}) {
        SCOPED_TRACE(keeping == Canvas::Keeping::Read ? "read back" : "shown");
        [[maybe_unused]] const support::DriverAllocationsKept driver;
        HiddenWindow hidden;
        ASSERT_TRUE(hidden.renderer) << SDL_GetError();
        Canvas canvas(hidden.renderer, keeping);
        drawWhole(canvas);
        std::uint32_t pixel = 0;
        if (keeping == Canvas::Keeping::Read) {
            ASSERT_TRUE(canvas.readKept({{}, {1, 1}}, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel));
        }
        canvas.begin(kDesign);
        EXPECT_TRUE(canvas.keepsPixels());

        // The new size shows only after the next begin. From then the kept pixels count as lost,
        // until a drawing over the whole 80 by 60 surface is finished.
        SDL_SetWindowSize(hidden.window, 80, 60);
        canvas.begin(kDesign);
        EXPECT_EQ(canvas.surface().size, (Size{80, 60}));
        EXPECT_FALSE(canvas.keepsPixels());
        canvas.beginDrawing({canvas.surface()});
        canvas.finish();
        EXPECT_TRUE(canvas.keepsPixels());
    }
}

TEST(Canvas, CountsTheRendererTimeWhereTheDrawingIsHandedToItAndNotWhileMeasuring) {
    [[maybe_unused]] const support::DriverAllocationsKept driver;
    HiddenWindow hidden(SDL_WINDOW_OPENGL);
    if (!hidden.renderer) GTEST_SKIP() << "no graphics library: " << SDL_GetError();
    Canvas canvas(hidden.renderer, Canvas::Keeping::Read);
    canvas.begin(kDesign);
    EXPECT_EQ(canvas.rendererSeconds(), 0);

    drawWhole(canvas);
    std::uint32_t pixel = 0;
    ASSERT_TRUE(canvas.readKept({{}, {1, 1}}, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel));
    const double drawn = canvas.rendererSeconds();
    EXPECT_GT(drawn, 0);
    canvas.begin(kDesign);
    // Exact equality is meant: a begin with no drawing after it must leave the sum untouched.
    EXPECT_EQ(canvas.rendererSeconds(), drawn);
}

}  // namespace
}  // namespace engine
