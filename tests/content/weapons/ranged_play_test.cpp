// The hero's ranged weapons in the real Game scene, with the HUD's ammunition label: a 30-round
// rifle with 5 cartridges in reserve reads "5 / 0" after its reload, the laser spends stamina, the
// minigun spins up before its first shot. Pictures go to $KESTREL_PICTURE_DIR as ranged-*.png.

#include <cstdlib>
#include <string>

#include "content/session/game_session.h"
#include "content/weapons/weapon_templates.h"
#include "engine/input/input_injector.h"
#include "engine/input/raw_input.h"
#include "engine/scene/world.h"
#include "engine/ui/text/text.h"
#include "game/character/player/player.h"
#include "game/progression/shop/shop_manager.h"
#include "game/weapons/ammo/ammo_manager.h"
#include "game/weapons/core/weapon_controller.h"
#include "game/weapons/ranged/minigun_ranged_weapon.h"
#include "game/weapons/ranged/ranged_weapon.h"
#include "play/playtest.h"

namespace {

using game::weapons::AmmoTypes;
using game::weapons::RangedWeapon;
using game::weapons::WeaponController;
using game::weapons::WeaponNameList;

class RangedPlay : public play::Playtest {
protected:
    /// Equips the model in the first slot of its class and takes it in hand.
    RangedWeapon& Draw(WeaponNameList model, int slot) {
        EXPECT_GE(holder->EquipWeapon(static_cast<int>(model), content::weapons::WeaponTemplate(model), slot, false),
                  0);
        holder->ChooseSlot(slot);
        Seconds(0.3);
        auto* weapon = dynamic_cast<RangedWeapon*>(holder->CurrentWeapon());
        EXPECT_NE(weapon, nullptr);
        return *weapon;
    }
    void Fire(bool down) {
        if (down)
            Game().Injector().PressMouse(engine::MouseButton::Left);
        else
            Game().Injector().ReleaseMouse(engine::MouseButton::Left);
    }
    void Picture(const std::string& name) {
        if (pictures) SavePicture(name);
    }
    std::string Label() const { return holder->AmmoText ? holder->AmmoText->Content() : std::string("(none)"); }

    WeaponController* holder = nullptr;
    bool pictures = false;
};

TEST_F(RangedPlay, TheLabelReadsFiveOverNothingAfterAReloadTheLaserSpendsStaminaTheMinigunSpinsUp) {
    pictures = std::getenv("KESTREL_PICTURE_DIR") != nullptr;
    Boot("Game", pictures);
    Seconds(2);
    Tap("Tab");  // catch the pointer: the mouse fires
    auto* hero = World().Find("Player");
    ASSERT_NE(hero, nullptr);
    holder = hero->Get<WeaponController>();
    auto* player = hero->Get<game::character::player::Player>();
    ASSERT_NE(holder, nullptr);
    ASSERT_TRUE(holder->AmmoText);
    auto* store = game::weapons::ammo::AmmoManager::Instance();
    ASSERT_NE(store, nullptr);

    // The rifle: 35 cartridges of 5.56 in the stored reserve, a magazine of 30.
    holder->ChooseSlot(0);
    auto* nato = store->GetContainer(AmmoTypes::NATO556mm);
    ASSERT_NE(nato, nullptr);
    nato->SetAmmoCount(35);
    nato->SaveAmmo();
    const int rifleSlot = holder->WeaponSet.FirstSlotOfType(game::weapons::WeaponSlotTypes::Main);
    ASSERT_GE(rifleSlot, 0);
    RangedWeapon& rifle = Draw(WeaponNameList::M4A1, rifleSlot);
    EXPECT_EQ(Label(), "30 / 5");
    Fire(true);
    for (int i = 0; i < 100 && rifle.AmmoInCartridgeCount() > 0; ++i) Seconds(0.1);
    EXPECT_EQ(rifle.AmmoInCartridgeCount(), 0);
    for (int i = 0; i < 40 && !rifle.IsRecharging; ++i) Seconds(0.05);
    EXPECT_TRUE(rifle.IsRecharging) << "held fire on an empty magazine reloads";
    Fire(false);
    Picture("ranged-rifle-reload");
    Seconds(rifle.RechargeDelay + 0.3);
    EXPECT_EQ(Label(), "5 / 0");
    EXPECT_EQ(game::progression::shop::ShopManager::GetBIValue(nato->GameItemAmmo.ID, false), 0);
    Picture("ranged-rifle-five");

    // The laser: each shot costs 8 stamina; its label counts the shots left.
    RangedWeapon& laser = Draw(WeaponNameList::Lasergun, rifleSlot);
    player->stats.stamina.Setup(80, player->stats.stamina.Max);
    Seconds(0.1);
    EXPECT_EQ(Label(), std::to_string(laser.AmmoInCartridgeCount()));
    int shots = 0;
    laser.AfterAttackEvent.Add(laser.Owner(), [&shots](game::weapons::Weapon*) { ++shots; });
    const float before = player->stats.stamina.Current;
    Fire(true);
    Seconds(1.0);
    Fire(false);
    Picture("ranged-laser");
    const float spent = before - player->stats.stamina.Current;
    EXPECT_GE(shots, 2);
    EXPECT_NEAR(spent, 8.0f * shots, 3.0f) << "8 stamina a shot, give or take the refill";

    // The minigun: no shot until its barrel has spun up.
    const int heavySlot = holder->WeaponSet.FirstSlotOfType(game::weapons::WeaponSlotTypes::Heavy);
    ASSERT_GE(heavySlot, 0);
    auto& minigun = dynamic_cast<game::weapons::MinigunRangedWeapon&>(Draw(WeaponNameList::Minigun, heavySlot));
    const float lastBefore = minigun.LastAttackTime();
    const int magazine = minigun.AmmoInCartridgeCount();
    Fire(true);
    Seconds(0.5);
    EXPECT_EQ(minigun.AmmoInCartridgeCount(), magazine) << "still spinning up after half a second";
    EXPECT_GT(minigun.CurrentRotateSpeed(), 0);
    Seconds(1.5);
    Fire(false);
    EXPECT_LT(minigun.AmmoInCartridgeCount(), magazine - 5) << "firing once spun up";
    EXPECT_NE(minigun.LastAttackTime(), lastBefore);
    Picture("ranged-minigun");
}

}  // namespace
