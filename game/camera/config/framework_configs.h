#pragma once
// The preset stores of the camera framework's further modes (first person, free debug camera,
// empty, look-at, orbit, role-play and top-down). Built like the game's stores (game_configs.h):
// code defaults, 0.25 s blends, the overlay named after the class, "Default" current.

#include "game/camera/config/config.h"

namespace game::camera {

#define KESTREL_CAMERA_STORE(Name)                               \
    class Name final : public Config {                           \
    public:                                                      \
        const char* StoreName() const override { return #Name; } \
        void LoadDefault() override;                             \
    };

KESTREL_CAMERA_STORE(FPSConfig)
KESTREL_CAMERA_STORE(DebugConfig)
KESTREL_CAMERA_STORE(EmptyConfig)
KESTREL_CAMERA_STORE(LookAtConfig)
KESTREL_CAMERA_STORE(OrbitConfig)
KESTREL_CAMERA_STORE(RPGConfig)
KESTREL_CAMERA_STORE(RTSConfig)

#undef KESTREL_CAMERA_STORE

}  // namespace game::camera
