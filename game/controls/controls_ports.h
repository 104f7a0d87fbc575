#pragma once
// The few calls that the controls make upward, to folders above them (the camera). The owner fills
// its port when its scene starts; an empty port falls back as each entry says.
//
// Process state: a fresh game starts with empty ports.

#include <functional>

namespace engine {
class Camera;
class Collider;
}  // namespace engine

namespace game::controls {

struct ControlsPorts {
    /// The camera that draws the game (the camera director's). Empty: the main camera.
    std::function<engine::Camera*()> GameCamera;
    /// Whether a collider's camera collision class is the solid "Collision" one. Empty: every
    /// collider that is not a trigger.
    std::function<bool(const engine::Collider&)> IsSolidForCamera;
    /// The game manager's debug switch (the sticks' value log). Empty: off.
    std::function<bool()> ShowDebugs;
};

ControlsPorts& GameControlsPorts();

}  // namespace game::controls
