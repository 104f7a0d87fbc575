#pragma once
// The preset stores of the camera modes the game runs, and of the obstruction solver. Each builds
// its presets in code (the values the game runs with where no overlay names a key), gives each
// 0.25 s of blend, overlays "Config/<class name>" and makes "Default" current.
//
//   ThirdPersonConfig, ThirdPersonConfigBIG  on foot (the big twin only reads another overlay)
//   CarConfig                                 behind a driven vehicle
//   FlyConfig                                 gliding and rope flight
//   DeadConfig                                the orbit around a dead body
//   CollisionConfig                           the obstruction solver beside the camera root

#include "game/camera/config/config.h"

namespace game::camera {

class ThirdPersonConfig : public Config {
public:
    const char* StoreName() const override { return "ThirdPersonConfig"; }
    void LoadDefault() override;
};

class ThirdPersonConfigBIG final : public ThirdPersonConfig {
public:
    const char* StoreName() const override { return "ThirdPersonConfigBIG"; }
};

class CarConfig final : public Config {
public:
    const char* StoreName() const override { return "CarConfig"; }
    void LoadDefault() override;
};

class FlyConfig final : public Config {
public:
    const char* StoreName() const override { return "FlyConfig"; }
    void LoadDefault() override;
};

class DeadConfig final : public Config {
public:
    const char* StoreName() const override { return "DeadConfig"; }
    void LoadDefault() override;
};

class CollisionConfig final : public Config {
public:
    const char* StoreName() const override { return "CollisionConfig"; }
    void LoadDefault() override;
};

}  // namespace game::camera
