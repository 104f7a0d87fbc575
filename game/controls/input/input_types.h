#pragma once
// The input hub's vocabulary: the fixed slots that the camera modes and the player's body read,
// the groups that switch slots on and off, and the presets that fill them.

#include <variant>

#include "engine/math/types.h"

namespace game::controls {

/// The slot index.
enum class InputType {
    Pan = 0,
    Zoom = 1,
    Rotate = 2,
    Move = 3,
    Reset = 4,
    Aim = 5,
    Fire = 6,
    Crouch = 7,
    Walk = 8,
    Sprint = 9,
    Jump = 10,
    Die = 11,
    WaypointPos = 12,
    ShootRope = 13,
    MeleeArm = 14,
    MeleeFoot = 15,
    Fly = 16,
    Action = 17,
    InputLast = 18,  ///< A slot like the others; nothing writes it.
};
inline constexpr int InputSlotCount = 19;

/// CameraMove: Pan to Aim; Character: Fire to Action; All: every slot; None: no slot.
enum class InputGroup { CameraMove = 0, Character = 1, All = 2, None = 3 };

enum class InputPreset { ThirdPerson = 0, RTS = 1, RPG = 2, Orbit = 3, FPS = 4, Custom = 5 };

/// bool for buttons, float for Zoom, 2-D for Pan, Rotate and Move, 3-D for WaypointPos; nothing
/// before the first write.
using InputValue = std::variant<std::monostate, bool, float, engine::Vec2, engine::Vec3>;

/// One slot. Values are replaced, never changed in place.
struct Input {
    bool Valid = false;  ///< Written since the last clearing.
    InputType Type = InputType::Pan;
    InputValue Value;
    bool Enabled = false;  ///< Preset writes are taken only while true.
};

}  // namespace game::controls
