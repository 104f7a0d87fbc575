// The damage base: defence by damage type, one death per life, resurrection and invincibility.

#include <gtest/gtest.h>

#include <vector>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "engine/math/rotation.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/character/damage/damage_ports.h"
#include "game/character/damage/hit_entity.h"
#include "game/city/entities/entity_manager.h"
#include "game/core/events/messager.h"

using game::character::damage::DamageType;
using game::character::damage::Defence;
using game::character::damage::Faction;
using game::character::damage::GameDamagePorts;
using game::character::damage::HitEffectType;
using game::character::damage::HitEntity;
using game::city::entities::EntityManager;
using game::city::entities::Relations;

namespace {

/// A plain object with a damage base, and a player body that can make the last hit.
class DamageTest : public ::testing::Test {
protected:
    DamageTest() {
        engine::log::SetConsole(false);
        target = &world.CreateObject("target").Add<HitEntity>();
        player = &world.CreateObject("player").Add<HitEntity>();
        player->Faction = Faction::Player;
        // Initialization drops the death listeners, so it must come before the subscriptions
        // below; otherwise `deaths` would stay at 0.
        target->Initialization(true);
        EntityManager::Instance().RegisterPlayer(*player);
        EntityManager::Ports().AddExperience = [this](int amount, bool vip) {
            experience += amount;
            EXPECT_TRUE(vip);
        };
        // The listeners are registered on behalf of the player object, not the target, since it is
        // the target that the tests kill and initialize again.
        EntityManager::Instance().PlayerKillEvent.Add(*player, [this](HitEntity* victim) { kills.push_back(victim); });
        target->DiedEvent.Add(*player, [this] { ++deaths; });
        target->DamageEvent.Add(*player, [this](float damage, HitEntity*) { damageEvents.push_back(damage); });
        target->OnHitEvent.Add(*player, [this](HitEntity*) { ++hitEvents; });
    }
    ~DamageTest() override {
        // The world shuts down first, while the process-wide state that its objects registered
        // with still exists. Only then is that state reset, so the next test starts without this
        // one's player, ports and listeners.
        world.Quit();
        engine::ResetProcessState();
        engine::log::SetConsole(true);
    }

    void Hit(DamageType type, float damage, float reduction = 0, HitEntity* owner = nullptr) {
        target->OnHit(type, owner, damage, engine::Vec3(1, 2, 3), engine::Vec3(0, 0, 1), reduction);
    }

    // Declared before the world, because members are built in this order and the world needs the
    // clock from its construction on.
    engine::SimulatedClock clock{0};
    engine::World world{clock};
    HitEntity* target = nullptr;
    HitEntity* player = nullptr;
    int experience = 0;
    int deaths = 0;
    int hitEvents = 0;
    std::vector<float> damageEvents;
    std::vector<HitEntity*> kills;
};

TEST_F(DamageTest, DefenceRowsReduceTheDamageOfTheirTypeOnly) {
    struct Case {
        DamageType type;
        float damage, reduction, lost;
    };
    // Bullet row 0.6: piercing 0.2 leaves 0.4 of defence; piercing above the row leaves none.
    for (const Case& c : {Case{DamageType::Bullet, 50, 0.2F, 30}, Case{DamageType::Bullet, 50, 0.7F, 50},
                          Case{DamageType::Bullet, 50, 0, 20}, Case{DamageType::MeleeHit, 50, 0, 50},
                          Case{DamageType::Explosion, 10, 0, 10}}) {
        // Full health for each case, so the loss can be read as 100 minus the rest. With a row of
        // 0.6 and a reduction of 0.2 the defence is 0.4, and 50 damage costs 50 * 0.6 = 30.
        target->Initialization(true);
        target->Defence.SetValue(DamageType::Bullet, 0.6F);
        Hit(c.type, c.damage, c.reduction);
        EXPECT_NEAR(target->Health.Current, 100 - c.lost, 1e-4) << static_cast<int>(c.type) << " " << c.reduction;
        EXPECT_NEAR(target->LastDamage, c.lost, 1e-4);
        EXPECT_EQ(target->LastDamageType, c.type);
        EXPECT_EQ(target->LastHitVector, engine::Vec3(0, 0, 1));
    }
    // All five hits are heard although the target was initialized before each one: unlike the
    // death listeners, the hit and damage listeners survive it.
    EXPECT_EQ(hitEvents, 5);
    EXPECT_EQ(damageEvents.size(), 5U);
}

TEST_F(DamageTest, AnEntityDiesOnceAndTheKillerIsCredited) {
    target->ExperienceForAKill = 7.9F;
    Hit(DamageType::Bullet, 60, 0, player);
    Hit(DamageType::Bullet, 60, 0, player);  // 100 - 120: dead at 0
    Hit(DamageType::Bullet, 60, 0, player);  // ignored: nothing recorded, nothing raised
    target->OnDie();
    EXPECT_TRUE(target->IsDead());
    EXPECT_EQ(target->Health.Current, 0);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(hitEvents, 2);
    // The event carries the damage of the hit, 60, and not the 40 health that were left to lose.
    EXPECT_EQ(damageEvents, (std::vector<float>{60, 60}));  // the second one also after the death
    EXPECT_EQ(experience, 7);                               // truncated toward zero
    EXPECT_EQ(kills, (std::vector<HitEntity*>{target}));
    EXPECT_TRUE(EntityManager::Instance().EntityWasKilled(*target));

    // A friend killed by the player gives no experience but still counts as a kill; a kill by
    // nobody does neither.
    EntityManager::Ports().GetRelations = [](Faction, Faction) { return Relations::Friendly; };
    // A new life also takes the target off the list of killed entities. Without this it would
    // still be dead, and the next kill would be ignored.
    target->Initialization(true);
    EXPECT_FALSE(EntityManager::Instance().EntityWasKilled(*target));
    target->Die(player);
    EXPECT_EQ(experience, 7);
    // The friendly relation stops only the experience, which stays at 7, while the kill list grows
    // to two.
    EXPECT_EQ(kills.size(), 2U);
    target->Initialization(true);
    target->Die();
    EXPECT_TRUE(target->IsDead());
    EXPECT_EQ(kills.size(), 2U);
}

TEST_F(DamageTest, ScriptedKillsSendTwiceTheHealthAsAnInstantHit) {
    struct Case {
        float instantRow;
        bool immortal, dies;
        float healthAfter;
    };
    // 40 health: an Instant hit of 80. A row of 0.5 leaves exactly 0, which still kills.
    for (const Case& c : {Case{0, false, true, 0}, Case{0.5F, false, true, 0}, Case{0.75F, false, false, 20},
                          Case{0, true, false, 40}}) {
        target->Initialization(true);
        target->Health.Set(40);
        target->Immortal = c.immortal;
        target->Defence.SetValue(DamageType::Instant, c.instantRow);
        target->Die();
        // The 80 damage is reduced by the row and then taken from 40 health. A row of 0.75 leaves
        // 20 damage and the target lives with 20; a row of 0.5 leaves 40 and reaches exactly 0.
        EXPECT_EQ(target->IsDead(), c.dies) << c.instantRow << c.immortal;
        EXPECT_NEAR(target->Health.Current, c.healthAfter, 1e-4);
        EXPECT_NEAR(target->LastDamage, 80 * (1 - c.instantRow), 1e-4);  // recorded also when immortal
    }
}

TEST_F(DamageTest, InitializationDropsDeathListenersAndResurrectionKeepsThem) {
    target->Die();
    ASSERT_EQ(deaths, 1);
    int resurrections = 0;
    target->ResurrectedEvent.Add(*player, [&] { ++resurrections; });
    // Resurrecting returns the same life's setup with full health: the listeners stay, and the
    // entity is no longer counted as killed.
    target->Resurrect();
    EXPECT_FALSE(target->IsDead());
    EXPECT_EQ(target->Health.Current, 100);
    EXPECT_EQ(resurrections, 1);
    EXPECT_FALSE(EntityManager::Instance().EntityWasKilled(*target));
    target->Resurrect();  // alive: nothing
    EXPECT_EQ(resurrections, 1);
    target->Die();
    EXPECT_EQ(deaths, 2);  // kept across the resurrection

    target->Initialization(true);
    target->Die();
    EXPECT_EQ(deaths, 2);  // dropped by the initialization
    // The target did die this time, by the instant hit, so the unchanged count means that the
    // listener was gone and not that the death failed.
    EXPECT_EQ(target->LastDamageType, DamageType::Instant);

    // A clip or script event kills by name.
    target->Initialization(true);
    // The method is looked up by its name as text, so renaming it in the class breaks such callers
    // without a compile error. The returned true shows that a receiver was found.
    EXPECT_TRUE(target->Owner().SendMessage("OnDieEventCaller"));
    EXPECT_TRUE(target->IsDead());
}

TEST_F(DamageTest, TheInvinciblePlayerKeepsHealthButHearsTheHit) {
    bool giftRuns = true;
    GameDamagePorts().CheckInvincibleState = [&] { return giftRuns; };
    auto& body = world.CreateObject("hero");
    // The tag makes this body the player for the invincibility logic. The plain target has no such
    // tag and ignores the broadcasts below.
    body.SetTag(HitEntity::PlayerTag);
    auto& hero = body.Add<HitEntity>();
    hero.Initialization(true);
    int heroHits = 0, heroDamage = 0;
    hero.OnHitEvent.Add(*player, [&](HitEntity*) { ++heroHits; });
    hero.DamageEvent.Add(*player, [&](float, HitEntity*) { ++heroDamage; });
    world.RunFrame(0.02F);  // the start hook reads the running gift
    ASSERT_TRUE(hero.HpMax);
    // 1000 damage would kill ten times over. The health stays at 100, but both events are still
    // raised, so whoever listens for hits is told as usual.
    hero.OnHit(DamageType::Explosion, nullptr, 1000, engine::Vec3(0), engine::Vec3(0), 0);
    hero.OnDie();
    EXPECT_EQ(hero.Health.Current, 100);
    EXPECT_FALSE(hero.IsDead());
    EXPECT_EQ(heroHits, 1);
    EXPECT_EQ(heroDamage, 1);

    // Switching off is ignored while the gift runs, then obeyed; only the player listens.
    game::core::Messager::Broadcast(game::core::GameEvent::ChangeInvincibleState, false);
    EXPECT_TRUE(hero.HpMax);
    // The port reads this variable by reference, so the same broadcast that was ignored a moment
    // ago is now obeyed.
    giftRuns = false;
    game::core::Messager::Broadcast(game::core::GameEvent::ChangeInvincibleState, false);
    EXPECT_FALSE(hero.HpMax);
    game::core::Messager::Broadcast(game::core::GameEvent::ChangeInvincibleState, true);
    EXPECT_TRUE(hero.HpMax);
    EXPECT_FALSE(target->HpMax);
}

TEST_F(DamageTest, HitEffectsAndHealthPickups) {
    std::vector<std::pair<char, engine::Vec3>> shown;
    GameDamagePorts().EmitBlood = [&](engine::Vec3 at) { shown.emplace_back('b', at); };
    GameDamagePorts().EmitSparks = [&](engine::Vec3 at) { shown.emplace_back('s', at); };
    target->Immortal = true;
    // The effect shown depends on the kind set on the target, blood before the change and sparks
    // after it, not on the damage type, which is the same for both hits.
    Hit(DamageType::Bullet, 10);  // immortal: shown, but no events
    target->HitEffect = HitEffectType::Sparks;
    Hit(DamageType::Bullet, 10);
    EXPECT_EQ(hitEvents, 0);
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_EQ(shown[0].first, 'b');
    EXPECT_EQ(shown[1].first, 's');
    EXPECT_EQ(shown[1].second, engine::Vec3(1, 2, 3));

    target->Immortal = false;
    EXPECT_FALSE(target->OnHealthPickUp(50));  // full: nothing
    EXPECT_EQ(target->Health.Current, 100);
    Hit(DamageType::Bullet, 30);
    // 70 + 50 would be 120 and is held at the maximum of 100. The result is false although health
    // was gained, so a caller cannot read it as "nothing happened".
    EXPECT_FALSE(target->OnHealthPickUp(50));  // clamped at the maximum, never used up here
    EXPECT_EQ(target->Health.Current, 100);
}

TEST_F(DamageTest, WithoutAnOwnerPortThePlayerIsTheLatestLivingRegisteredBody) {
    auto& substitute = world.CreateObject("substitute").Add<HitEntity>();
    substitute.Initialization(true);
    EntityManager::Instance().RegisterPlayer(substitute);
    // Gives back the running total of player kills. A total one higher than before means that this
    // killer was taken for the player; an unchanged total means that he was not.
    auto killedBy = [&](HitEntity* killer) {
        target->Initialization(true);
        target->Die(killer);
        return kills.size();
    };
    // Registering the substitute made it the latest living body, so the first player's kill no
    // longer counts.
    EXPECT_EQ(killedBy(player), 0U);
    EXPECT_EQ(killedBy(&substitute), 1U);
    substitute.Die();  // the latest is dead: the living one before it
    EXPECT_EQ(killedBy(&substitute), 1U);
    EXPECT_EQ(killedBy(player), 2U);
    // Being alive again is enough to count as the latest once more: the order of registration was
    // kept through its death.
    substitute.Resurrect();
    EXPECT_EQ(killedBy(&substitute), 3U);
    EntityManager::Instance().RegisterPlayer(*player);  // registered again: the latest
    EXPECT_EQ(killedBy(&substitute), 3U);
    EXPECT_EQ(killedBy(player), 4U);
    // The first player was registered last, so he remains the choice when both are dead, and the
    // fifth kill is his.
    substitute.Die();
    player->Die();  // all dead: a shot landing after the death is still the latest one's
    EXPECT_EQ(killedBy(&substitute), 4U);
    EXPECT_EQ(killedBy(player), 5U);
}

TEST_F(DamageTest, TheAimPointOffsetTurnsWithTheEntity) {
    target->SetNPCShootVectorOffset({0.5F, 1.6F, 0.2F});  // right, up, forward
    struct Case {
        const char* pose;
        engine::Vec3 forward, up, aim;
    };
    for (const Case& c : {Case{"upright", {0, 0, 1}, {0, 1, 0}, {0.5F, 1.6F, 0.2F}},
                          Case{"facing +x", {1, 0, 0}, {0, 1, 0}, {0.2F, 1.6F, -0.5F}},
                          Case{"turned round", {0, 0, -1}, {0, 1, 0}, {-0.5F, 1.6F, -0.2F}},
                          Case{"on its back", {0, 1, 0}, {0, 0, -1}, {0.5F, 0.2F, -1.6F}}}) {
        // The offset is turned by the full rotation. Facing +x, right points to -z, so the 0.5 to
        // the right becomes z = -0.5 and the 0.2 forward becomes x = 0.2. On its back, up points
        // to -z and the 1.6 lands there.
        target->Owner().SetRotation(engine::LookRotation(c.forward, c.up));
        const engine::Vec3 aim = target->NPCShootVectorOffset();
        for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(aim[axis], c.aim[axis], 1e-5) << c.pose << " " << axis;
    }
    EXPECT_EQ(target->NpcShootVectorOffset, engine::Vec3(0.5F, 1.6F, 0.2F));  // the local offset is kept
}

TEST(Defence, TablesClampAddAndScale) {
    Defence table;
    table.SetValue(DamageType::Bullet, 1.4F);
    EXPECT_EQ(table.GetValue(DamageType::Bullet), 1.0F);
    // A damage type without a row reads as no defence rather than failing.
    EXPECT_EQ(table.GetValue(DamageType::Energy), 0.0F);

    Defence wide;
    // The limit has to be raised before the value is set, because a value is clamped as it is
    // stored: with the usual limit of 1 the 1.4 would already be cut.
    wide.MaxLimit = 2;
    wide.SetValue(DamageType::Bullet, 1.4F);
    Defence copy;
    copy.SetValue(DamageType::Water, 0.3F);
    copy.Set(wide);  // limits first, so 1.4 stays; the Water row stays too
    EXPECT_NEAR(copy.GetValue(DamageType::Bullet), 1.4F, 1e-6);
    EXPECT_NEAR(copy.GetValue(DamageType::Water), 0.3F, 1e-6);

    Defence a, b;
    a.SetValue(DamageType::Bullet, 0.5F);
    b.SetValue(DamageType::Bullet, 0.75F);
    b.SetValue(DamageType::Energy, 0.25F);
    // The limits are added along with the rows, 1 + 1 = 2, which is why 0.5 + 0.75 = 1.25 is kept
    // and not cut to 1.
    const Defence sum = a + b;
    EXPECT_NEAR(sum.GetValue(DamageType::Bullet), 1.25F, 1e-6);
    EXPECT_NEAR(sum.GetValue(DamageType::Energy), 0.25F, 1e-6);
    EXPECT_EQ(sum.MaxLimit, 2);
    const Defence difference = a - b;  // the limits add here too
    // 0.5 - 0.75 would be -0.25 and is held at 0, so a difference never turns into extra damage
    // for this row.
    EXPECT_EQ(difference.GetValue(DamageType::Bullet), 0);
    EXPECT_EQ(difference.MaxLimit, 2);
    const Defence scaled = a * 3;  // clamped to a's limits
    // 0.5 * 3 = 1.5 is cut to 1, since scaling keeps the limits of `a` instead of widening them.
    // It adds no rows either: the result has the one that `a` had.
    EXPECT_EQ(scaled.GetValue(DamageType::Bullet), 1);
    EXPECT_EQ(scaled.defencePrimitives.size(), 1U);
    EXPECT_NEAR((a * 0.5F).GetValue(DamageType::Bullet), 0.25F, 1e-6);
}

}  // namespace
