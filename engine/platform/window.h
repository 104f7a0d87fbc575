#pragma once
// The game's one window with its OpenGL ES 3.0 context. The renderer draws into the context
// between Create and destruction; FrameLoop swaps once a frame. The GL functions are linked
// directly (libGLESv2), so there is no loader to set up.
//
// Sizes: Size() is in window units (what the desktop calls points), DrawableSize() in pixels; on
// a high-density screen the second is larger. Everything the game measures on screen uses pixels.
//
// Failure: Create throws engine::Error with one plain line ("no OpenGL ES 3.0 context: ...") that
// the program prints before it exits. Works with SDL_VIDEODRIVER=offscreen on software GL
// (MESA_GLES_VERSION_OVERRIDE=3.0) and under a virtual X display.

#include <memory>
#include <string>

#include "engine/math/types.h"

namespace engine {

struct WindowOptions {
    std::string Title = "Kestrel Bay";
    int Width = 1280;  ///< Window units; ignored in full screen.
    int Height = 720;
    bool Fullscreen = false;  ///< Desktop-sized, without a mode change.
    bool Resizable = true;
    bool HighDensity = true;
    bool VSync = false;  ///< FrameLoop caps the rate itself; vsync on software GL only costs time.
};

class Window {
public:
    static std::unique_ptr<Window> Create(const WindowOptions& options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The window made last and not yet destroyed, or nullptr (the cursor settings use it).
    static Window* Main();

    void Swap();
    void MakeCurrent();
    Vec2 Size() const;
    Vec2 DrawableSize() const;
    /// Drawable pixels per window unit (1 on an ordinary screen).
    float PixelRatio() const;
    void SetFullscreen(bool on);
    bool Fullscreen() const;
    void SetTitle(const std::string& title);

    /// GL_VERSION of the context, e.g. "OpenGL ES 3.0 Mesa 22.3.6".
    std::string GlVersion() const;

    /// For the developer GUI backend, which speaks to the window system itself: SDL_Window* and
    /// SDL_GLContext. Nothing else should need them.
    void* NativeWindow() const;
    void* NativeContext() const;

private:
    struct State;
    explicit Window(std::unique_ptr<State> state);
    std::unique_ptr<State> state;
};

}  // namespace engine
