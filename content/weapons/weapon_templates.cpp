/*
 * Turns entries of the weapon table into object trees, and weapon meshes into small icon pictures.
 * WeaponTemplate looks the entry up and wraps BuildWeapon in a template kept per model.
 * BuildWeapon lays out the hold, the model and the points, lets AddMelee or AddRanged put the
 * weapon component on the root, and only then fills in the figures both kinds share. WeaponIcon
 * draws the side view on the CPU, triangle by triangle, and keeps the result for later weapons of
 * that model.
 */
#include "content/weapons/weapon_templates.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

#include "content/weapons/gun_alignment.h"
#include "content/weapons/projectiles/ranged_kinds.h"
#include "content/weapons/weapon_models.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/draw/sprite.h"
#include "game/character/setup/shooting_ik.h"
#include "game/weapons/core/weapon_table.h"
#include "game/weapons/melee/melee_damage_trigger.h"
#include "game/weapons/melee/melee_weapon.h"
#include "game/weapons/ranged/ranged_weapon.h"

namespace content::weapons {
namespace {

using engine::Vec3;
using game::weapons::MeleeWeapon;
using game::weapons::RangedWeapon;
using game::weapons::WeaponEntry;
using game::weapons::WeaponNameList;

/// Reach of a melee move's trigger around the weapon's striking end, metres.
constexpr float FistReach = 0.55f;
constexpr float WeaponReach = 0.5f;

const std::shared_ptr<engine::Material>& WeaponMaterial() {
    static const auto material = engine::Material::Create("Diffuse");
    return material;
}

// `at` is in the weapons' frame: the hold carries the turn into the hand's frame and its children
// inherit it.
engine::SceneObject& Point(engine::SceneObject& hold, std::string name, Vec3 at) {
    auto& point = hold.AddChild(std::move(name));
    point.SetLocalPosition(at);
    return point;
}

// The striking end of a melee model: its furthest point along the blade.
float StrikeLength(const engine::MeshData& mesh) {
    float far = 0;
    for (const Vec3& p : mesh.Positions) far = std::max(far, p.z);
    return far;
}

void AddMelee(engine::SceneObject& root, engine::SceneObject& hold, const WeaponEntry& entry, float length) {
    auto& weapon = root.Add<MeleeWeapon>();
    // The same family field is read as a melee type here and as a ranged type in AddRanged.
    weapon.MeleeType = static_cast<MeleeWeapon::MeleeWeaponType>(entry.Family);
    // One volume serves every move: it follows the striking hand and the weapon's end.
    const bool bare = entry.Model == WeaponNameList::Fists;
    // The centre sits at 70% of the length and the radius grows by the other 30%, so the sphere
    // ends WeaponReach past the tip whatever the length. A 1 m blade gives centre 0.7 and radius
    // 0.8, covering -0.1 to 1.5 along z. Bare hands ignore the length.
    auto& volume = Point(hold, "DamageTrigger", Vec3(0, 0, bare ? 0 : length * 0.7f));
    volume.SetLayer(engine::Layers::NameToLayer("CollisionSensor"));
    auto& sphere = volume.Add<engine::SphereCollider>(bare ? FistReach : WeaponReach + length * 0.3f);
    sphere.SetTrigger(true);
    auto& trigger = volume.Add<game::weapons::MeleeDamageTrigger>();
    for (const auto& move : entry.Moves)
        weapon.MeleeAnimations.push_back(
            {move.Move, engine::Ref<game::weapons::MeleeDamageTrigger>(trigger), move.Length});
}

void AddRanged(engine::SceneObject& root, engine::SceneObject& hold, const WeaponEntry& entry) {
    auto& muzzle = Point(hold, RangedWeapon::MuzzleName, entry.Muzzle);
    hold.Add<GunAlignment>();
    if (entry.SecondMuzzle) Point(hold, "SecondMuzzle", *entry.SecondMuzzle);
    // The class of the entry's kind, with the figures only that kind has.
    auto& weapon = projectiles::AddRangedKind(root, hold, entry);
    weapon.RangedWeaponType = static_cast<game::character::animation::RangedWeaponType>(entry.Family);
    weapon.Muzzle = engine::Ref<engine::SceneObject>(muzzle);
    weapon.BigGun = entry.BigGun;
    weapon.ShotSfx = entry.Shot;
    weapon.Tracer = entry.Tracer;
    weapon.ShotgunBulletsCount = entry.Pellets;
    weapon.RechargeDelay = entry.RechargeDelay;
    weapon.ScatterAngle = entry.Scatter;
    weapon.FireKickPower = entry.FireKick;
    weapon.ShootAlarmRange = entry.AlarmRange;
    weapon.IgnoreMuzzleDirection = entry.IgnoreMuzzleDirection;
    weapon.AmmoCartridgeCapacity = entry.Magazine;
    weapon.AmmoOutOfCartridgeCount = entry.Reserve;
    weapon.EnergyCost = entry.EnergyCost;
}

}  // namespace

engine::Quat HoldRotation() {
    // The hand's bone runs along its +y to the fingers; the fist closes about its x axis. The
    // barrel leaves the fist along the bone's z, the weapon's top towards the thumb.
    return engine::Euler({90, 0, 0});
}

void BuildWeapon(engine::SceneObject& root, const WeaponEntry& entry) {
    auto& hold = root.AddChild("Hold");
    hold.SetLocalRotation(HoldRotation());
    const engine::MeshData mesh = WeaponModelMesh(entry.Model);
    const float length = StrikeLength(mesh);
    auto& model = hold.AddChild("Model");
    // With an empty mesh the Model object still exists, only without a renderer, because
    // WeaponObjects refers to it below.
    if (!mesh.Empty()) model.Add<engine::MeshRenderer>(engine::Mesh::Create(mesh), WeaponMaterial());
    // The left hand's grip: while the gun is out it carries the body's left-hand target along.
    if (entry.Support) Point(hold, "IKPointOnGun", *entry.Support).Add<game::character::setup::IKPointOnGun>();
    if (entry.IsRanged())
        AddRanged(root, hold, entry);
    else
        AddMelee(root, hold, entry, length);
    // Has to follow the branch above, which adds the component; the lookup by base class finds
    // whichever kind was added.
    auto& weapon = *root.Get<game::weapons::Weapon>();
    weapon.Type = entry.Class;
    weapon.AmmoType = entry.Ammo;
    weapon.WeaponNameInList = entry.Model;
    weapon.Name = entry.Name;
    weapon.AttackDistance = entry.AttackDistance;
    weapon.Damage = entry.Damage;
    weapon.WeaponDamageType = entry.DamageType;
    weapon.DefenceIgnorence = entry.DefenceIgnorence;
    weapon.AttackDelay = entry.AttackDelay;
    weapon.image = WeaponIcon(entry.Model);
    weapon.WeaponObjects = {engine::Ref<engine::SceneObject>(model)};
}

const engine::Template& WeaponTemplate(WeaponNameList model) {
    static std::map<WeaponNameList, std::unique_ptr<engine::Template>> made;
    // If the lookup below throws, an empty slot stays behind and the next call searches again. Map
    // nodes do not move, so returned references survive later insertions.
    auto& slot = made[model];
    if (!slot) {
        const WeaponEntry* entry = game::weapons::WeaponTable::Game().Find(model);
        if (!entry)
            throw std::runtime_error("The weapon table has no entry for model " +
                                     std::to_string(static_cast<int>(model)));
        // The lambda keeps a pointer, not a copy, so the table's entry must stay at its address
        // for as long as the template is used.
        slot = std::make_unique<engine::Template>("Weapon." + entry->ModelName, [entry](engine::SceneObject& root) {
            root.SetName(entry->ModelName);
            BuildWeapon(root, *entry);
        });
    }
    return *slot;
}

std::shared_ptr<const engine::Sprite> WeaponIcon(WeaponNameList model) {
    static std::map<WeaponNameList, std::shared_ptr<const engine::Sprite>> icons;
    auto& icon = icons[model];
    if (icon) return icon;
    // The side view: z to the right, y up, fitted into 128 × 64 pixels with a margin.
    constexpr int W = 128, H = 64, Margin = 4;
    const engine::MeshData mesh = WeaponIconMesh(model);
    engine::Vec2 lo(1e9f), hi(-1e9f);
    for (const Vec3& p : mesh.Positions) {
        lo = glm::min(lo, engine::Vec2(p.z, p.y));
        hi = glm::max(hi, engine::Vec2(p.z, p.y));
    }
    // The floor avoids a division by zero for a model flat in one direction, and replaces the
    // negative size left by the inverted start bounds when there are no vertices.
    const engine::Vec2 size = glm::max(hi - lo, engine::Vec2(1e-3f));
    // The tighter direction decides, so proportions hold. A model 0.6 long and 0.3 high allows 120
    // / 0.6 = 200 or 56 / 0.3 ≈ 186.7 pixels per metre; the smaller gives 112 × 56 pixels and an
    // offset of (8, 4).
    const float scale = std::min((W - 2 * Margin) / size.x, (H - 2 * Margin) / size.y);
    const engine::Vec2 offset = (engine::Vec2(W, H) - size * scale) / 2.0f;
    auto toPixel = [&](const Vec3& p) { return (engine::Vec2(p.z, p.y) - lo) * scale + offset; };
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(W * H * 4), 0);
    for (std::size_t t = 0; t + 2 < mesh.Indices.size(); t += 3) {
        const std::array<std::uint32_t, 3> i = {mesh.Indices[t], mesh.Indices[t + 1], mesh.Indices[t + 2]};
        const engine::Vec2 a = toPixel(mesh.Positions[i[0]]), b = toPixel(mesh.Positions[i[1]]),
                           c = toPixel(mesh.Positions[i[2]]);
        // Twice the signed area. The sign is kept because dividing the weights by it makes them
        // positive inside the triangle for either winding.
        const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        if (std::abs(area) < 1e-6f) continue;
        // Lit from above: the face's colour, lighter where its normal looks up.
        engine::Vec4 color = mesh.Colors.empty() ? engine::Vec4(0.8f) : mesh.Colors[i[0]];
        // Ranges from 0.75 for faces looking sideways or down to 1 for those looking straight up,
        // judged by the triangle's first vertex.
        const float light = mesh.Normals.empty() ? 1.0f : 0.75f + 0.25f * std::max(0.0f, mesh.Normals[i[0]].y);
        // The scanned box is clamped to the picture, which keeps the pixel writes inside the
        // buffer.
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
        const int x1 = std::min(W - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
        const int y1 = std::min(H - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const engine::Vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                // Barycentric weights of a and b at the pixel's centre. The weight of c is 1 - w0
                // - w1, so the test below demands that none of the three is negative.
                const float w0 = ((b.x - p.x) * (c.y - p.y) - (b.y - p.y) * (c.x - p.x)) / area;
                const float w1 = ((c.x - p.x) * (a.y - p.y) - (c.y - p.y) * (a.x - p.x)) / area;
                if (w0 < 0 || w1 < 0 || w0 + w1 > 1) continue;
                // Rows run from the top of the picture.
                const std::size_t at = (static_cast<std::size_t>(H - 1 - y) * W + static_cast<std::size_t>(x)) * 4;
                // The square root lifts dark colours and the added 40 keeps black parts visible.
                // At full light a channel of 0.25 gives 0.5 × 255 + 40 = 167.5, stored as 167;
                // white is clamped to 255.
                for (int k = 0; k < 3; ++k)
                    rgba[at + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(
                        std::clamp(std::sqrt(color[k]) * light * 255.0f + 40.0f, 0.0f, 255.0f));
                rgba[at + 3] = 255;
            }
    }
    icon = engine::Sprite::FromPixels("weapon " + std::to_string(static_cast<int>(model)), W, H, std::move(rgba));
    return icon;
}

}  // namespace content::weapons
