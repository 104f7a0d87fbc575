/*
 * Supplies what the presets share: two smoothing filters, the gated write into a slot, and the
 * pick of a world point under the screen. A preset that overrides OnCreate has to call this one
 * too, or its filters stay null.
 */
#include "game/controls/input/game_input.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/controls/controls_ports.h"

namespace game::controls {

void GameInput::OnCreate() {
    // Ten stored samples give nine weighted ones. On a step from 0 to 1 the first value is about
    // 0.50 here and 0.40 with the pad's 0.6, so the pad lags more.
    mouseFilter = std::make_unique<InputFilter>(10, 0.5f);
    padFilter = std::make_unique<InputFilter>(10, 0.6f);
    resetInputArray = true;
}

void GameInput::SetInput(std::span<Input> inputs, InputType type, InputValue value) {
    Input& slot = inputs[static_cast<std::size_t>(type)];
    // A dropped write leaves Value and Valid as they were.
    if (!slot.Enabled) return;
    slot.Value = value;
    slot.Valid = true;
}

bool GameInput::FindWaypointPosition(engine::Vec2 screenPoint, engine::Vec3& point) {
    point = engine::Vec3(0);
    const ControlsPorts& ports = GameControlsPorts();
    engine::Camera* camera = ports.GameCamera ? ports.GameCamera() : engine::Camera::Main();
    auto* physics = engine::World::Current().Service<engine::PhysicsWorld>();
    if (!camera || !physics) return false;
    const engine::Ray ray = camera->ScreenPointToRay(screenPoint);
    std::vector<engine::RaycastHit> hits = physics->RaycastAll(ray.Origin, ray.Direction);
    // The loop takes the first solid hit, which is the nearest only after this sort.
    std::sort(hits.begin(), hits.end(),
              [](const engine::RaycastHit& a, const engine::RaycastHit& b) { return a.Distance < b.Distance; });
    for (const engine::RaycastHit& hit : hits) {
        if (!hit.Collider) continue;
        const bool solid = ports.IsSolidForCamera ? ports.IsSolidForCamera(*hit.Collider) : !hit.IsTrigger;
        if (!solid) continue;
        point = hit.Point;
        return true;
    }
    return false;
}

}  // namespace game::controls
