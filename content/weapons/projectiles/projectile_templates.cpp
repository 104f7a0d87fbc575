/*
 * Describes three projectiles as templates, each with a builder function that fills an empty root
 * object. The builders follow one sequence: mesh, rigid body, collider, trail, then the projectile
 * component with its damage figures and explosion. The trail has to come before Arm, which looks
 * it up by name. Each template is a function-local static, so every call returns the same object
 * and its address can be kept.
 */
#include "content/weapons/projectiles/projectile_templates.h"

#include <memory>
#include <vector>

#include "content/effects/combat_effects.h"
#include "content/kit/colour.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/shapes.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "game/weapons/projectiles/ballistic_projectile.h"
#include "game/weapons/projectiles/effect_area_projectile.h"
#include "game/weapons/projectiles/homing_projectile.h"

namespace content::weapons::projectiles {

namespace {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
using kit::Rgb;

// One material for all the projectiles; their colours are baked into the meshes instead.
std::shared_ptr<engine::Material> Plain() {
    static auto material = engine::Material::Create("Diffuse");
    return material;
}

// A body of revolution along +z (the flight direction), with four tail fins.
std::shared_ptr<engine::Mesh> RocketMesh(float length, float radius, Vec4 body, Vec4 nose, Vec4 fins) {
    kit::MeshBuilder builder;
    {
        auto along = builder.At(kit::RotateX(90));
        // Half the length behind the origin centres the mesh: the 0.9 rocket runs from -0.45 to
        // 0.45 along z.
        const float tail = -length * 0.5f;
        // The profile pairs are radius and distance from the tail. The second lathe starts at 70%
        // of the length and 4% wider, so the nose colour lies over the body there, and both end at
        // the same tip.
        kit::Lathe(builder, Vec3(0, tail, 0),
                   {Vec2(radius * 0.55f, 0), Vec2(radius, length * 0.08f), Vec2(radius, length * 0.7f),
                    Vec2(radius * 0.6f, length * 0.9f), Vec2(0.001f, length)},
                   10, body, 40);
        // The warhead's band in the nose colour.
        kit::Lathe(builder, Vec3(0, tail + length * 0.7f, 0),
                   {Vec2(radius * 1.04f, 0), Vec2(radius * 0.62f, length * 0.2f), Vec2(0.001f, length * 0.3f)}, 10,
                   nose, 40);
    }
    // Quarter turns offset by 45 degrees put the fins at 45, 135, 225 and 315 degrees about the
    // flight axis.
    for (int i = 0; i < 4; ++i) {
        auto turn = builder.At(kit::RotateZ(45.0f + 90.0f * i));
        kit::Box(builder, Vec3(radius * 1.6f, 0, -length * 0.4f), Vec3(radius * 1.6f, 0.012f, length * 0.18f), fins);
    }
    return engine::Mesh::Create(builder.Take());
}

// The smoke streak behind a flying projectile (shown by the projectile while it flies).
void AddTrail(engine::SceneObject& root, float width, Vec4 colour) {
    auto& trail = root.AddChild("Trail");
    // This is the tail of the 0.9 rocket. The 0.3 shell ends at -0.15, so its streak starts 0.3
    // further back.
    trail.SetLocalPosition(Vec3(0, 0, -0.45f));
    auto& renderer = trail.Add<engine::TrailRenderer>();
    renderer.Time = 0.6f;
    renderer.StartWidth = width;
    renderer.EndWidth = width * 3;
    renderer.StartColor = colour;
    // The same colour at zero alpha, so the streak fades out while it widens to three times its
    // start.
    renderer.EndColor = Vec4(Vec3(colour), 0);
    trail.SetActive(false);
}

engine::Rigidbody& Body(engine::SceneObject& root, float mass, bool gravity) {
    root.SetLayer(engine::Layers::NameToLayer("SmallDynamic"));
    auto& body = root.Add<engine::Rigidbody>();
    body.SetMass(mass);
    body.SetUseGravity(gravity);
    body.AngularDrag = 2;
    body.Continuous = true;
    return body;
}

template <class Kind>
Kind& Arm(engine::SceneObject& root, float hitDamage, float blastDamage, float range, float force) {
    auto& projectile = root.Add<Kind>();
    projectile.ProjectileDamage = hitDamage;
    projectile.ExplosionDamage = blastDamage;
    projectile.ExplosionRange = range;
    projectile.ExplosionForce = force;
    // AddTrail must have run on this root already: the child it names "Trail" is dereferenced
    // here.
    projectile.Trail = engine::Ref<engine::SceneObject>(*root.FindChild("Trail"));
    return projectile;
}

}  // namespace

const engine::Template& RocketTemplate() {
    static const engine::Template rocket{
        "Rocket", [](engine::SceneObject& root) {
            root.Add<engine::MeshRenderer>(RocketMesh(0.9f, 0.06f, Rgb(0x4F8A5E), Rgb(0xC2473A), Rgb(0x35504F)),
                                           Plain());
            Body(root, 2, true);
            // As long as the mesh and 0.01 wider than its 0.06 body; the fins reach further out
            // and do not collide.
            root.Add<engine::CapsuleCollider>(0.07f, 0.9f, 2);
            AddTrail(root, 0.12f, Vec4(0.9f, 0.88f, 0.84f, 0.8f));
            // The figures follow Arm's parameters: 50 for the hit, 100 for the blast, a range of 6
            // and a force of 1500.
            auto& projectile = Arm<game::weapons::projectiles::BallisticProjectile>(root, 50, 100, 6, 1500);
            projectile.ExplosionPrefab = &content::effects::RagdollExplosionTemplate();
        }};
    return rocket;
}

const engine::Template& FireShellTemplate() {
    static const engine::Template shell{
        "FireShell", [](engine::SceneObject& root) {
            root.Add<engine::MeshRenderer>(RocketMesh(0.3f, 0.045f, Rgb(0x35546F), Rgb(0xE8AC3A), Rgb(0x35504F)),
                                           Plain());
            Body(root, 1, true);
            root.Add<engine::SphereCollider>(0.08f);
            AddTrail(root, 0.06f, Vec4(1.0f, 0.75f, 0.45f, 0.7f));
            auto& projectile = Arm<game::weapons::projectiles::EffectAreaProjectile>(root, 20, 60, 4, 800);
            projectile.ExplosionPrefab = &content::effects::ExplosionTemplate();
            // Set beside the explosion, not in place of it: this is what leaves the burning patch.
            projectile.AreaEffectPrefab = &content::effects::FireAreaTemplate();
        }};
    return shell;
}

const engine::Template& HomingRocketTemplate() {
    static const engine::Template homing{
        "HomingRocket", [](engine::SceneObject& root) {
            root.Add<engine::MeshRenderer>(RocketMesh(0.8f, 0.055f, Rgb(0xF4F2EC), Rgb(0xD9581F), Rgb(0x24457E)),
                                           Plain());
            // No gravity, unlike the other two: this one is steered at a set speed and does not
            // fall along an arc.
            Body(root, 2, false);
            // Off until the rise ends, so the rocket cannot hit its launcher.
            root.Add<engine::SphereCollider>(0.15f).SetEnabled(false);
            AddTrail(root, 0.1f, Vec4(0.95f, 0.93f, 0.9f, 0.8f));
            auto& projectile = Arm<game::weapons::projectiles::HomingProjectile>(root, 60, 90, 5, 1200);
            // Two up and three along z: the point the rise heads for before the chase begins.
            projectile.FirstPoint = Vec3(0, 2, 3);
            projectile.Speed = 22;
            projectile.ExplosionPrefab = &content::effects::RagdollExplosionTemplate();
        }};
    return homing;
}

}  // namespace content::weapons::projectiles
