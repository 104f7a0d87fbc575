// Progression in the real Game scene, with the developer keys of a development run: a practice
// kill gives experience, 1100 experience give level 2 and a point, points spent on run speed make
// the hero run farther, and a jacket shows on the hero and stays on after a restart. Pictures go to
// $KESTREL_PICTURE_DIR as progression-*.png.

#include <string>
#include <vector>

#include "engine/input/input_injector.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/text/text.h"
#include "game/character/motor/animation_controller.h"
#include "game/character/owner/player_manager.h"
#include "game/character/setup/dont_go_through_things.h"
#include "game/character/setup/stuff_helper.h"
#include "game/character/stats/stats_manager.h"
#include "game/core/profile/player_info_manager.h"
#include "game/progression/catalogue/game_item_skin.h"
#include "game/progression/catalogue/items_manager.h"
#include "game/progression/loadout/loadout.h"
#include "game/progression/loadout/stuff_manager.h"
#include "game/progression/powerups/power_up_status.h"
#include "game/progression/shop/shop_manager.h"
#include "game/progression/upgrades/upgrade_manager.h"
#include "play/playtest.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using game::character::setup::SkinSlot;
using game::core::PlayerInfoManager;
using game::core::PlayerInfoType;

class ProgressionPlay : public play::Playtest {
protected:
    void BootGame(bool window) {
        Boot("Game", window, true);
        Seconds(2);
        hero = World().Find("Player");
        ASSERT_NE(hero, nullptr);
        startPosition = hero->Position();
        startRotation = hero->Rotation();
    }
    /// Back to the spot of the start, standing, with the guard against tunnelling told so.
    void BackToStart() {
        hero->SetPose(startPosition, startRotation);
        hero->Get<engine::Rigidbody>()->SetVelocity(Vec3(0));
        if (auto* guard = hero->Get<game::character::setup::DontGoThroughThings>()) guard->SetPrevPostion();
        Seconds(1.5);
    }
    void DeveloperKey(const char* key) {
        Game().Injector().PressKey("M");
        Frames(1);
        Tap(key);
        Game().Injector().ReleaseKey("M");
        Frames(2);
    }
    int Counter(PlayerInfoType type) { return PlayerInfoManager::Instance()->GetInfoValue(type); }
    float Run(double seconds) {
        const Vec3 from = hero->Position();
        Game().Injector().PressKey("W");
        Seconds(seconds);
        Game().Injector().ReleaseKey("W");
        Seconds(0.6);
        const Vec3 to = hero->Position();
        return glm::length(Vec2(to.x - from.x, to.z - from.z));
    }
    engine::Vec4 BodyColour() {
        auto* players = game::character::owner::PlayerManager::Instance();
        auto* helper = dynamic_cast<game::character::setup::StuffHelper*>(players->DefaultStuffHelper());
        auto* body = helper ? helper->SlotRenderers.GetRenderer(SkinSlot::Body) : nullptr;
        EXPECT_NE(body, nullptr);
        return body ? body->OwnMaterial().Color() : engine::Vec4(0);
    }

    engine::SceneObject* hero = nullptr;
    Vec3 startPosition{0};
    engine::Quat startRotation{1, 0, 0, 0};
};

TEST_F(ProgressionPlay, KillsAndLevelsGiveExperienceAndPointsThatMakeTheHeroFasterAndAJacketShows) {
    BootGame(true);
    EXPECT_EQ(Counter(PlayerInfoType::LvL), 1);

    DeveloperKey("K");  // a practice kill, worth 20
    Seconds(0.5);
    EXPECT_EQ(Counter(PlayerInfoType::Experience), 20);

    BackToStart();
    const float before = Run(1.5);
    DeveloperKey("I");  // 1100 experience
    EXPECT_EQ(Counter(PlayerInfoType::LvL), 2);
    EXPECT_EQ(Counter(PlayerInfoType::UpgradePoints), 1);
    EXPECT_EQ(Counter(PlayerInfoType::Experience), 20);
    DeveloperKey("J");
    EXPECT_EQ(game::character::stats::StatsManager::GetStat(game::character::stats::StatsList::RunSpeed), 1);
    EXPECT_EQ(Counter(PlayerInfoType::UpgradePoints), 0);
    game::progression::upgrades::UpgradeManager::UpdateSP();
    for (int i = 0; i < 4; ++i) DeveloperKey("J");
    EXPECT_EQ(game::character::stats::StatsManager::GetStat(game::character::stats::StatsList::RunSpeed), 5);
    BackToStart();
    const float after = Run(1.5);
    EXPECT_GT(after, before * 1.12f) << "before " << before << " m, after " << after << " m";
    SavePicture("progression-level-up");

    // The plain power-up (120 s a unit) starts and shows in the HUD's column, counting down.
    DeveloperKey("8");
    Seconds(2.5);
    auto* column = World().FindComponent<game::progression::powerups::PowerUpTimeStatusPanel>();
    ASSERT_NE(column, nullptr);
    ASSERT_FALSE(column->Rows.empty());
    auto& row = *column->Rows.front();
    ASSERT_TRUE(row.Owner().ActiveSelf());
    ASSERT_NE(row.CurrentPowerUp(), nullptr);
    EXPECT_EQ(row.CurrentPowerUp()->ID, -192368);
    EXPECT_LT(row.RemainingTime(), 120.0f);
    EXPECT_EQ(row.TimerText->Content(), "1m");
    SavePicture("progression-power-up");
    DeveloperKey("8");  // and stops again
    EXPECT_FALSE(row.CurrentPowerUp()->isActive);

    const engine::Vec4 own = BodyColour();
    DeveloperKey("Y");
    const auto worn = game::progression::loadout::PlayerStoreProfile::CurrentLoadout().IdInSkinSlot(SkinSlot::Body);
    ASSERT_NE(worn, 0);
    const auto* jacket = dynamic_cast<game::progression::catalogue::GameItemClothes*>(
        game::progression::catalogue::ItemsManager::Instance()->GetItem(worn));
    ASSERT_NE(jacket, nullptr);
    const engine::Vec4 tint = jacket->Tint;
    EXPECT_EQ(BodyColour(), tint);
    EXPECT_NE(BodyColour(), own);
    SavePicture("progression-jacket");

    // Every item of the catalogue can be given and put on (and taken off again) in the real scene.
    auto* catalogue = game::progression::catalogue::ItemsManager::Instance();
    int handled = 0;
    for (int id : std::vector<int>(catalogue->Order())) {
        auto* item = catalogue->GetItem(id);
        if (!item || item->ShopVariables.isDivision) continue;
        game::progression::shop::ShopManager::Give(*item, false);
        if (!item->ShopVariables.InstantEquip) game::progression::loadout::StuffManager::EquipItem(item, false);
        Frames(1);
        ++handled;
    }
    EXPECT_GT(handled, 90);
    Seconds(1);
    SavePicture("progression-everything");
    // The jacket goes back on for the restart.
    game::progression::loadout::StuffManager::EquipItem(
        game::progression::catalogue::ItemsManager::Instance()->GetItem(worn), true);

    // After a restart the level, the upgrade and the jacket are still there (a second game in one
    // process runs without a window).
    Shutdown();
    BootGame(false);
    EXPECT_EQ(Counter(PlayerInfoType::LvL), 2);
    EXPECT_EQ(game::character::stats::StatsManager::GetStat(game::character::stats::StatsList::RunSpeed), 5);
    EXPECT_EQ(BodyColour(), tint);
}

}  // namespace
