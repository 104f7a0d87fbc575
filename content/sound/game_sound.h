#pragma once
// The game scene's sound: the point sound manager with every configured one-shot, the car radio
// with its stations and panel, and the ambience areas of the harbour, the old town and the park.
// The scene must also hold the PoolManager the sounds borrow their objects from.

namespace engine {
class SceneBuilder;
class SceneObject;
}  // namespace engine

namespace game::core {
class RadioManager;
}

namespace content {

struct GameSound {
    game::core::RadioManager* Radio = nullptr;
    engine::SceneObject* RadioPanel = nullptr;
};

/// `hud`: the canvas the radio panel goes on; nullptr gives the panel a canvas of its own.
GameSound BuildGameSound(engine::SceneBuilder& scene, engine::SceneObject* hud = nullptr);

}  // namespace content
