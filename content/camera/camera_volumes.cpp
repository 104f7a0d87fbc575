#include "content/camera/camera_volumes.h"

#include <string_view>

#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/scene/scene_object.h"
#include "game/camera/effects/camera_effect.h"
#include "game/camera/volumes/camera_event.h"
#include "game/camera/volumes/camera_trigger.h"

namespace content {
using engine::Vec3;
using game::camera::CameraEvent;

namespace {
void DoorwayVolume(engine::SceneObject& door) {
    // The door faces the street (+z of the place). The figure starts 1.1 m out, just clear of it.
    auto& volume = AddCameraVolume(door, "Camera doorway", {0, 1.2f, 0.15f}, {2.4f, 2.4f, 1.3f});
    auto& event = *volume.Get<CameraEvent>();
    event.Type = CameraEvent::EventType::ConfigMode;
    event.StringParam0 = "Doorway";
    event.RestoreOnExit = true;
}

void MetroCanopyVolume(engine::SceneObject& station) {
    // Under the canopy and down the stairs, which run south from 3 m north of the station's origin
    // to a landing 3.45 m down.
    auto& volume = AddCameraVolume(station, "Camera canopy", {0, -0.6f, -1.9f}, {3.2f, 5.6f, 10.4f});
    auto& event = *volume.Get<CameraEvent>();
    event.Type = CameraEvent::EventType::ConfigParam;
    event.StringParam0 = "Distance";
    event.ConfigParamValueType = game::camera::ConfigValue::Range;
    event.ConfigParamFloat = 2.2f;
    event.SmoothFloatParams = true;
    event.SmoothTimeout = 0.8f;
    event.RestoreOnExit = true;
}

void YardThumpVolume(engine::SceneObject& yard) {
    auto& volume = AddCameraVolume(yard, "Camera thump", {0, 2, 0}, {14, 4, 14});
    auto& event = *volume.Get<CameraEvent>();
    event.Type = CameraEvent::EventType::Effect;
    event.CameraEffect = game::camera::CameraEffects::Type::Stomp;
}
}  // namespace

engine::SceneObject& AddCameraProbe(engine::SceneObject& body) {
    auto& probe = body.AddChild("CameraProbe");
    probe.SetLocalPosition({0, 0.9f, 0});
    probe.SetLayer(engine::Layers::NameToLayer("PlayerProbe"));
    // Small, so the figure standing at its start by the door is clear of the doorway's volume.
    probe.Add<engine::SphereCollider>(0.2f).SetTrigger(true);
    probe.Add<game::camera::CameraTrigger>();
    return probe;
}

engine::SceneObject& AddCameraVolume(engine::SceneObject& parent, const char* name, Vec3 centre, Vec3 size) {
    auto& volume = parent.AddChild(name);
    volume.SetLocalPosition(centre);
    volume.SetLayer(engine::Layers::NameToLayer("CameraZone"));
    volume.Add<engine::BoxCollider>(size).SetTrigger(true);
    volume.Add<CameraEvent>();
    return volume;
}

void BuildCameraVolumes(engine::SceneObject& city) {
    engine::SceneObject* places = city.Find("Places");
    if (!places) return;
    for (engine::SceneObject* place : places->Children()) {
        const std::string_view name = place->Name();
        if (name == "HeroFlatDoor")
            DoorwayVolume(*place);
        else if (name.starts_with("Metro"))
            MetroCanopyVolume(*place);
        else if (name == "BossYard")
            YardThumpVolume(*place);
    }
}

}  // namespace content
