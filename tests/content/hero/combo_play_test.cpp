// The hero's bars and kill combos in the real Game scene: the health and stamina bars follow the
// hero's stats, and practice kills (M+K in a development run) fill the combo meter and start the
// buffs shown under the status panel. Pictures go to $KESTREL_PICTURE_DIR (else the temp folder's
// kestrel-play) as combo-*.png.

#include <string>

#include "content/session/game_session.h"
#include "engine/input/input_injector.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/slider.h"
#include "game/character/combos/combo_manager.h"
#include "game/character/combos/combo_ports.h"
#include "game/character/combos/special_weapon_combo_controller.h"
#include "game/character/motor/animation_controller.h"
#include "game/character/owner/owner_ports.h"
#include "game/character/owner/player_manager.h"
#include "game/character/player/player.h"
#include "game/character/setup/player_setuper.h"
#include "game/interface/displays/stat_bar.h"
#include "game/weapons/core/weapon.h"
#include "game/weapons/core/weapon_controller.h"
#include "play/playtest.h"

namespace {
using game::character::player::Player;

// Searches depth first: a child is tested before its own descendants, and its whole branch before
// the next sibling. The starting object itself is not tested. With duplicate names the first in
// that order wins, and null means that no descendant has the name.
engine::SceneObject* FindNamed(engine::SceneObject& from, std::string_view name) {
    for (auto* child : from.Children()) {
        if (child->Name() == name) return child;
        if (auto* found = FindNamed(*child, name)) return found;
    }
    return nullptr;
}

class ComboPlay : public play::Playtest {
protected:
    // The name must exist somewhere below the UI object, because the result is handed back as a
    // reference. The expectation prints the name that was looked for.
    engine::SceneObject& Ui(std::string_view name) {
        auto* root = World().Find("UI");
        auto* found = root ? FindNamed(*root, name) : nullptr;
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    // M goes down a frame before K is tapped and is released after it, so K arrives while M is
    // already held. The wait at the end gives the kill time to reach the combo counters before the
    // caller reads them. One call stands for one kill in the counts below.
    void PracticeKill() {
        Game().Injector().PressKey("M");
        Frames(1);
        Tap("K");
        Game().Injector().ReleaseKey("M");
        Seconds(0.4);
    }
    // Counts the slots' own switches and not their visibility in the hierarchy, so a hidden parent
    // panel would not change the result.
    int ShownBuffs() {
        int shown = 0;
        for (auto* slot : Ui("Buffs").Children()) shown += slot->ActiveSelf() ? 1 : 0;
        return shown;
    }
};

TEST_F(ComboPlay, TheBarsFollowTheHeroAndPracticeKillsShowTheComboAndItsBuffs) {
    Boot("Game", true, true);
    Seconds(2);
    auto* hero = World().Find("Player");
    ASSERT_NE(hero, nullptr);
    auto* player = hero->Get<Player>();
    ASSERT_NE(player, nullptr);
    auto* health = Ui("HPStatBar").Get<game::interface::StatBar>();
    auto* stamina = Ui("StaminaStatBar").Get<game::interface::StatBar>();
    auto* number = Ui("HPText").Get<engine::Text>();
    ASSERT_TRUE(health && stamina && number);
    EXPECT_FLOAT_EQ(health->Filled(), 1);

    // The test does not assume how much of the 35 gets through the hero's defence. It reads the
    // share back from the stats and only requires that it fell below 0.9, so that a bar stuck at
    // full cannot pass.
    player->OnHit(game::character::damage::DamageType::Bullet, nullptr, 35, hero->Position(), hero->Forward(), 0);
    Frames(2);
    const float share = player->Health.Current / player->Health.Max;
    ASSERT_LT(share, 0.9f);
    EXPECT_NEAR(health->Filled(), share, 0.01f);
    // The label shows health rounded to a whole number, with halves going up: 64.4 reads 64 and
    // 64.5 reads 65.
    EXPECT_EQ(number->Content(), std::to_string(static_cast<int>(std::lround(player->Health.Current))));

    // Sprinting forward spends stamina. The stat must really have dropped before the bar is
    // compared with it, otherwise two full values would agree without proving anything.
    Game().Injector().PressKey("Left Shift");
    Game().Injector().PressKey("W");
    Seconds(2.5);
    Game().Injector().ReleaseKey("W");
    Game().Injector().ReleaseKey("Left Shift");
    auto& spent = player->stats.stamina;
    ASSERT_LT(spent.Current, spent.Max);
    EXPECT_NEAR(stamina->Filled(), spent.Current / spent.Max, 0.01f);
    SavePicture("combo-bars");

    auto* manager = game::character::combos::ComboManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_NE(manager->Owner().Find("Combos/OverallCombo"), nullptr) << "the hero's combos moved under the manager";
    auto* motor = player->Motor();
    // Taken before the first kill as the reference for both the speed burst and its end. It comes
    // from the stats' multipliers, while the later checks read the motor's effective ones, so the
    // two must be equal when no buff runs.
    const auto baseSpeed = motor->StatsSpeedMults();
    // The first kill only opens the combo at x1 and gives no buff. From x2 on the buffs add up:
    // one slot is lit at x2 and four at x5. The kills must follow closely, since the meter drains
    // between them.
    PracticeKill();
    EXPECT_EQ(manager->OverallComboInfo().ComboMultiplier, 1);
    EXPECT_EQ(ShownBuffs(), 0);
    PracticeKill();
    EXPECT_GT(motor->SpeedMults().x, baseSpeed.x) << "x2: the speed burst";
    EXPECT_EQ(ShownBuffs(), 1);
    PracticeKill();
    PracticeKill();
    EXPECT_TRUE(player->RDCollInvul()) << "x4: no knock-downs";
    PracticeKill();
    EXPECT_EQ(manager->OverallComboInfo().ComboMultiplier, 5);
    EXPECT_EQ(Ui("ComboText").Get<engine::Text>()->Content(), "X5 COMBO with Fists");
    EXPECT_TRUE(Ui("ComboPanel").ActiveInHierarchy());
    EXPECT_EQ(ShownBuffs(), 4) << "speed, defence, knock-downs and rage";
    auto* toppled = World().Find("PracticeDummy4");
    ASSERT_NE(toppled, nullptr);
    // An upright body has an up vector with y near 1 and a flat one near 0. Below 0.2 means tipped
    // more than about 78 degrees from vertical.
    EXPECT_LT(toppled->Up().y, 0.2f) << "a knocked-out dummy lies on the ground";
    SavePicture("combo-x5");

    // The meter drains with the window; the buffs end in their time and give everything back.
    const float full = Ui("ComboSlider").Get<engine::Slider>()->Value();
    // The wait has to outlast the buffs and the clearing of the dummies as well as drain some of
    // the meter, because all of these are checked right after it.
    Seconds(9);
    EXPECT_LT(Ui("ComboSlider").Get<engine::Slider>()->Value(), full);
    EXPECT_EQ(ShownBuffs(), 0);
    EXPECT_EQ(World().Find("PracticeDummy5"), nullptr) << "cleared away";
    EXPECT_FALSE(player->RDCollInvul());
    // Compared exactly, without a tolerance: an ended buff must restore the very same multipliers
    // and leave no remainder.
    EXPECT_EQ(motor->SpeedMults(), baseSpeed);

    // The game fills what the owner and the combos ask of the city, the vehicles and the outfits.
    EXPECT_TRUE(game::character::owner::Ports().ForgivePlayerByPolice);
    // These checks only ask whether a handler is set; none of them is called here.
    EXPECT_TRUE(game::character::owner::Ports().ReturnToPoolAllEnemiesAroundPoint);
    EXPECT_TRUE(game::character::combos::Ports().IsVehicle);
    auto* owner = game::character::owner::PlayerManager::Instance();
    ASSERT_NE(owner, nullptr);
    EXPECT_NE(owner->CurrentStuffHelper.Get(), nullptr) << "the hero's outfit anchors";
    // No outfit has been changed yet, so the current anchors must still be the default ones.
    EXPECT_EQ(owner->DefaultStuffHelper(), owner->CurrentStuffHelper.Get());

    // Kills with the bat in hand count with the bat, and the bat's own combo hits harder from x2.
    auto* holder = hero->Get<game::weapons::WeaponController>();
    ASSERT_NE(holder, nullptr);
    // Slot 1 is expected to hold the bat. The half second lets the switch finish before the weapon
    // in hand is read, and the name check below stops the test if another weapon came up.
    holder->ChooseSlot(1);
    Seconds(0.5);
    auto* bat = holder->CurrentWeapon();
    ASSERT_NE(bat, nullptr);
    ASSERT_EQ(bat->WeaponNameInList, game::weapons::WeaponNameList::Bat);
    ASSERT_NE(bat->Get<game::character::combos::SpecialWeaponComboController>(), nullptr) << "the bat has no combo";
    // Saved before the kills because the burst raises the weapon's own Damage field.
    const float batDamage = bat->Damage;
    PracticeKill();
    PracticeKill();
    // The weapon's combo keeps its own count: the five kills with fists do not enter it, so two
    // kills with the bat give 2.
    EXPECT_EQ(manager->WeaponComboInfo().WeaponNameInList, game::weapons::WeaponNameList::Bat);
    EXPECT_EQ(manager->WeaponComboInfo().ComboMultiplier, 2);
    EXPECT_GT(bat->Damage, batDamage) << "x2 with the bat: its damage burst";
    EXPECT_TRUE(Ui("ComboPanel").ActiveInHierarchy()) << "the other weapons' combos turned the meter off";
    SavePicture("combo-bat");

    // The hero's body transforms into nothing: the get-in and get-out buttons show, the
    // transformation buttons hide.
    auto* helper = hero->Get<game::character::setup::PlayerSetuperHelper>();
    ASSERT_NE(helper, nullptr);
    // The same helper is passed for both sides, so the buttons are set up without any change of
    // body.
    game::character::setup::PlayerSetuper::SetUpUI(*helper, *helper);
    EXPECT_TRUE(Ui("GetInButton").ActiveSelf());
    // Looked up by its full path. The lookup has to find the object even though it is switched
    // off, as its flag is read straight from the result.
    EXPECT_FALSE(World().Find("UI/Canvas/Game/Controls/Character/OnGroundControls/Transformation")->ActiveSelf());
}

}  // namespace
