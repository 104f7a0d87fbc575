/*
 * Gathers a body's motor, player and surface sensor where they are still unset, then sets them up
 * in one order. A missing component or an empty port skips its own step and the rest go on, and
 * references already set are kept when a body is set up again.
 */
#include "game/character/owner/player_initializer.h"

#include "engine/scene/scene_object.h"
#include "game/character/motor/animation_controller.h"
#include "game/character/owner/owner_ports.h"
#include "game/character/player/player.h"
#include "game/character/sensors/surface_sensor.h"

namespace game::character::owner {

void PlayerInitializer::Initialaize() {
    auto& body = Owner();
    if (!PlayerAm) PlayerAm = engine::Ref<motor::AnimationController>(body.Get<motor::AnimationController>());
    if (!PlayerStatus) PlayerStatus = engine::Ref<player::Player>(body.Get<player::Player>());
    if (!WaterSensor)
        WaterSensor = engine::Ref<sensors::SurfaceSensor>(body.GetInChildren<sensors::SurfaceSensor>(true));
    if (auto* motor = PlayerAm.Get()) motor->Initialization();
    // Player::Initialization tells the weapon holder to Hold, so the weapon port runs before it.
    if (Ports().InitializeWeapons) Ports().InitializeWeapons(body);
    if (auto* player = PlayerStatus.Get()) player->Initialization(true);
    if (auto* sensor = WaterSensor.Get()) sensor->Init();
}

}  // namespace game::character::owner
