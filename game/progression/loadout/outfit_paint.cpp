/*
 * Colours slot renderers and shows or hides one named child model per anchor. Both keep their
 * state on the scene objects themselves: the original colour in a component, the accessory as a
 * child that is hidden and reused.
 */
#include "game/progression/loadout/outfit_paint.h"

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace game::progression::loadout {

namespace {

constexpr const char* ModelName = "AccessoryModel";

/// The colour a slot's renderer had before any outfit touched it.
class OwnColour final : public engine::Component {
public:
    engine::Vec4 Colour{1};
};

}  // namespace

// The colour is remembered only at the first tint. Grey painted red and then blue still has grey
// stored, so a null tint brings grey back; a renderer never tinted is left alone.
void PaintSlot(engine::MeshRenderer& renderer, const engine::Vec4* tint) {
    auto& object = renderer.Owner();
    auto* own = object.Get<OwnColour>();
    if (!own) {
        if (!tint) return;
        own = &object.Add<OwnColour>();
        own->Colour = renderer.OwnMaterial().Color();
    }
    renderer.OwnMaterial().SetColor(tint ? *tint : own->Colour);
}

void ClearAccessory(engine::SceneObject& anchor) {
    if (auto* model = anchor.FindChild(ModelName)) model->SetActive(false);
}

void HangAccessory(engine::SceneObject& anchor, engine::Vec3 size, engine::Vec4 tint) {
    auto* model = anchor.FindChild(ModelName);
    if (!model) {
        // Built once per anchor; later calls find this child and only restyle it.
        model = &anchor.AddChild(ModelName);
        auto material = engine::Material::Create();
        model->Add<engine::MeshRenderer>(engine::Mesh::Sphere(), material);
    }
    model->SetLocalPosition(engine::Vec3(0));
    model->SetLocalScale(size);
    if (auto* renderer = model->Get<engine::MeshRenderer>()) renderer->OwnMaterial().SetColor(tint);
    model->SetActive(true);
}

engine::SceneObject* AccessoryModel(const engine::SceneObject& anchor) {
    auto* model = anchor.FindChild(ModelName);
    return model && model->ActiveSelf() ? model : nullptr;
}

}  // namespace game::progression::loadout
