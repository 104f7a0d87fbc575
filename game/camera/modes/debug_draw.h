#pragma once
// The developer line drawer's switch. The follow camera modes turn it on when they start, so a
// developer build shows their debug lines; nothing else of the drawer is the camera's business.
// Process state.

namespace game::camera {

struct DebugDraw {
    static inline bool Enabled = false;
};

}  // namespace game::camera
