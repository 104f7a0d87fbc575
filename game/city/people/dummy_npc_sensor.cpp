/*
 * Each trigger contact winds a countdown back to one second, and frames run it down; CanMove holds
 * until it reaches zero or below.
 */
#include "game/city/people/dummy_npc_sensor.h"

#include "engine/scene/time.h"

namespace game::city::people {

void DummyNPCSensor::OnTriggerStay(engine::Collider& /*other*/) { counter = 1; }

void DummyNPCSensor::OnFrame() {
    if (counter > 0) counter -= engine::Time::DeltaTime();
}

}  // namespace game::city::people
