// The collision sounds of a vehicle's contacts.
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/character/player/player.h"
#include "game/core/sound/point_sound_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_layers.h"
#include "game/vehicles/vehicle_ports.h"

namespace game::vehicles {

void DrivableVehicle::CollisionSound(const engine::Contact& contact, float impact) {
    using core::TypeOfSound;
    const auto& L = VehicleLayers::Get();
    engine::SceneObject& other = contact.Other->Owner();
    const int layer = other.Layer();
    const bool strong = impact >= relativeSpeedForStrongHit;
    // The two thresholds below read crossed by name, and are meant so: people and big bodies ring
    // from 7 m/s (relativeSpeedForHitSmallDynamic), small props from 2 m/s
    // (relativeSpeedForHitBigDynamic). Do not swap them to match the names.
    TypeOfSound sound = TypeOfSound::None;
    if (layer == L.Character && impact > relativeSpeedForHitSmallDynamic) {
        auto& transformer = GameVehiclePorts().PlayerIsTransformer;
        sound = other.CompareTag("Player") && transformer && transformer() ? TypeOfSound::CarHitCar
                                                                           : TypeOfSound::CarHitHuman;
    } else if (layer == L.SimpleStaticObject || layer == L.ComplexStaticObject) {
        sound = strong ? TypeOfSound::StrongCarHit : TypeOfSound::CarHit;
    } else if ((layer == L.BigDynamic && impact > relativeSpeedForHitSmallDynamic) || layer == L.Default) {
        sound = strong ? TypeOfSound::StrongCarHit : TypeOfSound::CarHitCar;
    } else if (layer == L.SmallDynamic && impact > relativeSpeedForHitBigDynamic) {
        if (engine::Rigidbody* body = contact.OtherBody) {
            if (body->Mass() < 5 && hitTimer < 0) {
                hitTimer = 1;
                sound = TypeOfSound::CarHitHuman;
            }
        } else {
            sound = strong ? TypeOfSound::StrongCarHit : TypeOfSound::CarHit;
        }
    }
    if (sound == TypeOfSound::None) return;
    if (auto* sounds = core::PointSoundManager::Instance())
        sounds->PlaySoundAtPoint(contact.Points()[0].Point, sound, 0);
}

}  // namespace game::vehicles
