// The kill combos on the hero's real body: counting kills in the window, the meter, the
// controllers' thresholds and finisher, and each effect's start and stop.

#include <algorithm>
#include <string>

#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/slider.h"
#include "game/character/combos/combo_effects.h"
#include "game/character/combos/combo_manager.h"
#include "game/character/combos/combo_ports.h"
#include "game/character/combos/combo_weapon.h"
#include "game/character/combos/combos_placeholder.h"
#include "game/character/combos/special_weapon_combo_controller.h"
#include "game/character/damage/hit_entity.h"
#include "game/character/owner/player_die_manager.h"
#include "game/character/player/player_ports.h"
#include "game/character/stats/stats_manager.h"
#include "game/city/entities/entity_manager.h"
#include "tests/game/character/motor/hero_fixture.h"

namespace combo_test {
namespace {

namespace combos = game::character::combos;
using engine::Vec2;
using engine::Vec3;
using game::character::damage::DamageType;
using game::character::damage::HitEntity;
using game::character::damage::WeaponNameList;
using hero_test::HeroWorld;

/// The test weapon's item: 3 (a knife, though the controllers only compare the number).
constexpr auto Pistol = static_cast<WeaponNameList>(3);

/// A weapon for the combo controllers: item 3, with two melee swings.
class TestWeapon final : public engine::Component, public combos::ComboWeapon {
public:
    // Public so that a test can turn the same class into another weapon, as the finisher test does
    // with fists. The controllers compare this id with the weapon of a kill.
    WeaponNameList Id = Pistol;
    float damage = 10;
    // The two swings differ so that a damage effect has to scale each from its own base and put
    // each back to its own value.
    float swings[2] = {4, 6};

    WeaponNameList WeaponNameInList() const override { return Id; }
    std::string Name() const override { return ""; }
    float Damage() const override { return damage; }
    void SetDamage(float value) override { damage = value; }
    int MeleeSwingCount() const override { return 2; }
    float MeleeSwingDamage(int swing) const override { return swings[swing]; }
    void SetMeleeSwingDamage(int swing, float value) override { swings[swing] = value; }
};

class ComboTest : public HeroWorld {
protected:
    ComboTest() {
        // The port reads `held` at each call, so a test changes weapons simply by assigning the
        // field between two kills.
        combos::Ports().CurrentWeapon = [this](auto&) { return held; };
        // Deaths reach the combos through the death manager's announcement, as in the game.
        world.CreateObject("Deaths").Add<game::character::owner::PlayerDieManager>();
        auto& meter = world.CreateObject("Combos");
        auto& panel = meter.AddChild("Panel");
        auto& text = meter.AddChild("Text");
        text.Add<engine::RectTransform>();
        auto& bar = meter.AddChild("Slider");
        bar.Add<engine::RectTransform>();
        manager = &meter.Add<combos::ComboManager>();
        // Switching the automatic window off fixes it at 3 s. The waits in the tests below, such
        // as 3.2 s to let a combo lapse, depend on this number.
        manager->AutoCalculateMaxTime = false;
        manager->MaxTimeBetweenKills = 3;
        manager->ComboPanel = engine::Ref<engine::SceneObject>(panel);
        manager->ComboMeterText = engine::Ref<engine::Text>(text.Add<engine::Text>());
        manager->ComboMeterSlider = engine::Ref<engine::Slider>(bar.Add<engine::Slider>());
        // Each list keeps the multiplier of each event in the order raised, so a test can tell an
        // event that never came from one that came with an unexpected count.
        manager->OverallComboEvent.Add(
            *manager, [this](const combos::ComboInfo& info) { overall.push_back(info.ComboMultiplier); });
        manager->WeaponComboEvent.Add(
            *manager, [this](const combos::ComboInfo& info) { weapon.push_back(info.ComboMultiplier); });
        // One frame lets the new objects start before a test makes its first kill.
        Frames(1);
    }

    /// A body killed by the hero now.
    HitEntity& Kill(WeaponNameList ability = WeaponNameList::None) {
        // The counter gives each victim a name of its own in the shared world.
        auto& object = world.CreateObject("Victim" + std::to_string(++victims));
        auto& victim = object.Add<HitEntity>();
        victim.Initialization(true);
        // The ability has to be set before the hit: the hit kills at once, and the combo reads the
        // ability while the death is being reported.
        victim.KilledByAbillity = ability;
        // 1000 damage is far more than a fresh victim's health, so one hit kills, and naming the
        // hero as the owner credits the kill to him. The victim stays in the world afterwards,
        // which lets a caller put it into a combo record.
        victim.OnHit(DamageType::Bullet, player, 1000, Vec3(0), Vec3(0, 0, 1), 0);
        return victim;
    }

    /// A controller with one effect per multiplier in `effects`, on its own object.
    template <class Effect>
    Effect& OnController(combos::SpecialWeaponComboController& controller, int multiplier) {
        auto& effect = controller.Owner().Add<Effect>();
        // A trigger pairs a multiplier with a list of effects. From that multiplier on, further
        // kills start the effects again, which is how stacks build up.
        controller.comboEffectTriggers.push_back({multiplier, {engine::Ref<combos::BaseComboEffect>(effect)}});
        return effect;
    }
    combos::SpecialWeaponComboController& Controller(bool weaponDependent) {
        auto& object = world.CreateObject("Controller");
        // The weapon goes onto the object before the controller, so it is already there when the
        // controller starts. `weaponObject` remembers the latest one for the damage checks.
        if (weaponDependent) weaponObject = &object.Add<TestWeapon>();
        auto& controller = object.Add<combos::SpecialWeaponComboController>();
        controller.WeaponDependent = weaponDependent;
        return controller;
    }

    combos::ComboManager* manager = nullptr;
    TestWeapon* weaponObject = nullptr;
    WeaponNameList held = Pistol;
    std::vector<int> overall, weapon;
    int victims = 0;
};

TEST_F(ComboTest, TheWindowFollowsThePedestrianCount) {
    // The pairs fit 90 divided by the count with the fraction dropped: 90 / 60 is 1.5 and gives 1,
    // 90 / 100 gives 0. An empty street gives 0 as well instead of dividing by zero.
    for (auto [pedestrians, window] : {std::pair{30, 3}, {60, 1}, {100, 0}, {5, 18}, {0, 0}})
        EXPECT_EQ(combos::ComboManager::WindowForPedestrians(pedestrians), window) << pedestrians;
}

TEST_F(ComboTest, KillsInTheWindowCountOverallAndPerWeapon) {
    Kill();
    Kill();
    Kill();
    held = WeaponNameList::Fists;
    Kill();
    // All four kills count overall, but changing to fists starts the weapon count again: three
    // with the first weapon, then one.
    EXPECT_EQ(manager->OverallComboInfo().ComboMultiplier, 4);
    EXPECT_EQ(manager->WeaponComboInfo().ComboMultiplier, 1);
    EXPECT_EQ(manager->WeaponComboInfo().WeaponNameInList, WeaponNameList::Fists);
    // An ability's kill counts with the ability, not the held weapon.
    Kill(WeaponNameList::SuperKick);
    EXPECT_EQ(manager->WeaponComboInfo().WeaponNameInList, WeaponNameList::SuperKick);
    EXPECT_EQ(manager->OverallComboInfo().ComboMultiplier, 5);

    // Once the window passes, everything starts again.
    Seconds(3.2f);
    EXPECT_EQ(manager->OverallComboInfo().ComboMultiplier, 0);
    Kill();
    EXPECT_EQ(manager->OverallComboInfo().ComboMultiplier, 1);
}

TEST_F(ComboTest, VehiclesDoNotCountAndKillsFromAVehicleRaiseOnlyTheOverallEvent) {
    HitEntity* car = nullptr;
    // The vehicle is recognised by its address. `car` is captured by reference and filled in
    // below, before the first hit can ask.
    combos::Ports().IsVehicle = [&](HitEntity& victim) { return &victim == car; };
    auto& object = world.CreateObject("Car");
    car = &object.Add<HitEntity>();
    car->Initialization(true);
    // The hero is the killer here too, so only the vehicle check keeps this death out of the
    // combo.
    car->OnHit(DamageType::Explosion, player, 1000, Vec3(0), Vec3(0), 0);
    EXPECT_TRUE(overall.empty());

    bool inVehicle = true;
    game::character::player::Ports().InVehicle = [&] { return inVehicle; };
    Kill();
    EXPECT_EQ(overall, std::vector<int>{1});
    EXPECT_TRUE(weapon.empty());
    inVehicle = false;
    Kill();
    // The weapon event arrives with 2, not 1: the kill from the vehicle was counted for the weapon
    // as well, and only its announcement was held back.
    EXPECT_EQ(weapon, std::vector<int>{2});
}

TEST_F(ComboTest, TheMeterShowsTheComboAndDrainsWithTheWindow) {
    Controller(false);
    held = WeaponNameList::Fists;
    Frames(1);
    Kill();
    // No frame runs between the kill and this check, so the text has to be set by the kill itself
    // and not by a later update.
    EXPECT_EQ(manager->ComboMeterText->Content(), "X1 COMBO with Fists") << "the first kill after a quiet frame";
    Frames(1);
    Kill();
    Frames(1);
    EXPECT_EQ(manager->ComboMeterText->Content(), "X2 COMBO with Fists");
    EXPECT_TRUE(manager->ComboPanel->ActiveSelf());
    Seconds(1.5f);
    // Half of the 3 s window has passed since the second kill, so the slider stands at half. The
    // tolerance of 0.05 is 0.15 s of the window and absorbs the extra frame.
    EXPECT_NEAR(manager->ComboMeterSlider->Value(), 0.5f, 0.05f);
    // Together with the 1.5 s before, this makes more than 3.2 s since the last kill, past the
    // window, so the panel and the text must both be gone.
    Seconds(1.7f);
    EXPECT_FALSE(manager->ComboPanel->ActiveSelf());
    EXPECT_EQ(manager->ComboMeterText->Content(), "");
}

TEST_F(ComboTest, AFinisherEndsTheOtherEffectsLocksAndTheNextComboStartsFresh) {
    auto& controller = Controller(true);
    auto& damage = OnController<combos::DamageBurstCombo>(controller, 2);
    damage.DamagePercentPerStack = 10;
    damage.MaxStacks = 3;
    // 20 s is longer than the whole test, so when the damage effect ends it was stopped by
    // something and did not run out.
    damage.EffectDuration = 20;
    auto& finisher = OnController<combos::EnrageCombo>(controller, 5);
    finisher.IsFinisher = true;
    finisher.EffectDuration = 2;
    // Listed first, as the hero's weapons have it: it still ends the others.
    std::rotate(controller.comboEffectTriggers.begin(), controller.comboEffectTriggers.end() - 1,
                controller.comboEffectTriggers.end());
    // Another weapon's controller beside it must leave this one's meter alone.
    auto& fistsObject = world.CreateObject("FistsController");
    fistsObject.Add<TestWeapon>().Id = WeaponNameList::Fists;
    fistsObject.Add<combos::SpecialWeaponComboController>();
    // The effects and their order must be complete before this frame, in which the controllers
    // start.
    Frames(1);
    for (int i = 0; i < 4; ++i) Kill();
    EXPECT_TRUE(manager->ComboPanel->ActiveSelf()) << "another weapon's controller turned the meter off";
    EXPECT_TRUE(damage.IsActive());
    // The effect starts at the second kill, and kills two, three and four each add a stack. Three
    // stacks of 10 percent make 1.3: the damage goes from 10 to 13 and the second swing from 6 to
    // 7.8.
    EXPECT_EQ(damage.CurrStacks(), 3);
    EXPECT_FLOAT_EQ(weaponObject->damage, 13);
    EXPECT_FLOAT_EQ(weaponObject->swings[1], 7.8f);

    // Fifth kill: the finisher stops the damage effect, which does not start again.
    Kill();
    EXPECT_FALSE(damage.IsActive());
    // The stop has to give back the exact values from before the first stack, for the weapon and
    // for each swing. A remainder would make the weapon stronger with each combo.
    EXPECT_FLOAT_EQ(weaponObject->damage, 10);
    EXPECT_FLOAT_EQ(weaponObject->swings[0], 4);
    EXPECT_TRUE(finisher.IsActive());
    EXPECT_FALSE(controller.ComboAllowed());
    Kill();
    EXPECT_FALSE(damage.IsActive()) << "locked";

    // The finisher lasts 2 s, so it has ended here, but the 3 s window since the last kill is
    // still open. The fresh count below therefore comes from the end of the lock and not from a
    // lapsed window.
    Seconds(2.1f);
    EXPECT_TRUE(controller.ComboAllowed());
    Kill();
    EXPECT_EQ(manager->WeaponComboInfo().ComboMultiplier, 1) << "a fresh weapon combo after the lock";
    Kill();
    EXPECT_TRUE(damage.IsActive());
    // The earlier three stacks are forgotten: the second kill of the fresh combo starts the effect
    // with one.
    EXPECT_EQ(damage.CurrStacks(), 1);

    // Another weapon's kills start nothing here.
    damage.StopEffect();
    held = WeaponNameList::Fists;
    Kill();
    // Two kills with fists bring the weapon combo to 2, the multiplier at which the damage effect
    // starts. It stays off because this controller's own weapon has another id.
    Kill();
    EXPECT_FALSE(damage.IsActive());
}

TEST_F(ComboTest, TheFirstBodysCombosGatherUnderTheManagerAndASecondBodysRemoveThemselves) {
    auto& first = world.CreateObject("HeroCombos");
    first.Add<combos::CombosPlaceholder>();
    // The placeholder moves under the manager during this first frame, so it has its new parent
    // when the next line looks.
    Frames(1);
    EXPECT_EQ(first.Parent(), &manager->Owner());
    // A substitute body built like the hero brings its own.
    auto& second = world.CreateObject("SubstituteCombos");
    second.Add<combos::CombosPlaceholder>();
    second.AddChild("OverallCombo").Add<combos::SpecialWeaponComboController>().WeaponDependent = false;
    // The second body's placeholder and the controller it brought must disappear together. If only
    // the placeholder went, each change of body would leave one more overall controller reacting
    // to the same kills.
    Frames(2);
    EXPECT_EQ(manager->Owner().GetAllInChildren<combos::SpecialWeaponComboController>(true).size(), 0u)
        << "a second overall controller outlives its body";
    EXPECT_EQ(manager->Owner().GetAllInChildren<combos::CombosPlaceholder>(true).size(), 1u);
}

TEST_F(ComboTest, AWeaponControllerWithoutAWeaponStaysLocked) {
    auto& object = world.CreateObject("Bare");
    auto& controller = object.Add<combos::SpecialWeaponComboController>();
    // No object here offers a weapon to compare with a kill, so the controller must refuse combos
    // rather than accept those of any weapon.
    Frames(1);
    EXPECT_FALSE(controller.ComboAllowed());
}

TEST_F(ComboTest, TheSpeedBurstStacksAndStopsAtTheSpeedsOfTheLatestUpgrade) {
    auto& controller = Controller(false);
    auto& speed = OnController<combos::SpeedBurstCombo>(controller, 1);
    speed.MaxStacks = 2;
    Frames(1);
    // Both speeds are taken before the first kill and serve as the reference for the bursts and
    // for what their end must restore.
    const Vec2 base = motor->SpeedMults();
    const float air = motor->AirSpeed();
    Kill();
    Kill();
    EXPECT_EQ(speed.CurrStacks(), 2);
    // Two stacks at the default 10 percent add up to 1.2. They are summed and not compounded,
    // which would give 1.21.
    EXPECT_FLOAT_EQ(motor->SpeedMults().x, base.x * 1.2f);
    EXPECT_FLOAT_EQ(motor->SpeedMults().y, base.y * 1.2f);
    EXPECT_FLOAT_EQ(motor->AirSpeed(), air * 1.2f);
    speed.StopEffect();
    EXPECT_EQ(motor->SpeedMults(), base);
    EXPECT_FLOAT_EQ(motor->AirSpeed(), air);

    // A run-speed upgrade bought while the burst runs stays after it.
    Kill();
    game::character::stats::StatsManager::SaveStat(game::character::stats::StatsList::RunSpeed, 4);
    player->UpdateStats(false);
    // Saving the stat alone changes nothing on the motor: the player reads the new level first,
    // then the motor takes over the player's values. This happens with a burst active, the case in
    // which a stored old speed would do harm.
    motor->SetPlayerStats();
    const Vec2 upgraded = motor->StatsSpeedMults();
    // Makes sure the upgrade really raised the speed. Otherwise the check after the stop could not
    // tell the upgraded speed from the old one.
    ASSERT_GT(upgraded.x, base.x);
    speed.StopEffect();
    EXPECT_EQ(motor->SpeedMults(), upgraded);
    EXPECT_FLOAT_EQ(motor->AirSpeed(), air);

    // A weapon's burst running beside the overall one: the two multiply, and the end of one
    // leaves the other's share.
    auto& weaponController = Controller(true);
    auto& weaponSpeed = OnController<combos::SpeedBurstCombo>(weaponController, 1);
    weaponSpeed.SpeedPercentPerStack = 50;
    Frames(1);
    Kill();
    ASSERT_TRUE(speed.IsActive());
    ASSERT_TRUE(weaponSpeed.IsActive());
    // The earlier stop cleared the overall burst, so this kill gives it one stack of 10 percent
    // and the weapon's burst one of 50 percent. As they multiply, the result is 1.65 times the
    // base and not 1.6.
    EXPECT_FLOAT_EQ(motor->AirSpeed(), air * 1.1f * 1.5f);
    speed.StopEffect();
    EXPECT_FLOAT_EQ(motor->AirSpeed(), air * 1.5f) << "the overall burst's end wiped the weapon's";
    EXPECT_FLOAT_EQ(motor->SpeedMults().x, upgraded.x * 1.5f);
    weaponSpeed.StopEffect();
    EXPECT_EQ(motor->SpeedMults(), upgraded);
}

TEST_F(ComboTest, KnockDownProtectionGivesBackExactlyTheCountsItTook) {
    auto& controller = Controller(false);
    auto& steady = OnController<combos::ImuneToFallCombo>(controller, 1);
    steady.CollisionInvul = true;
    steady.ExplosionInvul = true;
    steady.MaxStacks = 3;
    Frames(1);
    ASSERT_FALSE(player->RDCollInvul());
    player->SetRDCollInvul(true);  // another source (a flight) holds one
    Kill();
    Kill();
    // Each kill takes one count. With the other source the player's collision protection now has
    // three, and the stop gives back only these two.
    EXPECT_EQ(steady.CollisionCountsHeld(), 2);
    EXPECT_TRUE(player->RDExpInvul());
    steady.StopEffect();
    EXPECT_TRUE(player->RDCollInvul()) << "the other source keeps its count";
    EXPECT_FALSE(player->RDExpInvul()) << "no lasting immunity";
    player->SetRDCollInvul(false);
    EXPECT_FALSE(player->RDCollInvul());
    // A stop without stacks gives nothing back.
    steady.StopEffect();
    // The new count belongs to someone else. If the stop below gave back the two stacks a second
    // time, it would take this count away.
    player->SetRDCollInvul(true);
    steady.StopEffect();
    EXPECT_TRUE(player->RDCollInvul());
}

TEST_F(ComboTest, HealthExperienceAndDefenceEffects) {
    auto& controller = Controller(false);
    auto& health = OnController<combos::HPRegenCombo>(controller, 1);
    auto& experience = OnController<combos::ExperienceBurstCombo>(controller, 1);
    auto& defence = OnController<combos::DefenceBurstCombo>(controller, 1);
    defence.MaxStacks = 2;
    defence.DefencePerStack.SetValue(DamageType::Bullet, 0.1f);
    // Both values start as the opposite of what is expected, so the checks fail if the port is
    // never called.
    int gained = -1;
    bool vip = true;
    combos::Ports().AddExperience = [&](int exp, bool useVip) {
        gained = exp;
        vip = useVip;
    };
    Frames(1);
    const float bullet = player->Defence.GetValue(DamageType::Bullet);
    player->Health.Setup(90, 100);
    Kill();
    // At a multiplier of 1 the effect heals 5 percent of the maximum, so 90 becomes 95.
    EXPECT_NEAR(player->Health.Current, 95, 1e-3f);
    EXPECT_EQ(gained, 5) << "0.05 of a 100-experience victim";
    EXPECT_FALSE(vip);
    Kill();
    // Two kills give two stacks of 0.1 on top of the player's own bullet defence, which need not
    // be zero.
    EXPECT_NEAR(player->Defence.GetValue(DamageType::Bullet), bullet + 0.2f, 1e-5f);
    defence.StopEffect();
    EXPECT_FLOAT_EQ(player->Defence.GetValue(DamageType::Bullet), bullet);
    // A defence upgrade bought while the burst runs stays after it.
    Kill();
    ASSERT_TRUE(defence.IsActive());
    game::character::stats::StatsManager::SaveStat(game::character::stats::StatsList::BulletsDefence, 3);
    player->UpdateStats(false);
    // Read while the burst is still active. The update rewrites the table from the stats, so the
    // burst's share is already gone from it, and the stop must not subtract that share again.
    const float upgraded = player->Defence.GetValue(DamageType::Bullet);
    ASSERT_GT(upgraded, bullet);
    defence.StopEffect();
    EXPECT_FLOAT_EQ(player->Defence.GetValue(DamageType::Bullet), upgraded) << "the upgrade was undone";

    // At x20 the health share is capped at half, and the sum may pass the maximum.
    combos::ComboInfo big;
    big.ComboMultiplier = 20;
    big.LastVictim = engine::Ref<HitEntity>(Kill());
    // The kill that supplied the victim started the effects too and changed the health, so the
    // health is set again after it.
    player->Health.Setup(90, 100);
    health.StartEffect(big);
    // At 5 percent per step a multiplier of 20 would heal the whole maximum. The cap at half gives
    // 50, and 90 + 50 = 140 is kept although the maximum is 100.
    EXPECT_FLOAT_EQ(player->Health.Current, 140);
    experience.StartEffect(big);
    EXPECT_EQ(gained, 100) << "capped at MaxAdditionalExpMult";
}

TEST_F(ComboTest, ABuffRunsItsDurationAddsToItWhenStackableAndStopsByItself) {
    auto& object = world.CreateObject("Buff");
    auto& buff = object.Add<combos::EnrageCombo>();
    buff.EffectDuration = 2;
    buff.MaxStacks = 2;
    Frames(1);
    buff.StartEffect();
    buff.StartEffect();
    buff.StartEffect();
    // Three starts but two stacks: the third is held at the maximum. Without a stackable duration
    // the buff still ends about 2 s after these starts.
    EXPECT_EQ(buff.CurrStacks(), 2);
    Seconds(1.9f);
    EXPECT_TRUE(buff.IsActive());
    Seconds(0.2f);
    EXPECT_FALSE(buff.IsActive());
    EXPECT_EQ(buff.CurrStacks(), 0);

    buff.StackableDuration = true;
    buff.StartEffect();
    Seconds(1);
    buff.StartEffect();
    // 3.5 s after the first start. A restarted duration would have ended at 3 s, so being active
    // here shows that the second start added its 2 s, and the end comes at 4 s.
    Seconds(2.5f);
    EXPECT_TRUE(buff.IsActive()) << "2 s + 2 s from the first start";
    Seconds(0.6f);
    EXPECT_FALSE(buff.IsActive());

    combos::ComboInfo five;
    five.ComboMultiplier = 5;
    buff.MultAsStackCount = true;
    buff.StartEffect(five);
    EXPECT_EQ(buff.CurrStacks(), 5) << "the multiplier sets the count, above MaxStacks too";
}

TEST_F(ComboTest, ThePlayersDeathResetsTheCombosAndStopsTheEffects) {
    auto& controller = Controller(false);
    auto& speed = OnController<combos::SpeedBurstCombo>(controller, 1);
    Frames(1);
    Kill();
    Kill();
    ASSERT_TRUE(speed.IsActive());
    // The death has no killer. It reaches the combos through the death manager that the fixture
    // created, and the two frames after it leave time for the announcement.
    player->OnHit(DamageType::Instant, nullptr, 10000, Vec3(0), Vec3(0), 0);
    Frames(2);
    EXPECT_EQ(manager->OverallComboInfo().ComboMultiplier, 0);
    EXPECT_FALSE(speed.IsActive());
}

TEST_F(ComboTest, TheFlightTrailPlaysOnlyWhileTheHeroSuperFlies) {
    auto* trail = body->Find("FlightTrail");
    ASSERT_NE(trail, nullptr);
    auto* vfx = trail->Get<combos::VFXTriggerableOnFly>();
    ASSERT_NE(vfx, nullptr);
    EXPECT_FALSE(vfx->Playing());
    motor->StartSuperFlyEvent.Raise();
    EXPECT_TRUE(vfx->Playing());
    EXPECT_TRUE(trail->Get<engine::ParticleSystem>()->IsPlaying());
    motor->StopSuperFlyEvent.Raise();
    EXPECT_FALSE(vfx->Playing());
    // Started again so that the second way to stop is tested on a playing trail: disabling the
    // player must end it even though the flight never reported its own end.
    motor->StartSuperFlyEvent.Raise();
    player->PlayerDisableEvent.Raise();
    EXPECT_FALSE(vfx->Playing());
}

}  // namespace
}  // namespace combo_test
