#pragma once
// ImmediateGui: the developer windows drawn each frame from OnGui hooks, over the interface.
//
// Between Phase::BeforeGui and Phase::AfterGui every component's OnGui may call the functions of
// engine::gui. Rectangles there start at the top left of the screen, in pixels. Input and repaint
// are separate: the calls answer the input of this frame and the drawing happens once, after all
// hooks. The platform passes its window and GL context (opaque SDL pointers) and its events; with
// no window the GUI runs headless at UiSystem's screen size and draws nothing, which tests use.

#include <span>
#include <string>
#include <string_view>

#include "engine/base/object.h"
#include "engine/math/types.h"

namespace engine {

class World;

class ImmediateGui final : public Object {
public:
    /// `window` and `glContext` are an SDL_Window* and its SDL_GLContext, or null for headless.
    ImmediateGui(World& world, void* window = nullptr, void* glContext = nullptr, bool chineseFont = true);
    ~ImmediateGui() override;

    /// Passes an SDL_Event; true when the GUI wants it for itself (a click on a window).
    bool ProcessEvent(const void* sdlEvent);
    bool WantsPointer() const;
    bool WantsKeyboard() const;
    /// Frames drawn (headless: frames built).
    int Frames() const { return frames; }

private:
    void Begin();
    void End();
    World* world;
    bool drawing = false;
    bool inFrame = false;
    int frames = 0;
};

/// Only inside OnGui.
namespace gui {

struct Rect {
    float X = 0, Y = 0, Width = 0, Height = 0;  ///< From the top left, pixels.
};

struct Skin {
    Vec4 Window{0.094f, 0.137f, 0.184f, 0.94f};
    Vec4 Text{0.969f, 0.933f, 0.859f, 1};
    Vec4 Accent{0.851f, 0.345f, 0.122f, 1};
    Vec4 Frame{0.055f, 0.082f, 0.118f, 1};
    float Rounding = 8;
};
void UseSkin(const Skin& skin);

/// A movable window placed at `rect` the first time; false when collapsed (still call EndWindow).
/// Whether a developer GUI exists to draw into; the other calls need one (OnGui runs without it).
bool Available();
bool BeginWindow(const char* title, Rect rect, bool* open = nullptr);
void EndWindow();
void BeginScrollView(const char* id, Vec2 size);
void EndScrollView();
/// A filled box straight on the screen.
void Box(Rect rect, Vec4 color);
/// Text in the current window.
void Label(std::string_view text, Vec4 color = Vec4(1), float size = 0);
/// Text straight on the screen, never clipped by a window.
void LabelAt(Vec2 topLeft, std::string_view text, Vec4 color = Vec4(1), float size = 0);
bool Button(const char* label);
bool Toggle(const char* label, bool& value);
bool Slider(const char* label, float& value, float min, float max);
bool Slider(const char* label, int& value, int min, int max);
bool TextField(const char* label, std::string& text);
bool List(const char* label, int& selected, std::span<const std::string> items);
bool SelectionGrid(const char* id, int& selected, std::span<const std::string> items, int columns);
/// A GL texture fitted into `size` keeping its aspect (width over height).
void Texture(unsigned texture, Vec2 size, float aspect);
/// Whether the last control is under the pointer or held (the hot control).
bool LastHot();
bool AnyActive();

}  // namespace gui
}  // namespace engine
