#include "content/weapons/combat.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "content/hero/hero_combos.h"
#include "content/weapons/hero_weapons.h"
#include "content/weapons/training_dummy.h"
#include "engine/render/light.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/toggle.h"
#include "game/camera/modes/auto_aim.h"
#include "game/character/animation/animation_ports.h"
#include "game/character/combos/combo_ports.h"
#include "game/character/combos/special_weapon_combo_controller.h"
#include "game/character/damage/hit_entity.h"
#include "game/character/owner/owner_ports.h"
#include "game/character/player/player.h"
#include "game/character/player/player_ports.h"
#include "game/city/entities/entity_manager.h"
#include "game/city/people/base_npc.h"
#include "game/city/people/body_part_damage_reciever.h"
#include "game/city/people/humanoid_status_npc.h"
#include "game/vehicles/damage/vehicle_status.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/weapons/aim/target_manager.h"
#include "game/weapons/core/weapon.h"
#include "game/weapons/core/weapon_combo_link.h"
#include "game/weapons/core/weapon_controller.h"
#include "game/weapons/core/weapon_manager.h"
#include "game/weapons/core/weapons_ports.h"
#include "game/weapons/explosions/explosion_ports.h"
#include "game/weapons/ranged/ranged_weapon.h"

namespace content::weapons {
namespace {

using engine::Vec3;
using game::character::damage::HitEntity;
using game::weapons::TargetManager;
using game::weapons::WeaponController;

// The interface's component on the node of that name (the scene being built is not among the
// loaded scenes' roots yet, so the look-up goes by component).
template <class T>
engine::Ref<T> Named(engine::World& world, std::string_view name) {
    for (T* component : world.FindComponents<T>(true))
        if (component->Owner().Name() == name) return engine::Ref<T>(*component);
    return {};
}

// Every weapon in the holder gets its own combo (once), its auras on the body.
void GiveWeaponCombos(WeaponController& holder) {
    std::vector<game::weapons::Weapon*> weapons;
    holder.Owner().GetAllInChildren(weapons, true);
    for (auto* weapon : weapons) {
        if (weapon->Get<game::character::combos::SpecialWeaponComboController>()) continue;
        weapon->Owner().Add<game::weapons::WeaponComboLink>();
        content::hero::AddWeaponCombo(weapon->Owner(), holder.Owner());
    }
}

// A body's holder on the HUD, set up, with the starting weapons the first time.
void WireHolder(WeaponController& holder) {
    engine::World& world = holder.TheWorld();
    if (!holder.AmmoText) holder.AmmoText = Named<engine::Text>(world, "AmmoText");
    if (!holder.WeaponImage) holder.WeaponImage = Named<engine::Image>(world, "WeaponImage");
    const bool first = holder.OwnerEntity() == nullptr;
    holder.Initialization();
    if (first) EquipStartingWeapons(holder);
    GiveWeaponCombos(holder);
}

// The person a body part's collider stands for, or none when the entity is no body part.
HitEntity* BodyOfPart(HitEntity& hit) {
    auto* part = dynamic_cast<game::city::people::BodyPartDamageReciever*>(&hit);
    return part ? part->RerouteEntity.Get() : nullptr;
}

// The weapons' calls upward, for the life of the scene.
class CombatPorts final : public engine::Component {
public:
    void Install(engine::Ref<HitEntity> player) {
        auto& ports = game::weapons::Ports();
        ports.Player = [player] { return player.Get(); };
        ports.DefaultPlayer = ports.Player;
        // Shots and blows alarm the people around through the city's registry.
        ports.OverallAlarm = [](HitEntity& disturber, HitEntity* victim, Vec3 point, float range) {
            game::city::entities::EntityManager::Instance().OverallAlarm(&disturber, victim, point, range);
        };
        // A shot at a car's body goes on to the people inside it.
        ports.IsVehicle = [](HitEntity& hit) { return dynamic_cast<game::vehicles::VehicleStatus*>(&hit) != nullptr; };
        ports.RerouteEntity = [](HitEntity& hit) {
            HitEntity* body = BodyOfPart(hit);
            return body ? body : &hit;
        };
        auto& blasts = game::weapons::explosions::GameExplosionPorts();
        blasts.RerouteEntity = [](HitEntity& hit) { return BodyOfPart(hit); };
        // A blast knocks a living person down, pushed away from it.
        blasts.RagdollNpc = [](HitEntity& hit, Vec3 force) {
            auto* person = dynamic_cast<game::city::people::HumanoidStatusNPC*>(&hit);
            if (!person) return false;
            if (!person->IsDead() && person->Ragdollable) person->ReplaceOnRagdoll(true, force);
            return true;
        };
        auto& animation = game::character::animation::Ports();
        animation.HideCrosshair = [](bool hidden) {
            if (auto* aim = TargetManager::Instance()) aim->HideCrosshair = hidden;
        };
        animation.PlayerAimOffset = [player] {
            auto* holder = player ? player->Get<WeaponController>() : nullptr;
            auto* weapon = holder ? holder->CurrentWeapon() : nullptr;
            return weapon ? weapon->AimOffset : engine::Vec2(0);
        };
        // The crosshair glides to the target while the player fires; its colour follows the aim's
        // own settings (red on an enemy while auto-aim is on).
        game::character::player::Ports().UpdateCrosshair = [](bool attack) {
            if (auto* aim = TargetManager::Instance()) aim->MoveCrosshair = attack;
        };
        game::character::player::Ports().UpdateEnergyAmmoText = [](game::character::player::Player& body) {
            if (auto* holder = body.Get<WeaponController>()) holder->UpdateAmmoText();
        };
        // The player's owner resets the flash.
        auto& owner = game::character::owner::Ports();
        owner.ResetShootSFX = [] {
            if (auto* manager = game::weapons::WeaponManager::Instance()) manager->ResetShootSFX();
        };
        owner.WeaponIsRecharging = [](game::character::player::Player& body) {
            auto* holder = body.Get<WeaponController>();
            auto* ranged = holder ? dynamic_cast<game::weapons::RangedWeapon*>(holder->CurrentWeapon()) : nullptr;
            return ranged && ranged->IsRecharging;
        };
        // The combos count a kill with the weapon in the hand.
        game::character::combos::Ports().CurrentWeapon = [](game::character::player::Player& body) {
            auto* holder = body.Get<WeaponController>();
            auto* weapon = holder ? holder->CurrentWeapon() : nullptr;
            return weapon ? weapon->WeaponNameInList : game::character::damage::WeaponNameList::Fists;
        };
        auto& pull = game::camera::CameraAutoAim();
        pull.UseAutoAim = [] { return TargetManager::Instance() && TargetManager::Instance()->UseAutoAim; };
        pull.AutoAimTarget = [] {
            return TargetManager::Instance() ? TargetManager::Instance()->AutoAimTarget.Get() : nullptr;
        };
        pull.TargetLocalOffset = [] {
            return TargetManager::Instance() ? TargetManager::Instance()->TargetLocalOffset() : Vec3(0);
        };
    }

private:
    void OnDestroy() override {
        game::weapons::Ports() = {};
        game::weapons::explosions::GameExplosionPorts().RagdollNpc = nullptr;
        game::weapons::explosions::GameExplosionPorts().RerouteEntity = nullptr;
        game::camera::CameraAutoAim() = {};
        game::character::animation::Ports().HideCrosshair = nullptr;
        game::character::animation::Ports().PlayerAimOffset = nullptr;
        game::character::player::Ports().UpdateCrosshair = nullptr;
        game::character::player::Ports().UpdateEnergyAmmoText = nullptr;
        game::character::owner::Ports().ResetShootSFX = nullptr;
        game::character::owner::Ports().WeaponIsRecharging = nullptr;
        game::character::combos::Ports().CurrentWeapon = nullptr;
    }
};

void PlaceDummies(engine::SceneObject& parent, engine::SceneObject* hero) {
    // On the sidewalk behind the hero's start (its way ahead stays clear), a few steps apart,
    // facing the hero's back: turn round to train.
    const Vec3 origin = hero ? hero->Position() : Vec3(0);
    const Vec3 along = hero ? hero->Forward() : Vec3(0, 0, 1);
    const Vec3 side = hero ? hero->Right() : Vec3(1, 0, 0);
    const float facing = glm::degrees(std::atan2(along.x, along.z));
    const Vec3 spots[] = {origin - along * 7.0f, origin - along * 9.0f - side * 1.6f,
                          origin - along * 11.0f + side * 0.8f};
    int seed = 71;
    for (const Vec3& spot : spots) BuildTrainingDummy(parent, spot, facing, seed++);
}

// The wiring that needs the whole scene: it runs at the scene's first frame, before the aim starts.
class CombatWiring final : public engine::Component {
private:
    void OnStart() override {
        engine::World& world = TheWorld();
        engine::SceneObject* hero = world.FindWithTag("Player");
        engine::Ref<HitEntity> player;
        if (auto* entity = hero ? hero->Get<HitEntity>() : nullptr) player = engine::Ref<HitEntity>(*entity);
        if (auto* ports = Get<CombatPorts>()) ports->Install(player);
        if (auto* manager = Get<game::weapons::WeaponManager>())
            if (auto panel = Named<engine::RectTransform>(world, "WeaponPanel"))
                manager->chooseWeaponPanel = engine::Ref<engine::SceneObject>(panel->Owner());
        if (auto* aim = Get<TargetManager>()) {
            aim->CrosshairImage = Named<engine::Image>(world, "Crosshair");
            aim->CrosshairStart = Named<engine::RectTransform>(world, "CrosshairStart");
            aim->AutoAimToggle = Named<engine::Toggle>(world, "AutoAimToggle");
        }
        PlaceDummies(Owner(), hero);
    }
};

}  // namespace

void InitializeWeapons(engine::SceneObject& body) {
    if (auto* holder = body.Get<WeaponController>()) WireHolder(*holder);
}

void BuildCombat(engine::SceneBuilder& scene, engine::SceneObject&) {
    auto& root = scene.Root("Combat");
    root.Add<CombatPorts>();
    root.Add<CombatWiring>();
    auto& manager = root.Add<game::weapons::WeaponManager>();
    auto& flash = root.AddChild("MuzzleFlash").Add<engine::Light>();
    flash.Kind = engine::LightKind::Point;
    flash.Color = engine::Vec3(1.0f, 0.78f, 0.45f);
    flash.Range = 6;
    flash.Intensity = 0;
    manager.FlashLight = engine::Ref<engine::Light>(flash);
    root.Add<TargetManager>();
}

}  // namespace content::weapons
