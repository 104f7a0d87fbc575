// The window and its GL ES context on the offscreen driver, and the pump's translation of window
// system events into world calls and input.

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/base/clock.h"
#include "engine/input/input_system.h"
#include "engine/platform/event_pump.h"
#include "engine/platform/frame_loop.h"
#include "engine/platform/window.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace {

class PlatformWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The same settings as under ctest, for a direct run of the test program.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("MESA_GLES_VERSION_OVERRIDE", "3.0", 0);
    }
    void SetUp() override { window = engine::Window::Create({.Width = 320, .Height = 240}); }

    std::unique_ptr<engine::Window> window;
};

class Lifecycle final : public engine::Component {
public:
    int* Quits = nullptr;  // outside, since quitting destroys the component
    std::vector<bool> Focus, Pauses;

private:
    void OnQuit() override { ++*Quits; }
    void OnFocus(bool focused) override { Focus.push_back(focused); }
    void OnPause(bool paused) override { Pauses.push_back(paused); }
};

void Push(const SDL_Event& event) {
    SDL_Event copy = event;
    ASSERT_EQ(SDL_PushEvent(&copy), 1) << SDL_GetError();
}

SDL_Event WindowEvent(Uint8 kind, void* nativeWindow) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = kind;
    e.window.windowID = SDL_GetWindowID(static_cast<SDL_Window*>(nativeWindow));
    return e;
}

}  // namespace

TEST_F(PlatformWindow, HasAWorkingGlEs30Context) {
    EXPECT_EQ(window->GlVersion().rfind("OpenGL ES 3.0", 0), 0u) << window->GlVersion();
    EXPECT_EQ(window->DrawableSize(), (engine::Vec2{320, 240}));
    EXPECT_EQ(engine::Window::Main(), window.get());

    // The renderer calls GL directly: clearing must reach the framebuffer.
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    unsigned char pixel[4] = {};
    glReadPixels(10, 10, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    EXPECT_EQ(pixel[0], 255);
    EXPECT_EQ(pixel[1], 0);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    window->Swap();
}

TEST_F(PlatformWindow, PumpTurnsWindowEventsIntoWorldCallsAndInput) {
    engine::SimulatedClock clock;
    engine::World world(clock);
    engine::InputSystem input(world);
    engine::EventPump pump(world, window.get(), &input);
    int quits = 0;
    auto& life = world.CreateObject("Life").Add<Lifecycle>();
    life.Quits = &quits;
    world.RunFrame(1.0f / 60);  // hooks are called from the first frame on
    pump.Pump();                // a real display sends its own focus events first
    life.Focus.clear();
    life.Pauses.clear();
    EXPECT_EQ(input.Raw().ScreenSize(), (engine::Vec2{320, 240}));

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_W;
    Push(key);
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 30;
    click.button.y = 40;  // from the top
    Push(click);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 42;
    finger.tfinger.x = 0.5f;  // 0..1 of the window, from the top left
    finger.tfinger.y = 0.25f;
    Push(finger);
    Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST, window->NativeWindow()));
    Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED, window->NativeWindow()));
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    Push(background);
    // A key pressed again after the focus came back.
    Push(key);
    EXPECT_TRUE(pump.Pump());
    world.RunFrame(1.0f / 60);

    EXPECT_TRUE(input.Raw().Key(engine::ScancodeFromName("W")));
    EXPECT_EQ(input.Raw().PointerPosition(), (engine::Vec2{30, 200}));
    // The mouse is finger 0, the real finger the next free id.
    ASSERT_EQ(input.Raw().Touches().size(), 2u);
    EXPECT_EQ(input.Raw().Touches()[1].FingerId, 1);
    EXPECT_EQ(input.Raw().Touches()[1].Position, (engine::Vec2{160, 180}));
    EXPECT_EQ(life.Focus, (std::vector<bool>{false, true}));
    EXPECT_EQ(life.Pauses, (std::vector<bool>{true}));

    Push(WindowEvent(SDL_WINDOWEVENT_CLOSE, window->NativeWindow()));
    EXPECT_FALSE(pump.Pump());
    EXPECT_TRUE(world.HasQuit());
    EXPECT_EQ(quits, 1);
}

TEST_F(PlatformWindow, FrameLoopRunsUntilQuit) {
    engine::SystemClock clock;
    engine::World world(clock);
    engine::EventPump pump(world, window.get(), nullptr);
    engine::FrameLoop loop(world, &pump, window.get());
    int quits = 0;
    world.CreateObject("Life").Add<Lifecycle>().Quits = &quits;
    EXPECT_TRUE(loop.RunOnce());
    EXPECT_TRUE(loop.RunOnce());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    loop.Run();
    EXPECT_EQ(world.Clocks().FrameCount, 2u);
    EXPECT_TRUE(world.HasQuit());
    EXPECT_EQ(quits, 1);
}

TEST_F(PlatformWindow, FullScreenOnRequest) {
    window.reset();
    window = engine::Window::Create({.Fullscreen = true});
    EXPECT_TRUE(window->Fullscreen());
    EXPECT_GT(window->DrawableSize().x, 0);
    window->SetFullscreen(false);
    EXPECT_FALSE(window->Fullscreen());
}
