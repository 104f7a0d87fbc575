/*
 * Builds the scene templates for money, ammunition, health, energy and collectible pickups, each
 * made when first asked for and kept for the rest of the run. A template's function first calls
 * Dress, which puts the trigger on the root and hangs the halo and the spinning model under it,
 * then Rule, which adds the gameplay component and tells it what to spin. Model geometry is cached
 * per kind in function-local statics, while materials and engine meshes are requested again at
 * every dressing. DropTemplates goes through the accessors and so brings the whole set into being.
 */
#include "content/pickups/pickup_templates.h"

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "content/kit/colour.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/shapes.h"
#include "content/pickups/pickup_hover.h"
#include "content/pickups/pickup_models.h"
#include "content/pickups/pickups_tuning.h"
#include "engine/base/enum_names.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "game/progression/pickups/pickup_kinds.h"
#include "game/weapons/ammo/ammo_names.h"

namespace content::pickups {
namespace {
using engine::Vec3;
using engine::Vec4;
using game::progression::pickups::CollectionTypes;
using game::progression::pickups::HealthPackType;
using game::weapons::AmmoTypes;
namespace rules = game::progression::pickups;

// Shared by all bodies as a recipe, not as an object: each call asks for a material of its own, so
// changing one pickup's settings here changes them all.
std::shared_ptr<engine::Material> BodyMaterial() {
    auto material = engine::Material::Create("Diffuse");
    material->SetFloat("_Emission", 0.12f);
    material->SetFloat("_Gloss", 0.4f);
    return material;
}

std::shared_ptr<engine::Material> GlowMaterial() {
    auto material = engine::Material::Create("Diffuse");
    material->SetFloat("_Emission", 0.85f);
    return material;
}

// The tint's own alpha is dropped for a fixed 0.16, so callers can pass an opaque colour and still
// get a faint halo.
std::shared_ptr<engine::Material> HaloMaterial(Vec4 tint) {
    auto material = engine::Material::Create("Transparent");
    material->SetColor(Vec4(Vec3(tint), 0.16f));
    material->SetFloat("_Emission", 1.0f);
    return material;
}

/// A smooth ball of diameter 1 for the halo.
const engine::MeshData& HaloMesh() {
    // The lambda runs on the first call only; later calls return the same geometry, which is why
    // the ball has unit size and is scaled per pickup.
    static const engine::MeshData mesh = [] {
        kit::MeshBuilder builder;
        std::vector<engine::Vec2> profile;
        // Eleven points trace a half circle of radius 0.5, as distance from the axis and height: i
        // = 0 gives (0, 0), i = 5 gives (0.5, 0.5) and i = 10 gives (0, 1), give or take rounding.
        for (int i = 0; i <= 10; ++i) {
            const float a = 3.14159265f * static_cast<float>(i) / 10.0f;
            profile.emplace_back(0.5f * std::sin(a), 0.5f - 0.5f * std::cos(a));
        }
        // The profile's heights run from 0 to 1, so starting it at y = -0.5 puts the ball's centre
        // on the origin; otherwise scaling would also shift the halo.
        kit::Lathe(builder, Vec3(0, -0.5f, 0), profile, 18, Vec4(1), 90);
        return builder.Take();
    }();
    return mesh;
}

// How one pickup differs from another in looks. Model is borrowed and must be set, since Dress
// reads through it without a check; the cached models below live long enough. Callers fill the
// fields by position, so reordering them would change every call.
struct Look {
    const PickupModel* Model = nullptr;
    Vec4 Halo{1};
    float Scale = 1;
    float HaloRadius = 0.45f;
};

/// What every pickup is made of: the trigger on its root, and a hovering object 0.7 m up that
/// carries the halo and the spinning model. Returns the spinning object.
engine::SceneObject& Dress(engine::SceneObject& root, const Look& look) {
    root.SetLayer(engine::Layers::NameToLayer("Interaction"));
    // The trigger grows with the pickup but its centre stays at the hover height. At scale 1.5 the
    // radius is 0.9 m, so the sphere reaches from 0.2 m below the root to 1.6 m above it.
    auto& trigger = root.Add<engine::SphereCollider>(0.6f * look.Scale);
    trigger.SetCenter(Vec3(0, 0.7f, 0));
    trigger.SetTrigger(true);

    // Halo and model hang side by side under this object, so they move together when it moves,
    // while the model can turn or be scaled without the halo.
    auto& hover = root.AddChild("Hover");
    hover.SetLocalPosition(Vec3(0, 0.7f, 0));
    hover.Add<PickupHover>();
    auto& halo = hover.AddChild("Halo");
    // The ball is 1 m across, so the scale is the wanted diameter: radius 0.45 at scale 1 gives
    // 0.9 m, and radius 0.5 at scale 1.5 gives 1.5 m.
    halo.SetLocalScale(Vec3(2 * look.HaloRadius * look.Scale));
    auto& haloRenderer = halo.Add<engine::MeshRenderer>(engine::Mesh::Create(HaloMesh()), HaloMaterial(look.Halo));
    haloRenderer.CastShadows = false;

    auto& spin = hover.AddChild("RotateCenter");
    spin.SetLocalScale(Vec3(look.Scale));
    // Either mesh of a model may be empty, and then it gets no renderer.
    if (!look.Model->Body.Empty())
        spin.Add<engine::MeshRenderer>(engine::Mesh::Create(look.Model->Body), BodyMaterial());
    if (!look.Model->Glow.Empty()) {
        // The glowing parts need another material, so they get a renderer on a child object, which
        // still turns and scales with the body.
        auto& glow = spin.AddChild("Glow");
        glow.Add<engine::MeshRenderer>(engine::Mesh::Create(look.Model->Glow), GlowMaterial()).CastShadows = false;
    }
    return spin;
}

// Adds the gameplay component to the root, beside the trigger. Kind can be any component with a
// RotateCenter reference; it is returned so that the caller can set the amount or type that only
// this kind has.
template <class Kind>
Kind& Rule(engine::SceneObject& root, engine::SceneObject& spin) {
    auto& kind = root.Add<Kind>();
    kind.RotateCenter = engine::Ref<engine::SceneObject>(spin);
    return kind;
}

const PickupModel& Money() {
    static const PickupModel model = MoneyModel();
    return model;
}
const PickupModel& Energy() {
    static const PickupModel model = EnergyModel();
    return model;
}
// Builds a model on the first request for its type. Inserting into a std::map leaves its other
// elements where they are, so references returned earlier, and the pointer in a Look, stay good as
// the cache grows.
const PickupModel& Ammo(AmmoTypes type) {
    static std::map<AmmoTypes, PickupModel> models;
    auto found = models.find(type);
    if (found == models.end()) found = models.emplace(type, AmmoModel(type)).first;
    return found->second;
}
const PickupModel& Health(HealthPackType size) {
    static std::map<HealthPackType, PickupModel> models;
    auto found = models.find(size);
    if (found == models.end()) found = models.emplace(size, HealthModel(size)).first;
    return found->second;
}
const PickupModel& Collectible(CollectionTypes type) {
    static std::map<CollectionTypes, PickupModel> models;
    auto found = models.find(type);
    if (found == models.end()) found = models.emplace(type, CollectibleModel(type)).first;
    return found->second;
}

// Written out by hand, unlike the collections, which come from the enum: a type not listed here
// can still be asked for by name of its type, but is absent from DropTemplates.
constexpr std::array AmmoKinds{AmmoTypes::mm9,     AmmoTypes::Magnum357, AmmoTypes::NATO556mm,    AmmoTypes::mm762,
                               AmmoTypes::cal12,   AmmoTypes::Rocket,    AmmoTypes::HomingRocket, AmmoTypes::Grenade,
                               AmmoTypes::Battery, AmmoTypes::HVBattery};
}  // namespace

const engine::Template& MoneyPickupTemplate() {
    static const engine::Template money{"MoneyPickup", [](engine::SceneObject& root) {
                                            auto& spin = Dress(root, {&Money(), kit::Rgb(0xFFD25A)});
                                            Rule<rules::MoneyPickup>(root, spin);
                                        }};
    return money;
}

const engine::Template& CustomMoneyPickupTemplate() {
    static const engine::Template money{"CustomMoneyPickup", [](engine::SceneObject& root) {
                                            // Uses the plain money's model, told apart by a deeper
                                            // orange halo and by size: the scale of 1.25 widens
                                            // the trigger to 0.75 m in radius.
                                            auto& spin = Dress(root, {&Money(), kit::Rgb(0xFFB347), 1.25f});
                                            Rule<rules::CustomMoneyPickup>(root, spin).MoneyAmount =
                                                LoadPickupsTuning().CustomMoney;
                                        }};
    return money;
}

const engine::Template& BulletsPickupTemplate(AmmoTypes type) {
    static std::map<AmmoTypes, std::unique_ptr<engine::Template>> templates;
    // Indexing adds a null pointer for a type not seen before, and that null is the sign that the
    // template still has to be made. The map owns the templates, so callers must not delete them.
    auto& made = templates[type];
    if (!made)
        made = std::make_unique<engine::Template>("Bullets_" + std::string(game::weapons::ammo::AmmoTypeName(type)),
                                                  [type](engine::SceneObject& root) {
                                                      // The type is captured by value because the template
                                                      // keeps this function long after the call that made
                                                      // it has returned. The model is looked up only when
                                                      // the function runs.
                                                      auto& spin = Dress(root, {&Ammo(type), kit::Rgb(0xFFE9A8)});
                                                      Rule<rules::BulletsPickup>(root, spin).BulletType = type;
                                                  });
    return *made;
}

const engine::Template& HealthPickupTemplate(HealthPackType size) {
    static std::map<HealthPackType, std::unique_ptr<engine::Template>> templates;
    auto& made = templates[size];
    if (!made)
        made = std::make_unique<engine::Template>("HealthPack_" + std::string(engine::EnumName(size)),
                                                  [size](engine::SceneObject& root) {
                                                      // The size chooses the model here and is stored in
                                                      // the component below, so the two cannot disagree.
                                                      auto& spin = Dress(root, {&Health(size), kit::Rgb(0xFF6B6B)});
                                                      Rule<rules::HealthPickup>(root, spin).HealthPackType = size;
                                                  });
    return *made;
}

const engine::Template& EnergyPickupTemplate() {
    static const engine::Template energy{"EnergyPickup", [](engine::SceneObject& root) {
                                             auto& spin = Dress(root, {&Energy(), kit::Rgb(0x5FE6FF)});
                                             Rule<rules::EnergyPickup>(root, spin).enegryCountInPickUp =
                                                 LoadPickupsTuning().Energy;
                                         }};
    return energy;
}

const engine::Template& CollectionPickupTemplate(CollectionTypes type) {
    static std::map<CollectionTypes, std::unique_ptr<engine::Template>> templates;
    auto& made = templates[type];
    if (!made)
        made = std::make_unique<engine::Template>(
            "Collection_" + std::string(engine::EnumName(type)), [type](engine::SceneObject& root) {
                // Larger than a drop, with a wider halo, so a hidden one catches the eye from a roof away.
                auto& spin = Dress(root, {&Collectible(type), kit::Rgb(0xFFE28A), 1.5f, 0.5f});
                // The collection is fixed per template, so one template never yields two kinds of
                // collectible.
                Rule<rules::CollectionPickup>(root, spin).CollectionType = type;
            });
    return *made;
}

// The list is put together anew on each call, but its pointers lead to templates held in statics
// and stay valid. The order is two money templates, ten ammunition, three health sizes, energy at
// index 15, and the collections from 16 on.
std::vector<const engine::Template*> DropTemplates() {
    std::vector<const engine::Template*> all{&MoneyPickupTemplate(), &CustomMoneyPickupTemplate()};
    for (const AmmoTypes type : AmmoKinds) all.push_back(&BulletsPickupTemplate(type));
    for (const HealthPackType size : {HealthPackType::Small, HealthPackType::Medium, HealthPackType::Large})
        all.push_back(&HealthPickupTemplate(size));
    all.push_back(&EnergyPickupTemplate());
    for (const CollectionTypes type : engine::EnumValues<CollectionTypes>())
        all.push_back(&CollectionPickupTemplate(type));
    return all;
}

}  // namespace content::pickups
