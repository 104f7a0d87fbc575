#pragma once
// Markers that tell the camera's obstruction casts how to treat an object's colliders.
//
// IgnoreCollision: the casts pass through the object while the running camera mode's kind is one
// of NeededCameraMods, or always when the list is empty (thin props; the parts of a driven vehicle).
// TransparentCollision: the object is faded out of the way instead of pulling the camera in (its
// materials must draw their colour's alpha as transparency).

#include <vector>

#include "engine/scene/component.h"
#include "game/camera/modes/modes_type.h"

namespace game::camera {

class IgnoreCollision final : public engine::Component {
public:
    std::vector<Modes::Type> NeededCameraMods;
    /// True for an empty list, else when the director's current mode is of a listed kind.
    bool IsWorkingForCurrentCamera() const;
};

class TransparentCollision final : public engine::Component {};

}  // namespace game::camera
