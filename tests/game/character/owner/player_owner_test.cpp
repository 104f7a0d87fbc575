// The player's owner on the hero's own body: the death sequence from the fall to the respawn and the
// fee, a death during the message, the death at the wheel, and the switch to a substitute body and
// back.

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/scene/template.h"
#include "engine/store/key_value_store.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/text/text.h"
#include "game/character/owner/owner_ports.h"
#include "game/character/owner/player_die_manager.h"
#include "game/character/owner/player_manager.h"
#include "game/character/ragdoll/ragdoll_status.h"
#include "game/character/ragdoll/ragdoll_wake_uper.h"
#include "game/character/stats/stats_manager.h"
#include "game/core/flow/menu_panel_manager.h"
#include "game/core/profile/player_info_manager.h"
#include "game/interface/panels/universal_yes_no_panel.h"
#include "tests/game/character/motor/hero_fixture.h"
#include "tests/game/publisher/publisher_fixture.h"

namespace hero_test {
namespace {

using game::character::damage::DamageType;
using game::character::damage::HitEntity;
using game::character::owner::DethType;
using game::character::owner::PlayerDieManager;
using game::character::owner::PlayerManager;
using game::core::PlayerInfoManager;
using game::interface::UniversalYesNoPanel;

/// Stands for a body's outfit anchors.
class Anchors final : public engine::Component {};

// A hero world with the death and body-switching managers, a fake publisher plugin and the scene
// parts they link to. The owner ports and events write into causes and died, so a test can tell
// when a death was taken up (died) from when its cause was reported (causes).
class OwnerWorld : public HeroWorld {
protected:
    OwnerWorld() {
        plugin = std::make_shared<publisher_test::FakePlugin>();
        game::publisher::InstallPublisher(world, plugin);
        auto& services = world.CreateObject("Services");
        services.Add<PlayerInfoManager>();
        auto& shown = world.CreateObject("Offer");
        offer = &shown.Add<UniversalYesNoPanel>();
        offer->Content = engine::Ref<engine::RectTransform>(shown.Add<engine::RectTransform>());
        black = &world.CreateObject("BlackScreen").Add<engine::Image>();
        text = &world.CreateObject("Message").Add<engine::Text>();
        hospital = &Point("Hospital", Vec3(60, 0, 0));
        police = &Point("Police", Vec3(-60, 0, 0));
        // The nearer port is listed second, 90 m from the origin against 150 m, so a drowning that
        // simply took the first entry would respawn at the wrong place.
        ports = {&Point("FarPort", Vec3(0, 0, 150)), &Point("NearPort", Vec3(0, 0, -90))};

        auto& owner = game::character::owner::Ports();
        owner.PlayerDeadEvent = [this](DethType type) { causes.push_back(type); };
        // Finds the anchors on whichever body is asked about, so the default body and a substitute
        // each yield their own component.
        owner.StuffHelperOf = [](engine::SceneObject& body) -> engine::Component* { return body.Get<Anchors>(); };
        body->Add<Anchors>();

        deaths = &services.Add<PlayerDieManager>();
        deaths->DeadMessage = "你倒下了";
        deaths->Links.BlackScreen = engine::Ref<engine::Image>(*black);
        deaths->Links.DeadMessageText = engine::Ref<engine::Text>(*text);
        deaths->HospitalRessurectPoint = engine::Ref<engine::SceneObject>(*hospital);
        deaths->PoliceRessurectPoint = engine::Ref<engine::SceneObject>(*police);
        for (auto* port : ports) deaths->Ports.emplace_back(*port);
        deaths->PlayerDiedEvent.Add(services, [this](float) { ++died; });
        manager = &services.Add<PlayerManager>();
        // Two steps pass with everything linked before a test acts on the managers.
        Frames(2);
    }

    engine::SceneObject& Point(const std::string& name, Vec3 at) {
        auto& point = world.CreateObject(name);
        point.SetPosition(at);
        return point;
    }

    /// Runs until the player stands again (or `limit` s); the offer then shows.
    void UntilRespawned(float limit = 8) {
        // The limit is turned into steps: 8 s at 0.02 s each are 400. Running out is not reported
        // here, so callers check IsDead themselves.
        for (int i = 0; i < static_cast<int>(limit / engine::Time::FixedStep) && player->IsDead(); ++i) Frames(1);
    }
    // The sequence flag clears while the screen is still fading, so both are waited for. The extra
    // delay leaves time for the cause, which is reported after the death itself; reading causes
    // earlier could miss it.
    void UntilSequenceEnds() {
        for (int i = 0; i < 1000 && (deaths->DeadEventTriggered() || black->Color().w > 0); ++i) Frames(1);
        Seconds(PlayerDieManager::DeadEventDelay + 0.1f);
    }
    // Counts the plugin's progress calls whose first argument is the given name. The empty test
    // comes first because a call without arguments has no call[0] to read.
    int ProgressEvents(const std::string& name) const {
        int count = 0;
        for (const auto& call : plugin->Of("getGameProgress"))
            if (!call.empty() && call[0] == name) ++count;
        return count;
    }

    std::shared_ptr<publisher_test::FakePlugin> plugin;
    UniversalYesNoPanel* offer = nullptr;
    engine::Image* black = nullptr;
    engine::Text* text = nullptr;
    engine::SceneObject* hospital = nullptr;
    engine::SceneObject* police = nullptr;
    std::vector<engine::SceneObject*> ports;
    PlayerDieManager* deaths = nullptr;
    PlayerManager* manager = nullptr;
    std::vector<DethType> causes;
    int died = 0;
};

// One death and what it must lead to. Fee is the money actually taken after the answer, so it is 0
// where a video or a ticket pays, and it stays 500 where Watch is set but no video is available.
struct DeathCase {
    const char* Name;
    DamageType Kind;
    bool ByPolice;
    bool Watch;  ///< Yes to the video offer (else no).
    int Tickets;
    const char* Point;
    int Fee;
    DethType Cause;
};

// Plays the cases one after another in the same world, so each also shows that the sequence before
// it left nothing behind. Money, video calls and tickets are therefore compared with values read
// or set at the start of the case, while deaths are counted across the loop.
TEST_F(OwnerWorld, ADeathFadesTypesItsLineAndRespawnsWhereItShouldForItsFee) {
    auto& cop = world.CreateObject("Cop").Add<HitEntity>();
    cop.Faction = game::character::damage::Faction::Police;
    const DeathCase cases[] = {
        {"a fall", DamageType::Collision, false, false, 0, "Hospital", 500, DethType::Falling},
        {"shot by the police", DamageType::Bullet, true, false, 0, "Police", 1000, DethType::Shooting},
        {"drowned", DamageType::Water, false, false, 0, "NearPort", 0, DethType::Drowing},
        {"a blast, a video for the fee", DamageType::Explosion, false, true, 0, "Hospital", 0, DethType::Explosion},
        {"shot, a ticket for the fee", DamageType::Bullet, false, true, 2, "Hospital", 0, DethType::Shooting},
        {"no video to watch", DamageType::Energy, false, true, 0, "Hospital", 500, DethType::None},
    };
    int deathsSoFar = 0;
    for (const DeathCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The case's Name decides the plugin's answer here. Renaming the last row without changing
        // this string would give it a video and waive its fee.
        plugin->Answers["63"] = std::string(c.Name) == "no video to watch" ? "0" : "1";
        game::publisher::QuendaCallSDK::Instance()->m_VideoTicketNums = c.Tickets;
        const int money = PlayerInfoManager::Money();
        const int videos = static_cast<int>(plugin->Of("QndCallIOS").size());
        // The previous respawn moved the body, so it returns to the origin, from which the port
        // distances of 90 and 150 m are meant.
        body->SetPosition(Vec3(0, 0, 0));
        Frames(2);
        // The damage is far above the full health, so one hit kills whatever the kind. The police
        // officer is passed as the attacker only where the case needs him, since he decides
        // between the two respawn points and fees.
        player->OnHit(c.Kind, c.ByPolice ? &cop : nullptr, 5000, Vec3(0), Vec3(0, 0, 1), 0);
        ASSERT_TRUE(player->IsDead());
        ++deathsSoFar;
        EXPECT_EQ(died, deathsSoFar);
        EXPECT_TRUE(deaths->DeadEventTriggered());

        // To black, then the respawn and the line letter by letter.
        Frames(5);
        // Five steps are 0.1 s: the fade must have begun, yet the player must still be dead,
        // because a respawn now would be seen.
        EXPECT_GT(black->Color().w, 0.2f);
        EXPECT_TRUE(player->IsDead()) << "the respawn comes once the screen is black";
        UntilRespawned();
        ASSERT_FALSE(player->IsDead());
        EXPECT_NEAR(black->Color().w, 1.0f, 0.11f);
        EXPECT_LT(FlatDistance(At(), world.Find(c.Point)->Position()), 0.1f);
        EXPECT_FLOAT_EQ(player->Health.Current, player->Health.Max);
        EXPECT_EQ(player->CurrentRagdoll(), nullptr);
        EXPECT_TRUE(body->ActiveSelf());
        // The line has four characters. One stands at the respawn and three after another 0.45 s,
        // so typing is caught midway. They take several bytes each in UTF-8, so the text must grow
        // by whole characters and not by bytes.
        EXPECT_EQ(text->Content(), "你");
        Seconds(0.45f);
        EXPECT_EQ(text->Content(), "你倒下");

        ASSERT_TRUE(offer->IsShown());
        EXPECT_EQ(PlayerInfoManager::Money(), money) << "the fee waits for the answer";
        if (c.Watch)
            offer->YesClick();
        else
            offer->NoClick();
        // The answer settles the fee: refusing after the police shooting takes 1000, while
        // accepting with a ticket or an available video takes nothing.
        EXPECT_EQ(PlayerInfoManager::Money(), money - c.Fee);
        if (c.Watch && c.Tickets > 0) {
            // A ticket stands in for the video: the count drops from 2 to 1 and the number of
            // video calls stays as it was before the death.
            EXPECT_EQ(game::publisher::QuendaCallSDK::Instance()->m_VideoTicketNums, c.Tickets - 1);
            EXPECT_EQ(static_cast<int>(plugin->Of("QndCallIOS").size()), videos) << "a ticket plays no video";
        }

        UntilSequenceEnds();
        EXPECT_EQ(text->Content(), "");
        EXPECT_FLOAT_EQ(black->Color().w, 0.0f);
        ASSERT_FALSE(causes.empty());
        EXPECT_EQ(causes.back(), c.Cause);
    }
    // The first death ever sends both progress events, the others only the count.
    EXPECT_EQ(ProgressEvents("PlayerDieNum"), 1);
    EXPECT_EQ(ProgressEvents("PlayerDieTimes"), deathsSoFar);
    // The stored value is still 1 after six deaths, so it marks that a death has happened and is
    // no running total.
    EXPECT_EQ(store->GetInt("PlayerDieNum"), 1);
}

TEST_F(OwnerWorld, TheRobotPaysNothingAndGetsNoOffer) {
    player->IsTransformer = true;
    const int money = PlayerInfoManager::Money();
    player->OnHit(DamageType::Bullet, nullptr, 5000, Vec3(0), Vec3(0), 0);
    UntilRespawned();
    ASSERT_FALSE(player->IsDead());
    EXPECT_FALSE(offer->IsShown());
    UntilSequenceEnds();
    // Money is compared after the whole sequence, so a fee taken late would also be caught.
    EXPECT_EQ(PlayerInfoManager::Money(), money);
}

TEST_F(OwnerWorld, ADeathDuringTheMessageStartsNothingThenIsTakenUpOnceThePanelIsBack) {
    player->OnHit(DamageType::Collision, nullptr, 5000, Vec3(0), Vec3(0), 0);
    UntilRespawned();
    ASSERT_FALSE(player->IsDead());
    offer->NoClick();
    // Dead again while the line is typed: no second sequence now.
    Seconds(0.3f);
    // At the wheel this time: the report must say so, though the first sequence reports later.
    game::character::owner::Ports().InVehicle = [] { return true; };
    player->OnHit(DamageType::Bullet, nullptr, 5000, Vec3(0), Vec3(0), 0);
    // The port is cleared right after the hit, so the cause has to be settled at the moment of
    // death. A look at the vehicle when the report is sent would find the player on foot.
    game::character::owner::Ports().InVehicle = nullptr;
    ASSERT_TRUE(player->IsDead());
    EXPECT_EQ(died, 1) << "a second sequence started during the first";
    // Once the first has faded back, the second death gets its own sequence and its respawn.
    for (int i = 0; i < 1500 && player->IsDead(); ++i) Frames(1);
    EXPECT_EQ(died, 2);
    EXPECT_FALSE(player->IsDead()) << "the player stayed dead";
    offer->NoClick();
    UntilSequenceEnds();
    EXPECT_FALSE(player->IsDead());
    // Each sequence reports the cause of its own death.
    EXPECT_EQ(causes, (std::vector<DethType>{DethType::Falling, DethType::CarAccident}));
}

// Covers the gap between the two conditions of UntilSequenceEnds: the flag is already down but the
// screen is not yet clear. A death there overlaps the end of the first sequence, and the second
// must still return to the panel opened before either of them.
TEST_F(OwnerWorld, ADeathWhileTheScreenClearsGivesTheGamePanelBackAtTheEnd) {
    auto& canvas = world.CreateObject("Canvas");
    auto& menu = canvas.Add<game::core::MenuPanelManager>();
    auto& game = canvas.AddChild("Game").Add<engine::Animator>();
    auto& dead = canvas.AddChild("DeadPanel").Add<engine::Animator>();
    deaths->Links.MenuManager = engine::Ref<game::core::MenuPanelManager>(menu);
    deaths->Links.DeadPanel = engine::Ref<engine::Animator>(dead);
    menu.OpenPanel(game);
    Frames(1);
    player->OnHit(DamageType::Collision, nullptr, 5000, Vec3(0), Vec3(0), 0);
    UntilRespawned();
    offer->NoClick();
    // The message is gone and the veil is clearing: the next death starts a sequence at once.
    for (int i = 0; i < 1000 && deaths->DeadEventTriggered(); ++i) Frames(1);
    // Makes sure the gap was really hit; with a clear screen the test would only repeat two
    // separate deaths.
    ASSERT_GT(black->Color().w, 0.0f);
    player->OnHit(DamageType::Bullet, nullptr, 5000, Vec3(0), Vec3(0), 0);
    EXPECT_EQ(died, 2);
    UntilRespawned();
    offer->NoClick();
    UntilSequenceEnds();
    EXPECT_EQ(menu.GetCurrentPanel(), &game) << "the game panel never came back";
    EXPECT_EQ(causes, (std::vector<DethType>{DethType::Falling, DethType::Shooting}));
}

// A bullet is reported as Shooting on foot, so CarAccident here can come only from the vehicle.
// The dieInCar flag must be down again at the end, or it could colour the next death.
TEST_F(OwnerWorld, DyingAtTheWheelIsACarAccidentWhateverTheHit) {
    game::character::owner::Ports().InVehicle = [] { return true; };
    player->OnHit(DamageType::Bullet, nullptr, 5000, Vec3(0), Vec3(0), 0);
    game::character::owner::Ports().InVehicle = nullptr;
    UntilRespawned();
    offer->NoClick();
    UntilSequenceEnds();
    ASSERT_EQ(causes.size(), 1u);
    EXPECT_EQ(causes[0], DethType::CarAccident);
    EXPECT_FALSE(deaths->dieInCar);
}

// Upgrades must be applied to the base values on every return. Applied to values already upgraded,
// a speed factor of 1.2 would become 1.44 after one round and about 2.07 after three, which is why
// the switch is repeated.
TEST_F(OwnerWorld, BackFromASubstituteBodyTheDefaultKeepsItsCompanionsAndItsUpgradesDoNotCompound) {
    using game::character::stats::StatsList;
    using game::character::stats::StatsManager;
    StatsManager::SaveStat(StatsList::RunSpeed, 4);    // 1.2
    StatsManager::SaveStat(StatsList::JumpHeight, 2);  // + 0.2
    player->UpdateStats(false);
    motor->SetPlayerStats();
    // These are the upgraded values of the default body, taken before the first switch; every
    // round is compared with them.
    const float jump = motor->jumpPower;
    const float speed = motor->moveSpeedMultiplier;
    ASSERT_NEAR(speed, 1.2f, 1e-4f);
    ASSERT_NEAR(jump, 6.0f, 1e-4f);

    manager->ResetPlayer();  // the default body is active: nothing
    EXPECT_EQ(manager->Player.Get(), player);

    static const engine::Template robot{"Substitute", [](engine::SceneObject& root) {
                                            content::hero::BuildPlayerBody(root);
                                            root.Add<Anchors>();
                                        }};
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        manager->SwitchPlayer(robot);
        Frames(2);
        ASSERT_NE(manager->Player.Get(), player);
        EXPECT_FALSE(body->ActiveSelf());
        EXPECT_NE(manager->CurrentStuffHelper.Get(), manager->DefaultStuffHelper());
        manager->ResetPlayer();
        Frames(2);
        EXPECT_EQ(manager->Player.Get(), player);
        EXPECT_TRUE(body->ActiveSelf());
        // Checked apart from the comparison that follows, because two null pointers would pass as
        // equal.
        ASSERT_NE(manager->CurrentStuffHelper.Get(), nullptr) << "it points at the destroyed substitute";
        EXPECT_EQ(manager->CurrentStuffHelper.Get(), manager->DefaultStuffHelper());
        EXPECT_NEAR(motor->jumpPower, jump, 1e-4f);
        EXPECT_NEAR(motor->moveSpeedMultiplier, speed, 1e-4f);
    }
    // One jump costs its stamina once.
    auto& stamina = player->stats.stamina;
    // Stamina is set up afresh and read before the wait, so the check compares the jump with a
    // known level. After three switches, a jump handled more than once would cost a multiple of
    // StaminaPerJump.
    stamina.Setup();
    const float full = stamina.Current;
    Seconds(0.5f);
    Hold(InputType::Jump, true);
    Frames(1);
    Hold(InputType::Jump, false);
    EXPECT_FLOAT_EQ(stamina.Current, full - player->StaminaPerJump);
}

// The ragdoll is still out when the seat is introduced, so the first vehicle check shows that the
// seat goes before the ragdoll, and the ragdoll before the body.
TEST_F(OwnerWorld, EnemiesAimAtTheSeatTheRagdollOrTheBodyAndWallsBlockTheView) {
    EXPECT_EQ(manager->PlayerAsTarget(), player);
    player->ReplaceOnRagdoll(true, Vec3(0), false);
    auto* ragdoll = player->CurrentRagdoll();
    ASSERT_NE(ragdoll, nullptr);
    EXPECT_EQ(manager->PlayerAsTarget(),
              static_cast<HitEntity*>(ragdoll->GetInChildren<game::character::ragdoll::RagdollStatus>(true)));
    auto& seat = world.CreateObject("Seat").Add<HitEntity>();
    auto& owner = game::character::owner::Ports();
    owner.InVehicle = [] { return true; };
    owner.VehicleDriver = [&seat]() -> HitEntity* { return &seat; };
    EXPECT_EQ(manager->PlayerAsTarget(), &seat);
    // Two ways to have no driver: the port answers null, and further down there is no port at all.
    // Enemies must still be given a target in both.
    owner.VehicleDriver = [] { return static_cast<HitEntity*>(nullptr); };
    EXPECT_NE(manager->PlayerAsTarget(), nullptr) << "a vehicle without a driver's hit-box hid the player";
    owner.VehicleDriver = nullptr;
    EXPECT_NE(manager->PlayerAsTarget(), nullptr);
    owner.InVehicle = nullptr;
    // The ragdoll is put away and the body stands again, because the sight checks below measure
    // from its position.
    player->ResetRagdoll();
    ASSERT_TRUE(body->ActiveSelf());
    Frames(2);

    // A man 20 m off is seen until a wall stands between; beyond the 50 m reach nothing blocks.
    auto& man = world.CreateObject("Man").Add<HitEntity>();
    man.Owner().SetPosition(At() + Vec3(20, 0, 0));
    EXPECT_TRUE(manager->OnPlayerSignline(man));
    auto& wall = world.CreateObject("Wall");
    wall.SetLayer(engine::Layers::NameToLayer("ComplexStaticObject"));
    // The wall stands halfway to the man, 10 m of 20. With a reach of 5 m the ray stops before it,
    // so the last check reports a clear view although the man is hidden.
    wall.SetPosition(At() + Vec3(10, 1, 0));
    wall.Add<engine::BoxCollider>(Vec3(0.5f, 4, 4));
    Frames(1);
    EXPECT_FALSE(manager->OnPlayerSignline(man));
    EXPECT_FALSE(manager->OnPlayerSignline(man.Owner()));
    EXPECT_TRUE(manager->OnPlayerSignline(man, 5)) << "the ray reaches no farther than asked";
}

// Leaving the vehicle clears seated, so the InVehicle port answers no from then on. The return to
// the default body must therefore not ask for a second exit, and the count stays at 1.
TEST_F(OwnerWorld, ASwitchFromAVehicleFirstGetsOutAtOnce) {
    auto& owner = game::character::owner::Ports();
    bool seated = true;
    int exits = 0;
    owner.InVehicle = [&seated] { return seated; };
    owner.InstantExitVehicle = [&](bool) {
        ++exits;
        seated = false;
    };
    // Unlike the substitute in the test before, this body carries no Anchors.
    static const engine::Template other{"Other",
                                        [](engine::SceneObject& root) { content::hero::BuildPlayerBody(root); }};
    manager->SwitchPlayer(other);
    EXPECT_EQ(exits, 1);
    EXPECT_NE(manager->Player.Get(), player);
    Frames(2);
    manager->ResetPlayer();
    EXPECT_EQ(exits, 1);
    // Both callbacks refer to locals of this test, so they are removed before those go out of
    // scope.
    owner.InVehicle = nullptr;
    owner.InstantExitVehicle = nullptr;
}

}  // namespace
}  // namespace hero_test
