/*
 * Adds the set-up components to the hero's body and binds them to objects found in its hierarchy.
 * AddBodySetUp runs the steps: outfit anchors, slot renderers and bones first, then the set-up
 * data, the tunnelling guard, the left hand's goals and the scarf's cloth. The lookups are done
 * once, during the call, so the skeleton, the anchors and the meshes must already be under the
 * root. What is not found leaves an empty reference or, for the scarf, no components.
 */
#include "content/hero/body_setup.h"

#include <string>

#include "content/people/skeleton.h"
#include "engine/physics/layers.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/character/motor/animation_controller.h"
#include "game/character/player/player.h"
#include "game/character/setup/cloth_components.h"
#include "game/character/setup/dont_go_through_things.h"
#include "game/character/setup/player_setuper.h"
#include "game/character/setup/shooting_ik.h"
#include "game/character/setup/stuff_helper.h"

namespace content::hero {
namespace {

namespace setup = game::character::setup;
using engine::SceneObject;
using engine::Vec3;

// Depth first: a child's whole subtree is searched before its next sibling, and the first match
// wins, so anchor names should be unique under the root. The starting object itself is not
// compared.
SceneObject* FindDescendant(SceneObject& from, std::string_view name) {
    for (auto* child : from.Children()) {
        if (child->Name() == name) return child;
        if (auto* found = FindDescendant(*child, name)) return found;
    }
    return nullptr;
}

// Searches by name at any depth, so an anchor can hang from whichever bone suits it. An absent one
// gives an empty reference, not an error.
engine::Ref<SceneObject> Anchor(SceneObject& root, std::string_view name) {
    auto* found = FindDescendant(root, name);
    return found ? engine::Ref<SceneObject>(*found) : engine::Ref<SceneObject>();
}

// Uses the bone's full path from the root, unlike Anchor, so an object elsewhere with the same
// name is not taken for it.
engine::Ref<SceneObject> BoneAt(SceneObject& root, people::Bone bone) {
    auto* found = root.Find(people::Info(bone).Path);
    return found ? engine::Ref<SceneObject>(*found) : engine::Ref<SceneObject>();
}

// Empty both when the slot has no object under Model and when that object has no skinned renderer.
setup::SlotRenderer::RendererRef Renderer(SceneObject& root, const char* slot) {
    auto* object = root.Find(std::string("Model/") + slot);
    auto* renderer = object ? object->Get<engine::SkinnedMeshRenderer>() : nullptr;
    return renderer ? setup::SlotRenderer::RendererRef(*renderer) : setup::SlotRenderer::RendererRef();
}

void AddStuffHelper(SceneObject& root) {
    auto& stuff = root.Add<setup::StuffHelper>();
    stuff.HatPlaceholder = Anchor(root, "HatPlaceholder");
    stuff.GlassPlaceholder = Anchor(root, "GlassPlaceholder");
    stuff.MaskPlaceholder = Anchor(root, "MaskPlaceholder");
    stuff.LeftBraceletPlaceholder = Anchor(root, "LeftBraceletPlaceholder");
    stuff.RightBraceletPlaceholder = Anchor(root, "RightBraceletPlaceholder");
    stuff.LeftHucklePlaceholder = Anchor(root, "LeftHucklePlaceholder");
    stuff.RightHucklePlaceholder = Anchor(root, "RightHucklePlaceholder");
    stuff.LeftPalmPlaceholder = Anchor(root, "LeftPalmPlaceholder");
    stuff.RightPalmPlaceholder = Anchor(root, "RightPalmPlaceholder");
    stuff.LeftToePlaceholder = Anchor(root, "LeftToePlaceholder");
    stuff.RightToePlaceholder = Anchor(root, "RightToePlaceholder");
    stuff.ChestPlaceholder = Anchor(root, "ChestPlaceholder");
    stuff.BackPlaceholder = Anchor(root, "BackPlaceholder");
    stuff.TiePlaceholder = Anchor(root, "TiePlaceholder");
    auto& slots = stuff.SlotRenderers;
    // Each name must match a child of Model exactly, down to the spelling "Foots".
    slots.HeadRenderer = Renderer(root, "Head");
    slots.FaceRenderer = Renderer(root, "Face");
    slots.BodyRenderer = Renderer(root, "Body");
    slots.ArmsRenderer = Renderer(root, "Arms");
    slots.ForearmsRenderer = Renderer(root, "Forearms");
    slots.HandsRenderer = Renderer(root, "Hands");
    slots.ThighsRenderer = Renderer(root, "Thighs");
    slots.ShinsRenderer = Renderer(root, "Shins");
    slots.FootsRenderer = Renderer(root, "Foots");
    slots.ExternalBodyRenderer = Renderer(root, "ExternalBody");
    slots.ExternalFootsRenderer = Renderer(root, "ExternalFoots");
    using people::Bone;
    stuff.LeftUpperArm = BoneAt(root, Bone::UpperArmL);
    stuff.LeftForeArm = BoneAt(root, Bone::ForearmL);
    stuff.LeftHand = BoneAt(root, Bone::HandL);
    stuff.RightUpperArm = BoneAt(root, Bone::UpperArmR);
    stuff.RightForeArm = BoneAt(root, Bone::ForearmR);
    stuff.RightHand = BoneAt(root, Bone::HandR);
    stuff.Head = BoneAt(root, Bone::Head);
    stuff.Chest = BoneAt(root, Bone::Chest);
    stuff.Spine = BoneAt(root, Bone::Spine);
}

/// The left hand's grip target and elbow hint ride with the body; a two-handed gun moves them.
void AddShootingIk(SceneObject& root) {
    // Children of the root, not of the arm, so the arm's animation does not carry them along. The
    // offsets are in the root's space: the hand's goal is 1.3 up and 0.45 ahead, the elbow's hint
    // lower and further out to the left.
    auto& target = root.AddChild("LeftHandTarget");
    target.SetLocalPosition(Vec3(-0.1f, 1.3f, 0.45f));
    auto& hint = root.AddChild("LeftElbowHint");
    hint.SetLocalPosition(Vec3(-0.45f, 1.1f, 0.1f));
    auto& ik = root.Add<setup::ShootinIKHandler>();
    ik.leftIKHandTarget = engine::Ref<SceneObject>(target);
    ik.leftIKHandHint = engine::Ref<SceneObject>(hint);
}

void AddScarfCloth(SceneObject& root) {
    // The scarf is optional; without an object at this exact path no cloth parts are added.
    auto* scarf = root.Find("metarig/hips/spine/chest/neck/Scarf");
    if (!scarf) return;
    scarf->Add<setup::TieInit>();
    scarf->Add<setup::CloakResetter>().Frames = 2;
}

}  // namespace

void AddBodySetUp(SceneObject& root) {
    AddStuffHelper(root);
    auto& helper = root.Add<setup::PlayerSetuperHelper>();
    helper.Rope = true;
    helper.CollisionConfigName = "Default";
    // Thin roofs and walls, and the big props that stand in the street.
    root.Add<setup::DontGoThroughThings>().layerMask = engine::Layers::Scenery() | engine::Layers::Mask({"BigDynamic"});
    AddShootingIk(root);
    AddScarfCloth(root);
}

}  // namespace content::hero
