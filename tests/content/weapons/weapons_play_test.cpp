// The weapons in the real Game scene, against the training dummies by the hero's flat: every weapon
// of the table is drawn and fired (or swung) at a dummy and its damage arrives; one punch hits each
// of two bodies in reach once; the crosshair turns red on an enemy, and auto-aim switched off stays
// off in the next game. Pictures go to $KESTREL_PICTURE_DIR as weapons-*.png.

#include <cstdlib>
#include <string>
#include <vector>

#include "content/session/game_session.h"
#include "content/weapons/training_dummy.h"
#include "content/weapons/weapon_templates.h"
#include "engine/input/input_injector.h"
#include "engine/input/raw_input.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/toggle.h"
#include "game/character/damage/hit_entity.h"
#include "game/character/player/player.h"
#include "game/character/setup/shooting_ik.h"
#include "game/weapons/aim/target_manager.h"
#include "game/weapons/core/weapon_controller.h"
#include "game/weapons/core/weapon_table.h"
#include "game/weapons/core/weapons_ports.h"
#include "game/weapons/explosions/explosion_ports.h"
#include "play/playtest.h"

namespace {
using engine::Vec3;
using game::character::damage::HitEntity;
using game::weapons::TargetManager;
using game::weapons::WeaponController;
using game::weapons::WeaponEntry;
using game::weapons::WeaponNameList;

engine::SceneObject* FindNamed(engine::SceneObject& from, std::string_view name) {
    for (auto* child : from.Children()) {
        if (child->Name() == name) return child;
        if (auto* found = FindNamed(*child, name)) return found;
    }
    return nullptr;
}

class WeaponsPlay : public play::Playtest {
protected:
    void BootGame(bool window = true) {
        Boot("Game", window);
        Seconds(2);
        Tap("Tab");  // catch the pointer: the mouse fires
        hero = World().Find("Player");
        ASSERT_NE(hero, nullptr);
        holder = hero->Get<WeaponController>();
        ASSERT_NE(holder, nullptr);
        dummies.clear();
        for (auto* entity : World().FindComponents<HitEntity>(true))
            if (entity->Owner().Name() == "TrainingDummy") dummies.push_back(entity);
        ASSERT_GE(dummies.size(), 2u) << "the dummies stand by the hero's flat";
        ASSERT_TRUE(holder->AmmoText) << "the holder writes the HUD's ammunition label";
        ASSERT_TRUE(holder->WeaponImage);
        ASSERT_TRUE(TargetManager::Instance() && TargetManager::Instance()->CrosshairImage);
    }

    /// The dummy `distance` m ahead of the camera along its level view, `aside` m to the right,
    /// the hero turned the same way; healed.
    void StandAhead(HitEntity& dummy, float distance, float aside = 0) {
        const auto& eye = engine::Camera::Main()->Owner();
        Vec3 forward = eye.Forward();
        forward.y = 0;
        forward = glm::normalize(forward);
        const Vec3 right(forward.z, 0, -forward.x);
        const Vec3 from =
            distance < 3 ? hero->Position() : Vec3(eye.Position().x, hero->Position().y, eye.Position().z);
        dummy.Owner().SetPosition(from + forward * distance + right * aside);
        dummy.Owner().SetRotation(engine::Euler({0, glm::degrees(std::atan2(-forward.x, -forward.z)), 0}));
        Heal(dummy);
    }
    void Heal(HitEntity& dummy) {
        if (dummy.IsDead()) dummy.Resurrect();
        dummy.Health.Setup(content::weapons::DummyHealth, content::weapons::DummyHealth);
    }
    /// Puts the others out of the way.
    void ClearOthers(HitEntity* keep) {
        for (auto* dummy : dummies)
            if (dummy != keep) dummy->Owner().SetPosition(hero->Position() + Vec3(40, 0, 40));
    }
    int SlotFor(const WeaponEntry& entry) {
        if (entry.Model == WeaponNameList::Fists) return 0;
        const int slot = holder->WeaponSet.FirstSlotOfType(game::weapons::SlotTypeOf(entry.Class));
        return slot >= 0 ? slot : holder->WeaponSet.FirstSlotOfType(game::weapons::WeaponSlotTypes::Universal);
    }
    /// Holds fire until the dummy is hurt or `limit` seconds pass; true when it was hurt.
    bool FireUntilHurt(HitEntity& dummy, double limit) {
        auto& injector = Game().Injector();
        injector.PressMouse(engine::MouseButton::Left);
        bool hurt = false;
        for (double t = 0; t < limit && !hurt; t += 0.1) {
            Seconds(0.1);
            hurt = dummy.Health.Current < content::weapons::DummyHealth || dummy.IsDead();
        }
        injector.ReleaseMouse(engine::MouseButton::Left);
        return hurt;
    }

    /// What the camera's ray to the dummy's chest meets first: the dummy, or what is in the way.
    std::string LineOfFire(HitEntity& dummy) {
        const Vec3 eye = engine::Camera::Main()->Owner().Position();
        const Vec3 chest = dummy.Owner().Position() + Vec3(0, 1.2f, 0);
        engine::RaycastHit hit;
        auto* physics = World().Service<engine::PhysicsWorld>();
        if (!physics || !physics->Raycast(eye, glm::normalize(chest - eye), hit, glm::length(chest - eye) + 1,
                                          engine::Layers::Ground() | engine::Layers::Mask({"Character"}),
                                          engine::QueryTriggers::Ignore))
            return "nothing";
        std::string path;
        for (const engine::SceneObject* at = &hit.Collider->Owner(); at; at = at->Parent())
            path = at->Name() + (path.empty() ? "" : "/" + path);
        return path;
    }

    engine::Toggle* AutoAimToggle() {
        for (auto* toggle : World().FindComponents<engine::Toggle>(true))
            if (toggle->Owner().Name() == "AutoAimToggle") return toggle;
        return nullptr;
    }

    engine::SceneObject* hero = nullptr;
    WeaponController* holder = nullptr;
    std::vector<HitEntity*> dummies;
};

// In the street by the flat, with the traffic going by: a weapon that misses says what stood in its
// line of fire.
TEST_F(WeaponsPlay, EveryWeaponIsDrawnAndHurtsATargetAndAPunchHitsEachBodyOnce) {
    BootGame(std::getenv("KESTREL_PICTURE_DIR") != nullptr);
    HitEntity& target = *dummies[0];
    ClearOthers(&target);
    const auto& table = game::weapons::WeaponTable::Game();
    ASSERT_EQ(table.Entries.size(), 26u);
    ASSERT_TRUE(table.Errors.empty()) << table.Errors.front();
    for (const WeaponEntry& entry : table.Entries) {
        SCOPED_TRACE(entry.ModelName);
        const int slot = SlotFor(entry);
        ASSERT_GE(slot, 0);
        ASSERT_TRUE(hero->ActiveInHierarchy()) << "the hero is alive and on its feet";
        if (entry.Model != WeaponNameList::Fists)
            ASSERT_GE(holder->EquipWeapon(static_cast<int>(entry.Model), content::weapons::WeaponTemplate(entry.Model),
                                          slot, false),
                      0);
        holder->ChooseSlot(slot);
        ASSERT_NE(holder->CurrentWeapon(), nullptr);
        EXPECT_EQ(holder->CurrentWeapon()->WeaponNameInList, entry.Model);
        EXPECT_TRUE(holder->CurrentWeapon()->Owner().ActiveInHierarchy()) << "the weapon in hand shows";
        // Launchers' blasts reach far: their target stands well away from the hero.
        const bool blasts = entry.Kind == game::weapons::WeaponKind::Projectile;
        StandAhead(target, blasts ? 20.0f : entry.IsRanged() ? 8.0f : 0.9f);
        Seconds(0.3);
        // The minigun spins up first; the rest fire (or swing) within a second or two.
        const double limit = entry.Kind == game::weapons::WeaponKind::Minigun ? 6 : 4;
        const bool hurt = FireUntilHurt(target, limit);
        EXPECT_TRUE(hurt) << entry.ModelName << " did not hurt the dummy; in hand "
                          << holder->CurrentWeapon()->Owner().Name() << ", health " << target.Health.Current
                          << ", in the line of fire " << LineOfFire(target);
        if (std::getenv("KESTREL_PICTURE_DIR") &&
            (entry.Model == WeaponNameList::Glock || entry.Model == WeaponNameList::Bat ||
             entry.Model == WeaponNameList::Minigun))
            SavePicture("weapons-" + entry.ModelName);
        Seconds(0.6);
    }

    // One punch, two bodies in reach: each is hit once.
    holder->ChooseSlot(0);
    HitEntity& other = *dummies[1];
    StandAhead(target, 0.75f, -0.3f);
    StandAhead(other, 0.75f, 0.3f);
    Seconds(1.2);
    int targetHits = 0, otherHits = 0;
    target.OnHitEvent.Add(target, [&](HitEntity*) { ++targetHits; });
    other.OnHitEvent.Add(other, [&](HitEntity*) { ++otherHits; });
    auto* fists = holder->CurrentWeapon();
    const float before = fists->LastAttackTime();
    Game().Injector().PressMouse(engine::MouseButton::Left);
    for (int i = 0; i < 100 && fists->LastAttackTime() == before; ++i) Frames(1);
    Game().Injector().ReleaseMouse(engine::MouseButton::Left);
    Seconds(1.5);
    EXPECT_EQ(targetHits, 1);
    EXPECT_EQ(otherHits, 1);
}

TEST_F(WeaponsPlay, TheCrosshairTurnsRedOnAnEnemyAndAutoAimSwitchedOffStaysOff) {
    BootGame();
    auto* aim = TargetManager::Instance();
    ASSERT_NE(aim, nullptr);
    EXPECT_TRUE(aim->UseAutoAim) << "auto-aim is on in a new game";
    ClearOthers(nullptr);
    Seconds(1);
    EXPECT_FALSE(aim->CrosshairIsRed()) << "nothing under the crosshair";
    StandAhead(*dummies[0], 8);
    Seconds(1);
    EXPECT_TRUE(aim->CrosshairIsRed()) << "a dummy of the Gang under the crosshair";
    SavePicture("weapons-crosshair-red");
    // The starting rifle, fired at the dummy: both hands on it, the muzzle flashing.
    holder->ChooseSlot(3);
    Game().Injector().PressMouse(engine::MouseButton::Left);
    Seconds(0.8);
    SavePicture("weapons-rifle-firing");
    // The left hand holds the rifle's fore end.
    auto* grip = hero->Get<game::character::setup::ShootinIKHandler>();
    ASSERT_NE(grip, nullptr);
    EXPECT_TRUE(grip->DoIKAnimation) << "the rifle's grip point did not ask for the left hand";
    engine::SceneObject* point = FindNamed(holder->CurrentWeapon()->Owner(), "IKPointOnGun");
    engine::SceneObject* hand = hero->Find("metarig/hips/spine/chest/shoulder.L/upper_arm.L/forearm.L/hand.L");
    ASSERT_TRUE(point && hand);
    EXPECT_LT(glm::length(point->Position() - hand->Position()), 0.15f) << "the left hand on the grip";
    Game().Injector().ReleaseMouse(engine::MouseButton::Left);
    EXPECT_LT(dummies[0]->Health.Current, content::weapons::DummyHealth) << "the rifle hurt the dummy";
    // The settings' switch turns auto-aim off.
    engine::Toggle* toggle = AutoAimToggle();
    ASSERT_NE(toggle, nullptr) << "the settings panel has the auto-aim switch";
    EXPECT_EQ(aim->AutoAimToggle.Get(), toggle);
    EXPECT_TRUE(toggle->IsOn());
    toggle->SetIsOn(false);
    Seconds(1);
    EXPECT_FALSE(aim->UseAutoAim);
    EXPECT_FALSE(aim->CrosshairIsRed()) << "without auto-aim the crosshair keeps its colour";
    // The game's shots and blows reach the city's alarm, and its shots pierce cars.
    const auto& ports = game::weapons::Ports();
    EXPECT_TRUE(ports.OverallAlarm && ports.IsVehicle && ports.RerouteEntity);
    EXPECT_TRUE(game::weapons::explosions::GameExplosionPorts().RagdollNpc);

    Shutdown();
    BootGame(false);  // the next game needs no pictures
    ASSERT_NE(TargetManager::Instance(), nullptr);
    EXPECT_FALSE(TargetManager::Instance()->UseAutoAim) << "the choice is kept";
    ASSERT_NE(AutoAimToggle(), nullptr);
    EXPECT_FALSE(AutoAimToggle()->IsOn()) << "the switch shows it";
}

}  // namespace
