/*
 * Keeps the process-wide CameraPorts; the first call also registers, once, the callback that
 * empties it.
 */
#include "game/camera/camera_ports.h"

#include "engine/base/process_state.h"

namespace game::camera {

CameraPorts& GameCameraPorts() {
    static CameraPorts ports;
    static const bool registered = [] {
        engine::RegisterProcessState([] { ports = CameraPorts{}; });
        return true;
    }();
    (void)registered;
    return ports;
}

}  // namespace game::camera
