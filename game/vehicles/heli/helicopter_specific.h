#pragma once
// HelicopterSpecific: the helicopter's pooled part: the seat skeletons, the cabin door animator
// and how long the cabin takes to close behind a leaving pilot.

#include "engine/base/ref.h"
#include "game/vehicles/vehicle_specific.h"

namespace game::vehicles {
class CarDoorAnimator;
}

namespace game::vehicles::heli {

class HelicopterSpecific : public VehicleSpecific {
public:
    static constexpr const char* OpenTrigger = "Open";
    static constexpr const char* EnterInBool = "EnterIn";

    engine::Ref<CarDoorAnimator> CabinAnimator;
    float GetOutAnimationTime = 1.5f;
};

}  // namespace game::vehicles::heli
