#pragma once
// The desktop pointer: caught (locked and hidden) while playing, free (confined and shown) when a
// panel wants a click. The mouse look of the input presets reads IsLocked. Set in the scene: the
// lock and unlock keys (the same key toggles) and whether the pointer starts caught.
//
// One instance registers itself at creation; Lock and Unlock work without one too.

#include "engine/input/keys.h"
#include "engine/scene/component.h"

namespace game::controls {

class CursorLocking : public engine::Component {
public:
    bool LockCursor = false;
    engine::Scancode LockKey = 0;    ///< 0: no key.
    engine::Scancode UnlockKey = 0;  ///< 0: no key.

    /// The pointer is locked now (as of the last frame of the instance, or the raw state).
    static bool IsLocked();
    static void Lock();
    static void Unlock();
    static CursorLocking* Instance();

private:
    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace game::controls
