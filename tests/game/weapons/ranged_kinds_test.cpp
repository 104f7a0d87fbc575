// The ranged weapons in the player's hands and an NPC's: the reload from the stored reserve and
// the ammunition label, the stamina-paid energy weapon, the minigun's spin-up.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/store/key_value_store.h"
#include "engine/ui/text/text.h"
#include "game/character/player/player.h"
#include "game/character/stats/stats_manager.h"
#include "game/core/profile/base_profile.h"
#include "game/progression/shop/shop_manager.h"
#include "game/weapons/ammo/ammo_manager.h"
#include "game/weapons/core/weapon_controller.h"
#include "game/weapons/core/weapons_ports.h"
#include "game/weapons/ranged/energy_ammo_ranged_weapon.h"
#include "game/weapons/ranged/minigun_ranged_weapon.h"
#include "game/weapons/ranged/ranged_weapon.h"

namespace {

using game::character::player::Player;
using game::character::stats::StatsList;
using game::progression::shop::ShopManager;
using game::weapons::AmmoTypes;
using game::weapons::EnergyAmmoRangedWeapon;
using game::weapons::MinigunRangedWeapon;
using game::weapons::RangedAttackState;
using game::weapons::RangedWeapon;
using game::weapons::WeaponController;
using game::weapons::ammo::AmmoItem;
using game::weapons::ammo::AmmoManager;

// The stored reserve and the ammunition container must use the same id, since the weapon's reserve
// is read and written under it.
constexpr int NineMillimetreId = 3001;

// Sets up a player with a weapon holder, an ammunition label and a store of its own on disk, so
// that a test can compare the magazine, the label and the stored reserve after each step.
class RangedKindsTest : public ::testing::Test {
protected:
    RangedKindsTest() {
        engine::ResetProcessState();
        engine::log::SetConsole(false);
        file = std::filesystem::temp_directory_path() / ("kestrel-ranged-" + std::to_string(getpid()) + ".db");
        std::filesystem::remove(file);
        store = std::make_unique<engine::KeyValueStore>(file);
        store->Attach(world);
        listener = engine::log::AddListener([this](engine::log::Level level, std::string_view line) {
            if (level >= engine::log::Level::Error) errors.emplace_back(line);
        });
        ammo = &world.CreateObject("AmmoManager").Add<AmmoManager>();
        auto& hero = world.CreateObject("Hero");
        hero.SetTag("Player");
        player = &hero.Add<Player>();
        player->Remote = true;  // no input, no stamina refill: the test spends it
        holder = &hero.Add<WeaponController>();
        label = &hero.AddChild("AmmoText").Add<engine::Text>();
        // The label is connected before Initialization(), so the holder has it from the start.
        holder->AmmoText = engine::Ref<engine::Text>(*label);
        holder->Initialization();
        // The lambda captures the fixture, so it must not be called once the fixture is gone.
        game::weapons::Ports().Player = [this] { return player; };
    }
    ~RangedKindsTest() override {
        engine::log::RemoveListener(listener);
        engine::log::SetConsole(true);
        // The order matters: the world shuts down while its store still exists, the store is then
        // closed, and only after that is its file deleted.
        world.Quit();
        store.reset();
        engine::ResetProcessState();
        std::filesystem::remove(file);
    }
    // Rounds to whole frames of 20 ms, with halves going up: 0.25 s is 12.5 frames and runs 13, or
    // 0.26 s.
    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 50 + 0.5); ++i) {
            clock.Advance(0.02);
            world.RunFrame(0.02f);
        }
    }
    template <class Kind>
    Kind& Weapon(engine::SceneObject& carrier, const char* name) {
        auto& weapon = carrier.AddChild(name).Add<Kind>();
        weapon.Owner().AddChild("Muzzle").SetLocalPosition(engine::Vec3(0, 0, 0.5f));
        // The weapon stays inactive until it is drawn. A test that uses no holder, as the
        // minigun's does, has to activate it itself.
        weapon.Owner().SetActive(false);
        return weapon;
    }
    /// Takes the weapon in hand the way the holder does.
    void Draw(RangedWeapon& weapon) {
        holder->AddWeaponInList(weapon);
        // Index 0 is right because each test hands the holder a single weapon. A second one would
        // need an index of its own.
        holder->InitWeapon(0);
        Seconds(0.02);
    }

    engine::SimulatedClock clock{0};
    engine::World world{clock};
    engine::PhysicsWorld physics{world};
    std::filesystem::path file;
    std::unique_ptr<engine::KeyValueStore> store;
    AmmoManager* ammo = nullptr;
    Player* player = nullptr;
    WeaponController* holder = nullptr;
    engine::Text* label = nullptr;
    std::vector<std::string> errors;
    int listener = 0;
};

}  // namespace

TEST_F(RangedKindsTest, AThirtyRoundMagazineWithFiveInReserveReadsFiveOverNothingAfterTheReload) {
    ShopManager::SetBIValue(NineMillimetreId, 35);
    // The 30 given here is the size of one stack: AddAmmo() at the end of the test raises the
    // reserve from 0 to 30.
    ammo->CreateContainer(AmmoItem{NineMillimetreId, AmmoTypes::mm9, 30});
    auto& rifle = Weapon<RangedWeapon>(player->Owner(), "Rifle");
    rifle.AmmoType = AmmoTypes::mm9;
    rifle.AmmoCartridgeCapacity = 30;
    rifle.AttackDelay = 0.1f;
    rifle.RechargeDelay = 1.5f;
    Draw(rifle);
    ASSERT_TRUE(rifle.AmmoContainer);
    EXPECT_EQ(label->Content(), "30 / 5") << "an empty magazine is filled at once when drawn";
    // Drawing moves 30 of the 35 stored rounds into the magazine, and the stored count drops to 5
    // at the same moment as the label.
    EXPECT_EQ(ShopManager::GetBIValue(NineMillimetreId, false), 5);

    for (int shot = 0; shot < 30; ++shot) {
        // Six frames, or 0.12 s, pass the attack delay of 0.1 s, so each of the 30 calls finds the
        // rifle ready.
        Seconds(0.12);
        rifle.Attack(player);  // no aiming service: each shot spends its cartridge and hits nothing
    }
    EXPECT_EQ(label->Content(), "0 / 5");
    Seconds(0.12);
    EXPECT_EQ(rifle.GetRangedAttackState(), RangedAttackState::Recharge);
    Seconds(1.0);
    EXPECT_EQ(rifle.GetRangedAttackState(), RangedAttackState::Recharge) << "the reload takes its time";
    // The three waits put the checks at 0.12, 1.12 and 1.72 s after the last shot, so the reload
    // of 1.5 s is seen running twice and then finished.
    Seconds(0.6);
    // The reserve is smaller than the magazine, so the reload takes the 5 rounds that exist and
    // leaves the magazine partly filled.
    EXPECT_EQ(label->Content(), "5 / 0");
    EXPECT_EQ(ShopManager::GetBIValue(NineMillimetreId, false), 0) << "the reserve left is stored at the reload";

    // Put away and drawn again, the magazine goes back and comes out at once.
    holder->DeInitWeapon(&rifle);
    EXPECT_EQ(ShopManager::GetBIValue(NineMillimetreId, false), 5);
    Draw(rifle);
    EXPECT_EQ(label->Content(), "5 / 0");
    // Only the single frame in Draw() has passed, so the 5 rounds came back without the timed
    // reload.
    EXPECT_EQ(rifle.GetRangedAttackState(), RangedAttackState::Shoot);

    // A stack picked up lands in the label at once.
    ammo->AddAmmo(AmmoTypes::mm9);
    EXPECT_EQ(label->Content(), "5 / 30");
    EXPECT_EQ(ShopManager::GetBIValue(NineMillimetreId, false), 30);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(RangedKindsTest, AnEnergyWeaponSpendsStaminaAndItsBonusNeverCompounds) {
    game::core::BaseProfile::StoreValue(2, "RangedWeaponDamage");  // +20 %
    player->stats.Init();
    ASSERT_FLOAT_EQ(player->stats.GetPlayerStat(StatsList::RangedWeaponDamage), 0.2f);
    auto& blaster = Weapon<EnergyAmmoRangedWeapon>(player->Owner(), "Blaster");
    blaster.EnergyPerShot = 10;
    blaster.Damage = 20;
    blaster.AttackDelay = 0.2f;
    // Three rounds of drawing and putting away would show a bonus that builds on itself: 20 would
    // become 24, then 28.8, then 34.56.
    for (int draw = 0; draw < 3; ++draw) {
        SCOPED_TRACE(draw);
        Draw(blaster);
        EXPECT_FLOAT_EQ(blaster.Damage, 24) << "the authored damage plus 20 %, at every draw";
        holder->DeInitWeapon(&blaster);
    }
    Draw(blaster);
    player->stats.stamina.Setup(35, 100);
    // Stamina of 35 at 10 a shot pays for three whole shots, and the remaining 5 buys none.
    EXPECT_EQ(blaster.AmmoInCartridgeCount(), 3);
    EXPECT_EQ(blaster.AmmoCountText(), "3");
    int shots = 0;
    // Ten waits of 0.26 s leave time for far more than three shots at a delay of 0.2 s, so it is
    // the stamina that stops the firing.
    for (int i = 0; i < 10; ++i) {
        Seconds(0.25);
        if (blaster.GetRangedAttackState() == RangedAttackState::Shoot) {
            blaster.Attack(player);
            ++shots;
        }
    }
    EXPECT_EQ(shots, 3);
    EXPECT_FLOAT_EQ(player->stats.stamina.Current, 5);
    EXPECT_EQ(blaster.GetRangedAttackState(), RangedAttackState::Idle) << "short of stamina it waits, never reloads";
    EXPECT_FALSE(blaster.IsRecharging);
}

TEST_F(RangedKindsTest, AGunDrawnAgainWhileInHandTakesThePlayersBonusOnce) {
    game::core::BaseProfile::StoreValue(2, "RangedWeaponDamage");  // +20 %
    player->stats.Init();
    auto& rifle = Weapon<RangedWeapon>(player->Owner(), "Rifle");
    rifle.Damage = 20;
    Draw(rifle);
    EXPECT_FLOAT_EQ(rifle.Damage, 24);
    // A locked set's bare-hands switch draws the weapon in hand again without putting it away.
    for (int again = 0; again < 2; ++again) holder->InitWeapon(0);
    // Drawing again without putting away must start from the authored 20 each time. Starting from
    // the current 24 would give 28.8 after one more draw.
    EXPECT_FLOAT_EQ(rifle.Damage, 24) << "the bonus is applied to the authored damage only";
    holder->DeInitWeapon(&rifle);
    EXPECT_FLOAT_EQ(rifle.Damage, 20) << "put away, the authored damage";
}

TEST_F(RangedKindsTest, TheMinigunSpinsUpBeforeItsFirstShotAndSlowsAfterTheLast) {
    auto& gunner = world.CreateObject("Gunner");
    gunner.Add<game::character::damage::HitEntity>();
    auto& minigun = Weapon<MinigunRangedWeapon>(gunner, "Minigun");
    auto& barrel = minigun.Owner().AddChild("Barrel");
    minigun.RotatedObject = engine::Ref<engine::SceneObject>(barrel);
    minigun.RotateToShooting = 10;
    minigun.CrankingCounter = 5;  // 2 s to spin up
    minigun.AttackDelay = 0.1f;
    // At one shot each 0.1 s, 4 s of fire cannot empty 200 rounds, so no reload disturbs the
    // timing.
    minigun.AmmoCartridgeCapacity = 200;
    minigun.AmmoOutOfCartridgeCount = 1000;
    minigun.Owner().SetActive(true);
    minigun.Init();
    double firstShot = -1;
    int shots = 0;
    for (int step = 0; step < 200; ++step) {  // 4 s of held fire
        Seconds(0.02);
        if (minigun.GetRangedAttackState() == RangedAttackState::Shoot) {
            if (firstShot < 0) firstShot = step * 0.02;
            minigun.Attack(gunner.Get<game::character::damage::HitEntity>(), engine::VecForward);
            ++shots;
        }
    }
    // The time is taken at the start of a step of 0.02 s, so the tolerance allows about three
    // frames either way.
    EXPECT_NEAR(firstShot, 2.1, 0.06) << "2 s of spin-up, then a full attack delay";
    EXPECT_GT(shots, 10);
    // For a unit quaternion |w| is the cosine of half the angle, and it is 1 only without
    // rotation. The absolute value is needed because q and -q describe the same turn.
    EXPECT_LT(std::abs(barrel.LocalRotation().w), 0.99999f) << "the barrel turned";
    const float spinning = minigun.CurrentRotateSpeed();
    Seconds(1.0);
    EXPECT_FLOAT_EQ(minigun.CurrentRotateSpeed(), spinning) << "still spinning a second after the last shot";
    Seconds(3.0);
    EXPECT_FLOAT_EQ(minigun.CurrentRotateSpeed(), 0);
}

TEST_F(RangedKindsTest, AStaminaReserveCountsThePlayersWholeStamina) {
    auto& battery = ammo->Owner().AddChild("Battery").Add<game::weapons::ammo::EnergyAmmoContainer>();
    battery.IsPlayer = true;
    // The count set here must not show: for the player's container 42.7 stamina is read and cut
    // down to 42.
    battery.SetAmmoCount(7);
    Seconds(0.02);
    player->stats.stamina.Setup(42.7f, 100);
    EXPECT_EQ(battery.AmmoCount(), 42);
    auto& stored = ammo->Owner().AddChild("HVBattery").Add<game::weapons::ammo::EnergyAmmoContainer>();
    stored.SetAmmoCount(7);
    EXPECT_EQ(stored.AmmoCount(), 7) << "not the player's: its own count";
}
