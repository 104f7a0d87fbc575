// Melee weapons: a blow arms its move's trigger from a fifth of the move's length to its end, hits
// each body in it once, spares friends and the owner; the attack speed shortens moves and delay.

#include "game/weapons/melee/melee_weapon.h"
#include "engine/physics/collider.h"
#include "game/character/animation/attack_kinds.h"
#include "game/weapons/melee/melee_damage_trigger.h"
#include "tests/game/weapons/weapons_fixture.h"

namespace weapons_test {
namespace {

using game::character::animation::MeleeAttackState;
using game::weapons::MeleeDamageTrigger;
using game::weapons::MeleeWeapon;

// The fighter's knife has a single move, and its trigger sphere of 0.8 m sits 1 m up and 1 m ahead
// of the owner. Bodies placed near z = 1 therefore stand in the blow from the start.
class MeleeTest : public WeaponsWorld {
protected:
    MeleeTest() {
        owner = &MakeBody(Vec3(0), Faction::Gang, "Fighter");
        auto& object = owner->Owner().AddChild("Knife");
        weapon = &object.Add<MeleeWeapon>();
        weapon->Damage = 10;
        weapon->AttackDelay = 0.5f;
        auto& volume = object.AddChild("Trigger");
        volume.SetLayer(engine::Layers::NameToLayer("CollisionSensor"));
        volume.SetLocalPosition(Vec3(0, 1, 1));
        volume.Add<engine::SphereCollider>(0.8f).SetTrigger(true);
        trigger = &volume.Add<MeleeDamageTrigger>();
        // With a length of 1.0 s the hit window runs from 0.2 s to 1.0 s after the blow begins.
        weapon->MeleeAnimations.push_back(
            {MeleeAttackState::StabRight1, engine::Ref<MeleeDamageTrigger>(*trigger), 1.0f});
        weapon->InflictDamageEvent.Add(*owner, [this](game::weapons::Weapon*, HitEntity*, HitEntity* victim, Vec3, Vec3,
                                                      float) { ++hits[victim]; });
        Frames(1);
        weapon->Init();
    }
    // Indexing a missing body creates a 0, so the tests can ask for the hits of someone who was
    // never struck.
    std::map<HitEntity*, int> hits;
    HitEntity* owner = nullptr;
    MeleeWeapon* weapon = nullptr;
    MeleeDamageTrigger* trigger = nullptr;
};

TEST_F(MeleeTest, ABlowHitsEachBodyInItsWindowOnceAndSparesFriends) {
    HitEntity& enemy = MakeBody(Vec3(0.3f, 0, 1), Faction::Police, "Enemy");
    HitEntity& second = MakeBody(Vec3(-0.3f, 0, 1), Faction::Police, "Second");
    HitEntity& friendly = MakeBody(Vec3(0, 0, 1.4f), Faction::Gang, "Friend");
    Frames(2);
    EXPECT_EQ(weapon->GetMeleeAttackState(), MeleeAttackState::StabRight1);
    weapon->MeleeAttack(static_cast<int>(MeleeAttackState::StabRight1));
    EXPECT_TRUE(weapon->IsOnCooldown());
    // Idle is the answer while the cooldown runs; a weapon without moves answers None.
    EXPECT_EQ(weapon->GetMeleeAttackState(), MeleeAttackState::Idle);
    // The checks fall at 0.15, 0.35, 0.85 and 1.15 s after the blow: before, twice within and
    // after the window.
    Seconds(0.15f);
    EXPECT_FALSE(trigger->Armed()) << "the window opens at a fifth of the move";
    EXPECT_TRUE(hits.empty());
    Seconds(0.2f);
    EXPECT_TRUE(trigger->Armed());
    Seconds(0.5f);
    EXPECT_EQ(hits[&enemy], 1) << "a body staying inside is hit once";
    EXPECT_EQ(hits[&second], 1);
    EXPECT_EQ(hits[&friendly], 0);
    EXPECT_EQ(hits[owner], 0);
    Seconds(0.3f);
    EXPECT_FALSE(trigger->Armed()) << "closed at the move's end";
    // By now the 0.5 s attack delay is long over, so the missing move is what keeps this call from
    // striking.
    weapon->MeleeAttack(static_cast<int>(MeleeAttackState::PunchLeft1));
    Seconds(1);
    EXPECT_EQ(hits[&enemy], 1) << "a move the weapon lacks strikes nothing";
}

TEST_F(MeleeTest, AttackSpeedShortensTheMovesAndTheDelay) {
    // Both times are divided by the speed: 1.0 / 1.25 = 0.8 and 0.5 / 1.25 = 0.4.
    weapon->UpdateDelay(1.25f);
    EXPECT_FLOAT_EQ(weapon->MeleeAnimations[0].AnimationLength, 0.8f);
    EXPECT_FLOAT_EQ(weapon->AttackDelay, 0.4f);
    // Dividing the already shortened 0.8 by 1 would leave it at 0.8; getting 1.0 back shows that
    // speeds don't accumulate.
    weapon->UpdateDelay(1.0f);
    EXPECT_FLOAT_EQ(weapon->MeleeAnimations[0].AnimationLength, 1.0f) << "always from the authored length";
    weapon->MeleeAnimations.clear();
    // An attack time far in the past rules out the cooldown, which would otherwise be a reason to
    // answer Idle.
    weapon->SetLastAttackTime(-100);
    EXPECT_EQ(weapon->GetMeleeAttackState(), MeleeAttackState::None) << "no moves, no attack";
}

}  // namespace
}  // namespace weapons_test
