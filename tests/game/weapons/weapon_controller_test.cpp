// The weapon holder: requests are only recorded and every animation callback repeats the last one;
// the slots (the bare hands, equipping into the slot in hand, temporary weapons, unequipping); a
// magazine that reloads from its own reserve; the body's sound on the in-game channel.

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/template.h"
#include "engine/store/key_value_store.h"
#include "engine/ui/text/text.h"
#include "game/core/sound/base_sound_controller.h"
#include "game/core/sound/sound_manager.h"
#include "game/weapons/core/ui_weapon_helper.h"
#include "game/weapons/core/weapon_manager.h"
#include "game/weapons/core/weapons_ports.h"
#include "game/weapons/ranged/ranged_weapon.h"
#include "tests/game/weapons/weapons_fixture.h"

namespace weapons_test {
namespace {

using game::weapons::AttackMethod;
using game::weapons::RangedWeapon;
using game::weapons::WeaponController;
using game::weapons::WeaponSlot;
using game::weapons::WeaponSlotTypes;

// Builds a holder with three slots at indices 0 to 2, the first holding the bare hands, and
// replaces the saved loadout with a map and a counter of saves so that tests can see what the
// holder stores.
class HolderTest : public WeaponsWorld {
protected:
    HolderTest() {
        owner = &MakeBody(Vec3(0), Faction::Gang, "Holder");
        holder = &owner->Owner().Add<WeaponController>();
        for (WeaponSlotTypes kind : {WeaponSlotTypes::None, WeaponSlotTypes::Melee, WeaponSlotTypes::Additional}) {
            WeaponSlot slot;
            slot.WeaponSlotType = kind;
            slot.Placeholder = engine::Ref<engine::SceneObject>(owner->Owner());
            holder->WeaponSet.Slots.push_back(slot);
        }
        auto& hands = owner->Owner().AddChild("Fists");
        fists = &hands.Add<CountingWeapon>();
        // The fists go into slot 0 before Initialization(), which is expected to leave them in
        // hand.
        holder->WeaponSet.Slots[0].WeaponInstance = engine::Ref<game::weapons::Weapon>(*fists);
        auto& ports = game::weapons::Ports();
        // Asking for a key with operator[] alone would insert it. The check with contains() keeps
        // reads from adding keys, so a key in the map was put there by a write.
        ports.LoadoutValue = [this](const std::string& key) { return loadout.contains(key) ? loadout[key] : 0; };
        ports.SetLoadoutValue = [this](const std::string& key, int id) { loadout[key] = id; };
        ports.SaveLoadout = [this] { ++saves; };
        holder->Initialization();
    }

    std::map<std::string, int> loadout;
    int saves = 0;
    HitEntity* owner = nullptr;
    WeaponController* holder = nullptr;
    CountingWeapon* fists = nullptr;
};

const engine::Template& Pistol() {
    static const engine::Template made{"TestPistol", [](engine::SceneObject& root) {
                                           root.AddChild("Muzzle").SetLocalPosition(Vec3(0, 0, 0.2f));
                                           auto& gun = root.Add<RangedWeapon>();
                                           // The magazine holds 30 but the reserve only 5, so even
                                           // a full reload shows "5 / 0".
                                           gun.AmmoCartridgeCapacity = 30;
                                           gun.AmmoOutOfCartridgeCount = 5;
                                           gun.AttackDelay = 0.1f;
                                           gun.RechargeDelay = 1;
                                       }};
    return made;
}

TEST_F(HolderTest, ARequestIsOnlyRecordedAndEveryCallbackRepeatsTheLastOne) {
    ASSERT_EQ(holder->CurrentWeapon(), fists) << "the bare hands in hand after initialization";
    EXPECT_EQ(holder->PendingAttack().Method, AttackMethod::None);
    std::vector<std::string> errors;
    const int listener = engine::log::AddListener([&](engine::log::Level level, std::string_view line) {
        if (level == engine::log::Level::Error) errors.emplace_back(line);
    });
    // Nothing has been requested yet, so the callback must fire nothing and log exactly one error.
    holder->AttackWithWeapon();
    EXPECT_EQ(fists->Plain + fists->Along + fists->AtVictim, 0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Unsupported attack method!");

    holder->Attack(Vec3(1, 0, 0));
    EXPECT_EQ(fists->Along, 0) << "asking fires nothing";
    holder->AttackWithWeapon();
    holder->AttackWithWeapon();
    EXPECT_EQ(fists->Along, 2) << "the request is repeated until another replaces it";
    EXPECT_EQ(fists->LastDirection, Vec3(1, 0, 0));
    HitEntity& victim = MakeBody(Vec3(3, 0, 0), Faction::Police, "Victim");
    holder->Attack(victim);
    // The request against a victim has replaced the one with a direction, so this callback raises
    // AtVictim and leaves Along at 2.
    holder->AttackWithWeapon();
    EXPECT_EQ(fists->AtVictim, 1);
    holder->Attack();
    holder->AttackWithWeapon();
    EXPECT_EQ(fists->Plain, 1);
    // The listener refers to the local `errors`, so it has to go before the test returns.
    engine::log::RemoveListener(listener);
}

TEST_F(HolderTest, EquippingTheSlotInHandLeavesTheBareHandsAndTemporaryWeaponsNeverRunOut) {
    holder->ChooseSlot(2);
    EXPECT_EQ(holder->m_CurrentSoltIndex(), 2);
    // The return value is the id of the weapon that was in the slot, 0 for an empty one. A refusal
    // gives -1, as the end of the test shows.
    EXPECT_EQ(holder->EquipWeapon(17, Pistol(), 2, false), 0) << "nothing was equipped before";
    EXPECT_EQ(holder->CurrentWeapon(), fists) << "the slot in hand gave way to the bare hands";
    EXPECT_EQ(loadout["WeaponSlot2"], 17);
    EXPECT_EQ(saves, 1);
    // The slot holds a live instance made from the template. The same pointer is compared later,
    // to show that choosing the slot draws this instance and not a new one.
    auto* pistol = dynamic_cast<RangedWeapon*>(holder->WeaponSet.Slots[2].WeaponInstance.Get());
    ASSERT_NE(pistol, nullptr);
    EXPECT_FALSE(pistol->Owner().ActiveSelf()) << "an equipped slot holds an inactive instance";
    EXPECT_TRUE(pistol->IsFiniteAmmo);

    holder->ChooseSlot(2);
    EXPECT_EQ(holder->CurrentWeapon(), pistol);
    EXPECT_TRUE(pistol->Owner().ActiveSelf());
    holder->ActivateFists();
    EXPECT_EQ(holder->CurrentWeapon(), fists);
    EXPECT_EQ(holder->m_CurrentSoltIndex(), 2) << "the bare hands keep the slot chosen last";

    EXPECT_EQ(holder->EquipWeapon(18, Pistol(), 1, true), 0);
    EXPECT_EQ(loadout["WeaponSlot1"], 18) << "a temporary weapon is in the loadout in memory";
    // The count stays at 1 from the pistol equipped before, so the temporary weapon changed the
    // loadout without a save.
    EXPECT_EQ(saves, 1) << "but the loadout is not saved";
    auto* handedOut = dynamic_cast<RangedWeapon*>(holder->WeaponSet.Slots[1].WeaponInstance.Get());
    ASSERT_NE(handedOut, nullptr);
    EXPECT_FALSE(handedOut->IsFiniteAmmo);

    holder->UnEquipWeapon(2);
    // This must come before the next line, whose operator[] would create a missing key with 0 and
    // hide the difference between a removed key and one set to 0.
    EXPECT_TRUE(loadout.contains("WeaponSlot2"));
    EXPECT_EQ(loadout["WeaponSlot2"], 0) << "unequipping stores 0 and keeps the key";
    EXPECT_TRUE(holder->WeaponSlotIsEmpty(2));

    holder->LockWeponSet();
    EXPECT_EQ(holder->EquipWeapon(19, Pistol(), 2, false), -1) << "a locked set refuses";
    EXPECT_EQ(holder->EquipWeapon(19, Pistol(), 7, false), -1) << "so does a slot beyond the set";
}

// Not the player's: the pistol reloads from its own reserve, not the store's.
TEST_F(HolderTest, AGangstersPistolDrawnEmptyFillsAtOnceAndReloadsInTimeWhenEmptiedInHand) {
    holder->EquipWeapon(17, Pistol(), 2, false);
    holder->ChooseSlot(2);
    auto* pistol = dynamic_cast<RangedWeapon*>(holder->CurrentWeapon());
    ASSERT_NE(pistol, nullptr);
    // One frame is far less than the reload delay of 1 s, so the rounds found next did not come
    // from a timed reload.
    Frames(1);
    EXPECT_EQ(pistol->AmmoInCartridgeCount(), 5) << "the empty magazine filled from the reserve as it was drawn";
    EXPECT_EQ(pistol->AmmoCountText(), "5 / 0");
    // Emptied in hand, with a reserve again: a timed reload.
    pistol->Discharge();
    // The first fill used up the reserve, so it is given 5 rounds again. Without them the emptied
    // pistol would have nothing to reload from.
    pistol->AmmoOutOfCartridgeCount = 5;
    EXPECT_EQ(pistol->GetRangedAttackState(), game::weapons::RangedAttackState::Recharge);
    // 1.1 s is just over the pistol's reload delay of 1 s.
    Seconds(1.1f);
    EXPECT_FALSE(pistol->IsRecharging);
    EXPECT_EQ(pistol->AmmoCountText(), "5 / 0");
    EXPECT_EQ(pistol->GetRangedAttackState(), game::weapons::RangedAttackState::Shoot);
}

// A body's shots fall silent with the game's sounds: its sound follows the in-game channel.
TEST_F(HolderTest, ABodysSoundFollowsTheInGameChannelOnceItsHolderIsSetUp) {
    const auto file = std::filesystem::temp_directory_path() / ("kestrel-sound-" + std::to_string(getpid()) + ".db");
    std::filesystem::remove(file);
    engine::KeyValueStore save(file);
    save.Attach(world);
    HitEntity& body = MakeBody(Vec3(5, 0, 0), Faction::Gang, "Shooter");
    auto& source = body.Owner().Add<engine::AudioSource>();
    auto& sound = body.Owner().Add<game::core::BaseSoundController>();
    auto& shooter = body.Owner().Add<WeaponController>();
    // The sound controller is already on the body when the holder is initialised, and it is this
    // call that is expected to switch it to the in-game channel.
    shooter.Initialization();
    EXPECT_TRUE(sound.IsInGameSound);
    auto& sounds = game::core::SoundManager::Instance();
    sounds.GameSoundChanged.Raise(0);
    EXPECT_FLOAT_EQ(source.Volume, 0) << "muted with the game's sounds";
    sounds.GameSoundChanged.Raise(0.5f);
    EXPECT_FLOAT_EQ(source.Volume, 0.5f);
    // The local store is destroyed before the fixture's world, so the world is shut down first,
    // while the store still exists.
    world.Quit();
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace weapons_test

namespace weapons_test {
namespace {

// The weapon-choice panel's slot buttons: a locked slot offers its item and takes nothing; an
// open one takes the slot and closes the panel.
TEST_F(HolderTest, ASlotButtonTakesItsSlotOrOffersTheLockedSlotsItem) {
    game::weapons::Ports().Player = [this] { return owner; };
    // A slot with an item to buy counts as locked as long as the ItemOwned port answers no for
    // that item.
    holder->WeaponSet.Slots[2].BuyToUnlock = 41;
    bool owned = false;
    game::weapons::Ports().ItemOwned = [&owned](int) { return owned; };
    int offered = 0;
    std::function<void()> afterPurchase;
    // The port keeps the callback instead of running it, so the test can look at the state between
    // the offer and the completed purchase.
    game::weapons::Ports().BuyWeaponSlot = [&](int item, std::function<void()> done) {
        offered = item;
        afterPurchase = std::move(done);
    };
    auto& managerObject = world.CreateObject("Weapons");
    auto& panel = world.CreateObject("WeaponPanel");
    auto& manager = managerObject.Add<game::weapons::WeaponManager>();
    manager.chooseWeaponPanel = engine::Ref<engine::SceneObject>(panel);
    // The unlocked slot 1 gets a pistol, so the second button has something other than the fists
    // to put in hand.
    holder->EquipWeapon(17, Pistol(), 1, false);

    auto& lockedButton = world.CreateObject("Slot2").Add<game::weapons::UIWeaponHelper>();
    lockedButton.RelatedSlotIndex = 2;
    EXPECT_TRUE(lockedButton.SlotIsLocked());
    lockedButton.OnClick();
    EXPECT_EQ(offered, 41) << "a locked slot offers its item";
    EXPECT_EQ(holder->CurrentWeapon(), fists) << "and takes nothing";
    EXPECT_TRUE(panel.ActiveSelf());
    owned = true;
    // Ownership changes before the callback runs, so that code run on completion already sees the
    // item as bought.
    afterPurchase();
    EXPECT_FALSE(lockedButton.SlotIsLocked());

    auto& button = world.CreateObject("Slot1").Add<game::weapons::UIWeaponHelper>();
    button.RelatedSlotIndex = 1;
    button.OnClick();
    EXPECT_EQ(holder->m_CurrentSoltIndex(), 1);
    EXPECT_NE(holder->CurrentWeapon(), fists);
    EXPECT_FALSE(panel.ActiveSelf()) << "choosing closes the panel";
}

}  // namespace
}  // namespace weapons_test
