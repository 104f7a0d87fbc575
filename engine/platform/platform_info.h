#pragma once
// What the game may ask of the device. The screen queries answer 0 before a window exists (or
// when the window system cannot tell); code must cope with a density of 0.

#include "engine/math/types.h"

namespace engine {

class Platform {
public:
    /// Physical memory in MB.
    static int MemoryMb();
    /// The desktop's size in pixels, or 0 x 0 when unknown.
    static Vec2 ScreenSize();
    /// Dots per inch of the screen, or 0 when unknown.
    static float Density();
    /// Keeps the screen from blanking while on (a film, a long load).
    static void SetKeepAwake(bool on);
    static bool KeepAwake();
    /// True in debug builds (the developer overlay starts open there).
    static constexpr bool IsDebugBuild() {
#ifdef NDEBUG
        return false;
#else
        return true;
#endif
    }
};

}  // namespace engine
