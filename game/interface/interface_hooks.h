#pragma once
// What the interface asks of folders that are built after it or beside it: the publisher's
// placements that the bridge has no call for yet, the experience curve, the shop's VIP icons, the
// player's vehicle state and position, and the metro. Each owning folder fills its hook when the
// game starts; an empty hook does nothing (or answers "no", 0, none).

#include <functional>
#include <memory>
#include <optional>

#include "engine/base/signal.h"
#include "engine/math/types.h"

namespace engine {
class Sprite;
class SceneObject;
}  // namespace engine

namespace game::interface {

struct InterfaceHooks {
    // The publisher's placements.
    std::function<void()> IconAd;
    std::function<void()> OpenMap;  ///< The full map's interstitial.

    // Progression.
    std::function<int(int experience)> ExpForNextLevel;
    /// The icon of the shop's VIP bonus item of that level, or none.
    std::function<std::shared_ptr<const engine::Sprite>(int vipLevel)> VipIcon;
    /// Raised by the level curve at each level-up.
    engine::Signal<> LevelUp;

    // The player.
    std::function<bool()> PlayerInVehicle;                        ///< In a vehicle, seated or not.
    std::function<bool()> PlayerSitInVehicle;                     ///< Seated and driving.
    std::function<std::optional<engine::Vec3>()> PlayerPosition;  ///< The vehicle's while driving.
};

/// Process state: a fresh game starts with empty hooks.
InterfaceHooks& Hooks();

}  // namespace game::interface
