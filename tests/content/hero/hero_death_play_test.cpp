// The hero's hard falls and deaths in the real Game scene: a fall from a roof's height knocks the
// hero down into a ragdoll that gets up, once from the back and once from the chest; a fall it does
// not survive fades to black, types the death line and brings it back at the hospital for its fee,
// and a death by the police brings it back at the police station, where it watches the stand-in's
// video instead of paying. Pictures go to $KESTREL_PICTURE_DIR (else the temp folder's
// kestrel-play) as death-*.png.

#include <string>
#include <utility>

#include "content/hero/player_owner.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/text/text.h"
#include "game/character/owner/player_die_manager.h"
#include "game/character/player/player.h"
#include "game/character/ragdoll/ragdoll_wake_uper.h"
#include "game/core/profile/player_info_manager.h"
#include "game/interface/panels/universal_yes_no_panel.h"
#include "play/playtest.h"

namespace {
using engine::Vec2;
using engine::Vec3;
using game::character::damage::DamageType;
using game::character::owner::PlayerDieManager;
using game::character::player::Player;
using game::character::ragdoll::RagdollState;
using game::character::ragdoll::RagdollWakeUper;

class HeroDeathPlay : public play::Playtest {
protected:
    void BootGame() {
        Boot("Game", true);
        Seconds(2);
        hero = World().Find("Player");
        ASSERT_NE(hero, nullptr);
        player = hero->Get<Player>();
        ASSERT_NE(player, nullptr);
        deaths = PlayerDieManager::Instance();
        ASSERT_NE(deaths, nullptr);
        // Out on the road beside the sidewalk: clear of the walls, so the camera sees the ragdoll.
        auto* door = World().Find("City/Places/HeroFlatDoor");
        ASSERT_NE(door, nullptr);
        Vec3 out = door->Forward();
        out.y = 0;
        street = hero->Position() + glm::normalize(out) * 4.0f;
    }

    /// Drops the hero from `height` m over the road beside its start; answers once it lands.
    void Drop(float height) {
        hero->SetPosition(street + Vec3(0, height, 0));
        if (auto* body = hero->Get<engine::Rigidbody>()) body->SetVelocity(Vec3(0));
        for (int i = 0; i < 300 && hero->ActiveSelf() && !player->IsDead(); ++i) Frames(1);
    }

    float FlatDistance(Vec3 a, Vec3 b) const { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }

    engine::SceneObject* hero = nullptr;
    Player* player = nullptr;
    PlayerDieManager* deaths = nullptr;
    Vec3 street{0};
};

TEST_F(HeroDeathPlay, AHardFallKnocksTheHeroDownAndADeathRespawnsItWhereItShouldForItsFee) {
    BootGame();

    // Hard falls from 14 m: the ragdoll tips onto its back or onto its chest (its upper body pushed
    // as it lands), and gets up; until it has got up both ways.
    bool fromBack = false, fromChest = false;
    for (int fall = 0; fall < 3 && !(fromBack && fromChest); ++fall) {
        const bool wantBack = !fromBack;
        const char* name = wantBack ? "back" : "chest";
        SCOPED_TRACE(name);
        player->Health.Setup(player->Health.Max, player->Health.Max);
        Drop(14);
        ASSERT_FALSE(player->IsDead());
        auto* ragdoll = player->CurrentRagdoll();
        ASSERT_NE(ragdoll, nullptr) << "the fall did not knock the hero down";
        EXPECT_LT(player->Health.Current, player->Health.Max) << "the fall did not hurt";
        auto* wakeUper = ragdoll->GetInChildren<RagdollWakeUper>(true);
        ASSERT_NE(wakeUper, nullptr);
        // A stumble as it lands: the upper body one way, the shins the other.
        const Vec3 lean = hero->Forward() * (wantBack ? -1.0f : 1.0f);
        for (const auto& [bone, push] :
             {std::pair{"metarig/hips/spine/chest", 40.0f}, std::pair{"metarig/hips/thigh.L/shin.L", -15.0f},
              std::pair{"metarig/hips/thigh.R/shin.R", -15.0f}})
            if (auto* part = ragdoll->Find(bone))
                if (auto* body = part->Get<engine::Rigidbody>())
                    body->AddForce(lean * push, engine::ForceMode::Impulse);
        Seconds(1.2);
        for (int i = 0; i < 600 && wakeUper->CurrentState == RagdollState::Ragdolled; ++i) Frames(1);
        ASSERT_EQ(wakeUper->CurrentState, RagdollState::BlendToAnim);
        auto* animator = wakeUper->RootTransform()->Get<engine::Animator>();
        const bool back = animator->GetBool("GetUpFromBack");
        EXPECT_NE(back, animator->GetBool("GetUpFromChest"));
        const std::string shot = std::string("death-fall-") + (back ? "back" : "chest");
        SavePicture(shot + "-lying");
        (back ? fromBack : fromChest) = true;
        Seconds(0.9);
        SavePicture(shot + "-getting-up");
        for (int i = 0; i < 400 && !hero->ActiveSelf(); ++i) Frames(1);
        ASSERT_TRUE(hero->ActiveSelf()) << "the hero did not get up";
        EXPECT_EQ(player->CurrentRagdoll(), nullptr);
        EXPECT_NEAR(hero->Up().y, 1.0f, 1e-3f);
        Seconds(0.8);
        SavePicture(shot + "-stood");
    }
    EXPECT_TRUE(fromBack) << "never got up from the back";
    EXPECT_TRUE(fromChest) << "never got up from the chest";

    // A fall it does not survive: black, the line, the hospital, the fee.
    const int money = game::core::PlayerInfoManager::Money();
    player->Health.Setup(5, player->Health.Max);
    Drop(14);
    ASSERT_TRUE(player->IsDead());
    ASSERT_TRUE(deaths->DeadEventTriggered());
    Seconds(0.1);
    SavePicture("death-fading");
    for (int i = 0; i < 400 && player->IsDead(); ++i) Frames(1);
    ASSERT_FALSE(player->IsDead());
    auto* hospital = World().Find("City/Places/HospitalRespawn");
    ASSERT_NE(hospital, nullptr);
    EXPECT_LT(FlatDistance(hero->Position(), hospital->Position()), 0.5f);
    Seconds(1.0);
    auto* text = deaths->Links.DeadMessageText.Get();
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(text->Content().empty());
    EXPECT_EQ(std::string(content::hero::DeadMessage).rfind(text->Content(), 0), 0u) << "not typed from the start";
    SavePicture("death-typing");
    auto* offer = game::interface::UniversalYesNoPanel::Instance();
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(offer->IsShown());
    offer->NoClick();
    EXPECT_EQ(game::core::PlayerInfoManager::Money(), money - deaths->HospitalRessurectCost);
    for (int i = 0; i < 600 && (deaths->DeadEventTriggered() || deaths->Links.BlackScreen->Color().w > 0); ++i)
        Frames(1);
    Seconds(0.6);
    SavePicture("death-back-at-the-hospital");

    // Shot by the police: the police station, and the video instead of the fee.
    auto& cop = World().CreateObject("Cop").Add<game::character::damage::HitEntity>();
    cop.Faction = game::character::damage::Faction::Police;
    Seconds(2.5);
    const int before = game::core::PlayerInfoManager::Money();
    player->OnHit(DamageType::Bullet, &cop, 5000, hero->Position(), Vec3(0, 0, 1), 0);
    ASSERT_TRUE(player->IsDead());
    for (int i = 0; i < 400 && player->IsDead(); ++i) Frames(1);
    ASSERT_FALSE(player->IsDead());
    auto* station = World().Find("City/Places/PoliceRespawn");
    ASSERT_NE(station, nullptr);
    EXPECT_LT(FlatDistance(hero->Position(), station->Position()), 0.5f);
    Seconds(0.3);
    SavePicture("death-video-offer");
    ASSERT_TRUE(offer->IsShown());
    offer->YesClick();
    EXPECT_TRUE(deaths->m_BCostMoney) << "no video started";
    Seconds(0.5);
    SavePicture("death-video");
    EXPECT_EQ(game::core::PlayerInfoManager::Money(), before);
    for (int i = 0; i < 600 && (deaths->DeadEventTriggered() || deaths->Links.BlackScreen->Color().w > 0); ++i)
        Frames(1);
    Seconds(0.6);
    SavePicture("death-back-at-the-police-station");
}

}  // namespace
