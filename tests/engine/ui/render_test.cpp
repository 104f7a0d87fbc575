// Drawing through GL ES 3.0 on an offscreen SDL context: pictures of the widget sheet and the
// draw counts of a full screen of widgets.

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/ui/draw/ui_color.h"
#include "engine/ui/immediate_gui.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/toggle.h"
#include "tests/engine/ui/hud_screen.h"
#include "tests/engine/ui/ui_fixture.h"
#include "tests/engine/ui/widget_sheet.h"

namespace engine::testing {
namespace {

// One hidden window and context for the whole suite; each test draws into its own framebuffer.
class UiRender : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("MESA_GLES_VERSION_OVERRIDE", "3.0", 0);
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        window = SDL_CreateWindow("ui", 0, 0, 1280, 720, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (window) context = SDL_GL_CreateContext(window);
    }
    // The context and the driver stay until the process ends: unloading the driver turns its
    // lasting blocks into leaks nobody can name.
    static void TearDownTestSuite() {}
    void SetUp() override {
        if (!context) GTEST_SKIP() << "no GL ES 3.0 context";
        SDL_GL_MakeCurrent(window, context);
        log::SetConsole(false);
    }

    void Target(int width, int height) {
        Release();
        glGenFramebuffers(1, &framebuffer);
        glGenRenderbuffers(1, &color);
        glBindRenderbuffer(GL_RENDERBUFFER, color);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
        ASSERT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
        glViewport(0, 0, width, height);
        glClearColor(0.2f, 0.3f, 0.4f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        size = {width, height};
    }
    void Release() {
        if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
        if (color) glDeleteRenderbuffers(1, &color);
        framebuffer = color = 0;
    }
    void TearDown() override { Release(); }

    std::vector<std::uint8_t> Read() const {
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size.x * size.y) * 4);
        glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }
    /// The top-left corner of the picture, at full resolution, for a close look at 4K text.
    void SaveCorner(const std::string& name, int width, int height) const {
        const char* dir = std::getenv("KESTREL_PICTURE_DIR");
        std::filesystem::path folder = dir ? dir : std::filesystem::temp_directory_path() / "kestrel-ui";
        std::filesystem::create_directories(folder);
        auto pixels = Read();
        stbi_flip_vertically_on_write(1);
        const std::uint8_t* top = pixels.data() + static_cast<std::size_t>(size.y - height) * size.x * 4;
        stbi_write_png((folder / name).string().c_str(), width, height, 4, top, size.x * 4);
    }
    void Save(const std::string& name) const {
        const char* dir = std::getenv("KESTREL_PICTURE_DIR");
        std::filesystem::path folder = dir ? dir : std::filesystem::temp_directory_path() / "kestrel-ui";
        std::filesystem::create_directories(folder);
        stbi_flip_vertically_on_write(1);
        auto pixels = Read();
        stbi_write_png((folder / name).string().c_str(), size.x, size.y, 4, pixels.data(), size.x * 4);
    }

    static SDL_Window* window;
    static SDL_GLContext context;
    GLuint framebuffer = 0, color = 0;
    glm::ivec2 size{0};
};

SDL_Window* UiRender::window = nullptr;
SDL_GLContext UiRender::context = nullptr;

TEST_F(UiRender, WidgetSheetDrawsInOneCallAtEveryRatio) {
    const glm::ivec2 sizes[] = {{1280, 720}, {1024, 768}, {2560, 1080}, {3840, 2160}};
    for (glm::ivec2 screen : sizes) {
        SCOPED_TRACE(screen.x);
        SimulatedClock clock;
        World world(clock);
        UiSystem ui(world);
        ui.SetScreenSize(Vec2(screen));
        ui.SetDrawing(true);
        BuildWidgetSheet(world, ui);
        Target(screen.x, screen.y);
        world.RunFrame(1.0f / 60);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        EXPECT_EQ(ui.FrameStats().Draws, 1);
        EXPECT_EQ(ui.FrameStats().MeshRebuilds, 1);
        EXPECT_GT(ui.FrameStats().Vertices, 2000);  // a full screen: about 3,300 vertices
        Save("widget-sheet-" + std::to_string(screen.x) + "x" + std::to_string(screen.y) + ".png");
        if (screen.x == 3840) SaveCorner("widget-sheet-3840x2160-corner.png", 1280, 720);

        // The next frame draws the same again with no layout or upload.
        glClear(GL_COLOR_BUFFER_BIT);
        world.RunFrame(1.0f / 60);
        EXPECT_EQ(ui.FrameStats().Draws, 1);
        EXPECT_EQ(ui.FrameStats().LayoutPasses, 0);
        EXPECT_EQ(ui.FrameStats().MeshRebuilds, 0);
        // The orange accent of the primary button is on screen (top-left quarter).
        auto pixels = Read();
        int orange = 0;
        for (std::size_t i = 0; i < pixels.size(); i += 4)
            if (pixels[i] > 200 && pixels[i + 1] > 70 && pixels[i + 1] < 110 && pixels[i + 2] < 60) ++orange;
        EXPECT_GT(orange, screen.x * screen.y / 200);
    }
}

TEST_F(UiRender, AGameScreenWithARenderTargetAndSeveralCanvasesStaysUnderTenDraws) {
    SimulatedClock clock;
    World world(clock);
    UiSystem ui(world);
    ui.SetScreenSize({1280, 720});
    ui.SetDrawing(true);
    SheetParts parts = BuildWidgetSheet(world, ui);
    // A second canvas on top (the pause layer) and a minimap showing an outside texture, round.
    auto& top = world.CreateObject("Top");
    top.Add<Canvas>().SortOrder = 10;
    auto& map = top.AddChild("Map");
    map.Add<RectTransform>().Place({0, 1}, {0, 1}, {0, 1}, {32, -32}, {240, 240});
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    std::vector<std::uint8_t> green(64 * 64 * 4, 0);
    for (std::size_t i = 0; i < green.size(); i += 4) green[i + 1] = 200, green[i + 3] = 255;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 64, 64, 0, GL_RGBA, GL_UNSIGNED_BYTE, green.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    map.Add<Image>().ShowTexture(texture, true);
    auto& badge = map.AddChild("North");
    badge.Add<RectTransform>().Place({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {40, 40});
    badge.Add<Text>().SetText("N");
    // A health bar in the world: 2 x 0.25 m, seen by a camera that maps x -8..8 m and y -4.5..4.5 m
    // to the screen; it keeps its own pose and size whatever the screen.
    auto& bar = world.CreateObject("Health bar");
    auto& barCanvas = bar.Add<Canvas>();
    barCanvas.Kind = CanvasKind::World;
    bar.Get<RectTransform>()->SetSizeDelta({2, 0.25f});
    bar.SetPosition({4, -2, 0});
    bar.Add<Image>().SetColor(HexColor("#F04A4F"));
    ui.SetWorldViewProjection(glm::ortho(-8.0f, 8.0f, -4.5f, 4.5f, -10.0f, 10.0f));
    Target(1280, 720);
    world.RunFrame(1.0f / 60);
    // Sheet: 1; the world bar: 1; top canvas: the map's texture, then the atlas again for its badge.
    EXPECT_EQ(ui.FrameStats().Draws, 4);
    EXPECT_EQ(bar.Get<RectTransform>()->Size(), Vec2(2, 0.25f));
    auto pixels = Read();
    // (4, -2) m lands at (960, 200) px.
    const std::uint8_t* at = &pixels[(200 * 1280 + 960) * 4];
    EXPECT_GT(at[0], 220);
    EXPECT_LT(at[1], 100);
    Save("widget-sheet-with-map.png");

    // Moving a slider from code rebuilds one canvas, with no layout pass.
    parts.Slider->Get<Slider>()->SetValue(600);
    world.RunFrame(1.0f / 60);
    EXPECT_EQ(ui.FrameStats().MeshRebuilds, 1);
    glDeleteTextures(1, &texture);
}

// Moves the stick's thumb with the finger, as the move stick does.
struct ThumbFollower final : Component, PointerDownHandler, DragHandler, PointerUpHandler {
    bool Held = false;
    Vec2 Offset{0};
    void OnPointerDown(PointerEventData&) override { Held = true; }
    void OnDrag(PointerEventData& event) override {
        Offset = event.Position - event.PressPosition;
        Owner().Child(1)->Get<RectTransform>()->SetAnchoredPosition(Offset / Owner().LossyScale().x);
    }
    void OnPointerUp(PointerEventData&) override { Held = false; }
};

TEST_F(UiRender, GameScreenTakesThreeFingersAndDrawsInAFewCalls) {
    const glm::ivec2 sizes[] = {{1280, 720}, {1024, 768}, {2560, 1080}};
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    std::vector<std::uint8_t> streets(64 * 64 * 4);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            bool road = x % 16 < 3 || y % 16 < 3;
            std::uint8_t* p = &streets[(y * 64 + x) * 4];
            p[0] = road ? 200 : 60, p[1] = road ? 200 : 80, p[2] = road ? 210 : 110, p[3] = 255;
        }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 64, 64, 0, GL_RGBA, GL_UNSIGNED_BYTE, streets.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (glm::ivec2 screen : sizes) {
        SCOPED_TRACE(screen.x);
        SimulatedClock clock;
        World world(clock);
        UiSystem ui(world);
        HandPointers pointers;
        ui.SetPointerSource(&pointers);
        ui.SetScreenSize(Vec2(screen));
        ui.SetDrawing(true);
        HudParts hud = BuildHud(world, ui, texture);
        auto& stick = hud.Stick->Add<ThumbFollower>();
        Target(screen.x, screen.y);
        glClearColor(0.55f, 0.62f, 0.68f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        world.RunFrame(1.0f / 60);
        // The map's texture splits the canvas: atlas, map, atlas again.
        EXPECT_LE(ui.FrameStats().Draws, 3);

        // Three fingers: the stick, fire and jump, held together.
        auto centre = [](SceneObject* node) { return Vec2(node->Position()); };
        auto finger = [&](int id, TouchPhase phase, Vec2 at) {
            Touch t;
            t.FingerId = id, t.Phase = phase, t.Position = at;
            pointers.touches.push_back(t);
        };
        finger(0, TouchPhase::Began, centre(hud.Stick));
        finger(1, TouchPhase::Began, centre(hud.Fire));
        finger(2, TouchPhase::Began, centre(hud.Jump));
        world.RunFrame(1.0f / 60);
        pointers.touches.clear();
        float scale = hud.Canvas->LossyScale().x;
        finger(0, TouchPhase::Moved, centre(hud.Stick) + Vec2(60, 40) * scale);
        finger(1, TouchPhase::Stationary, centre(hud.Fire));
        finger(2, TouchPhase::Stationary, centre(hud.Jump));
        glClear(GL_COLOR_BUFFER_BIT);
        world.RunFrame(1.0f / 60);
        pointers.touches.clear();
        EXPECT_TRUE(stick.Held);
        EXPECT_TRUE(hud.Fire->Get<Button>()->IsPressed());
        EXPECT_TRUE(hud.Jump->Get<Button>()->IsPressed());
        EXPECT_NEAR(stick.Offset.x, 60 * scale, 1e-3f);
        EXPECT_LE(ui.FrameStats().Draws, 10);
        Save("game-screen-" + std::to_string(screen.x) + "x" + std::to_string(screen.y) + ".png");

        // Held still, nothing is laid out or rebuilt.
        finger(0, TouchPhase::Stationary, centre(hud.Stick) + Vec2(60, 40) * scale);
        world.RunFrame(1.0f / 60);
        pointers.touches.clear();
        EXPECT_EQ(ui.FrameStats().LayoutPasses, 0);
        EXPECT_EQ(ui.FrameStats().MeshRebuilds, 0);
    }
    glDeleteTextures(1, &texture);
}

TEST_F(UiRender, AShineSweepsAGraphicWithoutANewMeshAndOnlyWhereItStands) {
    SimulatedClock clock;
    World world(clock);
    UiSystem ui(world);
    ui.SetScreenSize({1280, 720});
    ui.SetDrawing(true);
    auto& root = world.CreateObject("Canvas");
    root.Add<Canvas>();
    // Three bars of one colour, the middle one shining: 1920 x 1080 reference pixels at 2/3.
    auto bar = [&](const char* name, float y) -> Image& {
        auto& node = root.AddChild(name);
        node.Add<RectTransform>().Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, y}, {1200, 150});
        auto& image = node.Add<Image>();
        image.SetColor(HexColor("#806020"));
        return image;
    };
    bar("Above", 300);
    Image& shining = bar("Shining", 0);
    bar("Below", -300);
    shining.SetShader(Graphic::ShineShader);
    shining.MaterialValues = {{"_ShineLocation", 0.25f}, {"_ShineWidth", 0.1f}, {"_EmissionGain", 0.5f}};
    Target(1280, 720);
    world.RunFrame(1.0f / 60);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    // The shining bar is a run of its own between two of the atlas.
    EXPECT_EQ(ui.FrameStats().Draws, 3);
    // The bars span x 240..1040 and the middle one y 310..410 on screen; read along its centre.
    auto red = [&](const std::vector<std::uint8_t>& pixels, float share, int y) {
        const int x = 240 + static_cast<int>(share * 800);
        return static_cast<int>(pixels[(static_cast<std::size_t>(y) * 1280 + x) * 4]);
    };
    auto pixels = Read();
    const int plain = red(pixels, 0.25f, 560);  // the bar above, unshaded
    EXPECT_NEAR(plain, 0x80, 2);
    EXPECT_GT(red(pixels, 0.25f, 360), plain + 100) << "bright where the shine stands";
    EXPECT_NEAR(red(pixels, 0.75f, 360), plain, 2) << "plain away from it";
    Save("shine-at-a-quarter.png");

    // Moved along, the shine needs no new mesh.
    shining.MaterialValues["_ShineLocation"] = 0.75f;
    glClear(GL_COLOR_BUFFER_BIT);
    world.RunFrame(1.0f / 60);
    EXPECT_EQ(ui.FrameStats().MeshRebuilds, 0);
    pixels = Read();
    EXPECT_NEAR(red(pixels, 0.25f, 360), plain, 2);
    EXPECT_GT(red(pixels, 0.75f, 360), plain + 100);

    // Back to the default look, and to one draw.
    shining.SetShader(Graphic::DefaultShader);
    glClear(GL_COLOR_BUFFER_BIT);
    world.RunFrame(1.0f / 60);
    EXPECT_EQ(ui.FrameStats().Draws, 1);
    pixels = Read();
    EXPECT_NEAR(red(pixels, 0.75f, 360), plain, 2);
    EXPECT_FALSE(Graphic::ShaderSupported("UI/Spotlight"));
}

TEST_F(UiRender, ImmediateModeWindowsDrawOverTheInterface) {
    SimulatedClock clock;
    World world(clock);
    UiSystem ui(world);
    ui.SetScreenSize({1280, 720});
    ui.SetDrawing(true);
    ImmediateGui gui(world, window, context, false);
    struct Panel final : Component {
        float Speed = 3;
        bool On = true;
        bool Pressed = false;
        void OnGui() override {
            gui::BeginWindow("Developer", {20, 20, 320, 200});
            gui::Label("速度 / speed", {1, 0.8f, 0.3f, 1});
            gui::Slider("speed", Speed, 0, 10);
            gui::Toggle("god mode", On);
            Pressed = gui::Button("Reset") || Pressed;
            gui::EndWindow();
            gui::LabelAt({600, 10}, "never clipped", {1, 1, 1, 1}, 24);
        }
    };
    auto& panel = world.CreateObject("Dev").Add<Panel>();
    Target(1280, 720);
    for (int i = 0; i < 3; ++i) world.RunFrame(1.0f / 60);
    EXPECT_EQ(gui.Frames(), 3);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_FLOAT_EQ(panel.Speed, 3);
    Save("immediate-gui.png");
}

}  // namespace
}  // namespace engine::testing
