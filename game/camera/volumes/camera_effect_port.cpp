/*
 * Hands out one shared port, built on the first call, and registers once a callback that empties
 * it.
 */
#include "game/camera/volumes/camera_effect_port.h"

#include "engine/base/process_state.h"

namespace game::camera {

CameraEffectPort& CameraEventEffects() {
    static CameraEffectPort port;
    static const bool registered = [] {
        engine::RegisterProcessState([] { port = {}; });
        return true;
    }();
    (void)registered;
    return port;
}

}  // namespace game::camera
