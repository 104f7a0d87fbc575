#include "engine/render/offscreen_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <cstdlib>

#include "engine/base/error.h"

namespace engine {

struct OffscreenContext::State {
    EGLDisplay Display = EGL_NO_DISPLAY;
    EGLContext Context = EGL_NO_CONTEXT;
};

OffscreenContext::OffscreenContext() : state(std::make_unique<State>()) {
    // Mesa hands out 3.2 unless told; the game promises 3.0 and nothing more.
    setenv("MESA_GLES_VERSION_OVERRIDE", "3.0", 0);
    auto getDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getDisplay) state->Display = getDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (state->Display == EGL_NO_DISPLAY) state->Display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    EGLint major = 0, minor = 0;
    if (state->Display == EGL_NO_DISPLAY || !eglInitialize(state->Display, &major, &minor))
        throw Error("no EGL display for drawing off screen");
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    state->Context = eglCreateContext(state->Display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (state->Context == EGL_NO_CONTEXT ||
        !eglMakeCurrent(state->Display, EGL_NO_SURFACE, EGL_NO_SURFACE, state->Context)) {
        eglTerminate(state->Display);
        throw Error("no GL ES 3.0 context without a window");
    }
}

OffscreenContext::~OffscreenContext() {
    eglMakeCurrent(state->Display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(state->Display, state->Context);
    // The display stays initialised: terminating it unloads the driver, and the driver's own
    // caches would then read as leaks. A later context takes the same display again.
    eglReleaseThread();
}

std::string OffscreenContext::Description() const {
    auto text = [](GLenum what) {
        auto* s = reinterpret_cast<const char*>(glGetString(what));
        return std::string(s ? s : "?");
    };
    return text(GL_VERSION) + " (" + text(GL_RENDERER) + ")";
}

}  // namespace engine
