#pragma once
// The icons of the get-in button, one per kind of vehicle the player can enter, and the get-out
// icon: flat side views in the kit's look (a small arrow toward the vehicle, then its silhouette),
// drawn in white so the button's image tints them (ink on the light get-in face).

#include <memory>

namespace engine {
class Sprite;
}

namespace content::controls {

struct GetInIcons {
    std::shared_ptr<const engine::Sprite> Car, Motorbike, Bicycle, Tank, Copter, Mech, Boat;
    /// The car with the arrow leaving it.
    std::shared_ptr<const engine::Sprite> GetOut;

    static GetInIcons Make();
};

}  // namespace content::controls
