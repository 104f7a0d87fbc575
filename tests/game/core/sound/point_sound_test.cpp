// One-shot sounds by kind, name and clip through the pool; the ambience areas fading with the
// player's distance; the spoken tips on real time.

#include <algorithm>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "game/core/objects/pool_manager.h"
#include "game/core/ports.h"
#include "game/core/profile/base_profile.h"
#include "game/core/sound/ambient_sound_point.h"
#include "game/core/sound/audio_manager.h"
#include "game/core/sound/point_sound_manager.h"
#include "game/core/sound/sound_manager.h"
#include "tests/game/core/sound/sound_fixture.h"

using game::core::AmbientSoundPoint;
using game::core::BaseProfile;
using game::core::PointSoundManager;
using game::core::SoundManager;
using game::core::TypeOfSound;
using sound_testing::Clip;

namespace {

const engine::Template& SoundObject() {
    static const engine::Template made{
        "TestPointSound", [](engine::SceneObject& root) { root.Add<engine::AudioSource>().Spatial = true; }};
    return made;
}

// Three sound objects of their own, so that a test sees which one a sound was lent from.
const engine::Template& SoundObject3D() {
    static const engine::Template made{
        "TestPointSound3D", [](engine::SceneObject& root) { root.Add<engine::AudioSource>().Spatial = true; }};
    return made;
}

const engine::Template& HornObject() {
    static const engine::Template made{
        "TestHornSound", [](engine::SceneObject& root) { root.Add<engine::AudioSource>().Spatial = true; }};
    return made;
}

const engine::Template& AmbienceSource() {
    static const engine::Template made{"TestAmbienceSource", [](engine::SceneObject& root) {
                                           auto& source = root.Add<engine::AudioSource>();
                                           source.Loop = true;
                                           source.Spatial = true;
                                       }};
    return made;
}

class SoundPoints : public sound_testing::SoundWorld {
protected:
    SoundPoints() {
        pool = &world.CreateObject("PoolManager").Add<game::core::PoolManager>();
        BaseProfile::SetSoundVolume(0.5f);
    }
    PointSoundManager& MakeManager(std::vector<PointSoundManager::AudioClipConfig> configs) {
        auto& object = world.CreateObject("PointSoundManager");
        object.SetActive(false);
        auto& manager = object.Add<PointSoundManager>();
        manager.pointSound = &SoundObject();
        manager.SamplePointSound3D = &SoundObject3D();
        manager.Volume = 0.8f;
        manager.AudioClips = std::move(configs);
        object.SetActive(true);
        return manager;
    }
    /// The clip of every sound object lent now.
    std::vector<std::string> Lent() {
        std::vector<engine::AudioSource*> sources(16);
        const int count = pool->GetItemInUse(std::span<engine::AudioSource*>(sources));
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) names.push_back(sources[static_cast<std::size_t>(i)]->Clip()->Name());
        return names;
    }
    /// The template of every sound object lent now, in lending order.
    std::vector<std::string> LentFrom() {
        std::vector<engine::AudioSource*> sources(16);
        const int count = pool->GetItemInUse(std::span<engine::AudioSource*>(sources));
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) {
            const auto* prefab = pool->PrefabOf(&sources[static_cast<std::size_t>(i)]->Owner());
            names.push_back(prefab ? prefab->Name() : "not lent");
        }
        return names;
    }
    game::core::PoolManager* pool = nullptr;
};

TEST_F(SoundPoints, AKindPicksEachOfItsConfigsAndAMissingKindOrNameIsAnErrorLine) {
    const auto a = Clip("a", 0.1f), b = Clip("b", 0.1f), c = Clip("c", 0.1f), door = Clip("door", 0.1f);
    auto& manager = MakeManager({{"", nullptr, a, 1, TypeOfSound::hit},
                                 {"", nullptr, b, 1, TypeOfSound::hit},
                                 {"", nullptr, c, 0.5f, TypeOfSound::hit},
                                 {"QwestFailed", nullptr, a, 1, TypeOfSound::Fail},
                                 {"QwestFailed", nullptr, door, 0.5f, TypeOfSound::OpenDoorSound}});
    std::map<std::string, int> picks;
    for (int i = 0; i < 300; ++i) {
        manager.PlaySoundAtPoint({1, 2, 3}, TypeOfSound::hit, 0);
        for (const auto& name : Lent()) ++picks[name];
        Seconds(0.2);  // every one has gone back
    }
    for (const char* name : {"a", "b", "c"}) EXPECT_NEAR(picks[name], 100, 30) << name;

    manager.PlaySoundAtPoint({0, 0, 0}, "QwestFailed");
    EXPECT_EQ(Lent(), (std::vector<std::string>{"door"}));  // the later config of that name
    std::vector<engine::AudioSource*> sources(1);
    pool->GetItemInUse(std::span<engine::AudioSource*>(sources));
    EXPECT_FLOAT_EQ(sources[0]->Volume, 0.5f * 0.8f * 0.5f);

    errors.clear();
    manager.PlaySoundAtPoint({0, 0, 0}, TypeOfSound::Klaxon, 0);
    manager.PlaySoundAtPoint({0, 0, 0}, "NoSuchSound");
    EXPECT_EQ(errors, (std::vector<std::string>{"Wrong type", "Wrong sound name"}));
    errors.clear();
}

TEST_F(SoundPoints, EachWayOfPlayingBorrowsFromItsOwnSoundObject) {
    const auto horn = Clip("horn", 1), door = Clip("door", 1);
    auto& manager = MakeManager(
        {{"", &HornObject(), horn, 1, TypeOfSound::Klaxon}, {"Door", nullptr, door, 1, TypeOfSound::OpenDoorSound}});
    manager.PlaySoundAtPoint({0, 0, 0}, TypeOfSound::Klaxon, 0);  // the config's own object
    manager.PlaySoundAtPoint({0, 0, 0}, "Door");                  // no object of its own: the default
    manager.PlaySoundAtPoint({0, 0, 0}, door, 1);
    manager.PlayCustomClipAtPoint({0, 0, 0}, door, &HornObject());
    manager.PlayCustomClipAtPoint({0, 0, 0}, door, nullptr);
    manager.Play3DSoundOnPoint({0, 0, 0}, door);
    EXPECT_EQ(LentFrom(), (std::vector<std::string>{"TestHornSound", "TestPointSound", "TestPointSound",
                                                    "TestHornSound", "TestPointSound", "TestPointSound3D"}));
}

TEST_F(SoundPoints, SoundObjectsGoBackAfterTheClipOrTheAskedDurationAndNoneIsMadeAfterWarmUp) {
    auto& manager = MakeManager({{"", nullptr, Clip("long", 8), 1, TypeOfSound::Explosion}});
    manager.PlaySoundAtPoint({0, 0, 0}, Clip("short", 1.0f), 1);
    manager.PlaySoundAtPoint({0, 0, 0}, TypeOfSound::Explosion, 5);
    EXPECT_EQ(Lent().size(), 2u);
    Seconds(0.95);
    EXPECT_EQ(Lent().size(), 2u);
    Seconds(0.1);
    EXPECT_EQ(Lent(), (std::vector<std::string>{"long"}));
    Seconds(3.8);
    EXPECT_EQ(Lent().size(), 1u);
    Seconds(0.2);  // cut off at 5 s though the clip lasts 8
    EXPECT_TRUE(Lent().empty());

    manager.Play3DSoundOnPoint({0, 0, 0}, Clip("warm-up", 0.05f));  // its pool is made at the first 3-D sound
    Seconds(3);                                                     // the pools have refilled
    const std::size_t objects = world.ObjectCount();
    for (int i = 0; i < 20; ++i) {
        manager.Play3DSoundOnPoint({0, 0, 0}, Clip("again", 0.05f));
        Frames(6);
    }
    EXPECT_EQ(world.ObjectCount(), objects);
}

// The effects volume is the notified value times Volume: raising it from 0 is heard again, and a
// pause and resume gives the same volume back.
TEST_F(SoundPoints, TheEffectsVolumeIsTheNotifiedValueTimesTheFactor) {
    auto& manager = MakeManager({});
    EXPECT_FLOAT_EQ(manager.CurrentVolume(), 0.4f);
    auto& sounds = SoundManager::Instance();
    sounds.SetSoundValue(0);
    sounds.SetSoundValue(0.75f);
    EXPECT_FLOAT_EQ(manager.CurrentVolume(), 0.6f);
    sounds.SetGameSoundMuted(true);
    EXPECT_FLOAT_EQ(manager.CurrentVolume(), 0);
    sounds.SetGameSoundMuted(false);
    EXPECT_FLOAT_EQ(manager.CurrentVolume(), 0.6f);
}

TEST_F(SoundPoints, WithoutAManagerInstanceIsNoneWithAnErrorLine) {
    EXPECT_EQ(PointSoundManager::Instance(), nullptr);
    EXPECT_EQ(errors, (std::vector<std::string>{"PointSoundManager is no initialized"}));
    errors.clear();
}

class SoundAmbience : public SoundPoints {
protected:
    SoundAmbience() {
        player = &world.CreateObject("Player");
        game::core::GamePorts().Interface.PlayerBody = [this] { return player; };
        root = &world.CreateObject("Ambience");
        root->AddChild(AmbientSoundPoint::PointsParetName);
    }
    AmbientSoundPoint& MakeArea(engine::SceneObject& parent, AmbientSoundPoint::ZoneType zone, engine::Vec3 at) {
        auto& object = parent.AddChild("Area");
        object.SetPosition(at);
        auto& area = object.Add<AmbientSoundPoint>();
        area.CurrZoneType = zone;
        area.SwitchingDistance = 10;
        area.BoxRect = {12, 6, 12};
        area.AmbiantPointPrefab = &AmbienceSource();
        AmbientSoundPoint::AmbientPoint point;
        point.AmbientSound = Clip("waves", 4);
        point.MinVolume = 0.1f;
        point.MaxVolume = 0.9f;
        area.AmbientPoints = {point};
        return area;
    }
    /// A box area the player's probe can enter.
    AmbientSoundPoint& MakeBox(engine::SceneObject& parent, engine::Vec3 at, engine::Vec3 edges) {
        if (!physics) {
            physics = std::make_unique<engine::PhysicsWorld>(world);
            player->Add<engine::Rigidbody>().SetKinematic(true);
            player->SetLayer(engine::Layers::NameToLayer("PlayerProbe"));
            player->Add<engine::SphereCollider>();
        }
        auto& area = MakeArea(parent, AmbientSoundPoint::ZoneType::Box, at);
        area.BoxRect = edges;
        return area;
    }
    engine::AudioSource& SourceOf(AmbientSoundPoint& area) { return *area.AmbientPoints[0].AudioSource; }
    std::unique_ptr<engine::PhysicsWorld> physics;
    engine::SceneObject* player = nullptr;
    engine::SceneObject* root = nullptr;
};

TEST_F(SoundAmbience, ASphereStartsInsideItsRadiusStopsAtOnceOutsideAndIgnoresTheExactEdge) {
    auto& area = MakeArea(*root, AmbientSoundPoint::ZoneType::Sphere, {0, 0, 0});
    player->SetPosition({0, 0, 10});  // exactly at the distance
    Seconds(1.2);
    ASSERT_TRUE(area.AmbientPoints[0].AudioSource);
    auto& source = SourceOf(area);
    EXPECT_EQ(source.Owner().Parent(), root->FindChild("AudioSorses"));
    EXPECT_EQ(source.Owner().Name(), "Area_0");
    EXPECT_FLOAT_EQ(source.MaxDistance, 10);
    EXPECT_FALSE(area.IsPlaing);

    player->SetPosition({0, 0, 3});
    Seconds(0.6);
    EXPECT_TRUE(area.IsPlaing);
    EXPECT_TRUE(source.IsPlaying());
    Seconds(6);
    EXPECT_GT(source.Volume, 0.5f * 0.5f);  // faded up towards the maximum times the effects volume

    player->SetPosition({0, 0, 10});
    Seconds(1);
    EXPECT_TRUE(area.IsPlaing);  // at the edge it neither starts nor stops
    player->SetPosition({0, 0, 10.5f});
    Seconds(0.6);
    EXPECT_FALSE(area.IsPlaing);
    EXPECT_FALSE(source.IsPlaying());  // abruptly
}

TEST_F(SoundAmbience, ABoxFadesOutWhenThePlayerLeavesAndComingBackDuringTheFadeKeepsItPlaying) {
    auto& box = MakeBox(*root, {0, 0, 0}, {12, 6, 12});
    player->SetPosition({40, 0, 0});
    Seconds(1.2);
    ASSERT_TRUE(box.BoxTrigger);
    EXPECT_FLOAT_EQ(box.SwitchingDistance, 10);  // the mean of 12, 6 and 12
    EXPECT_FALSE(box.BoxTrigger->Enabled());     // beyond 10 + 20 m

    player->SetPosition({1, 0, 1});
    Seconds(1.5);
    EXPECT_TRUE(box.IsPlaing);
    auto& source = SourceOf(box);
    EXPECT_TRUE(source.IsPlaying());
    Seconds(6);
    const float loud = source.Volume;
    EXPECT_GT(loud, 0.2f);

    player->SetPosition({9, 0, 1});  // out of the box, still near
    Seconds(1);
    EXPECT_FALSE(box.IsPlaing);
    EXPECT_TRUE(source.IsPlaying());  // a soft stop: still fading
    EXPECT_LT(source.Volume, loud);

    player->SetPosition({1, 0, 1});  // back in before the fade has ended
    Seconds(20);
    EXPECT_TRUE(box.IsPlaing);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_GT(source.Volume, loud);  // faded up again, and no old fade-out pulls it down

    player->SetPosition({9, 0, 1});
    Seconds(20);
    EXPECT_FALSE(source.IsPlaying());
}

// The outer box is so large that the player stays well inside it: only the inner area playing
// can make it fade down.
TEST_F(SoundAmbience, ANestedAreaTakesOverWhileItPlays) {
    auto& outer = MakeBox(*root, {0, 0, 0}, {60, 6, 60});
    auto& inner = MakeArea(outer.Owner(), AmbientSoundPoint::ZoneType::Sphere, {20, 0, 0});
    player->SetPosition({1, 0, 1});
    Seconds(8);
    ASSERT_TRUE(outer.IsPlaing);
    auto& source = SourceOf(outer);
    const float loud = source.Volume;
    EXPECT_FALSE(outer.muting);

    player->SetPosition({20, 0, 2});  // into the nested sphere, 20 m from a box edge
    Seconds(1.5);
    EXPECT_TRUE(inner.IsPlaing);
    EXPECT_TRUE(outer.IsPlaing);
    EXPECT_TRUE(outer.muting);
    Seconds(10);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_LT(source.Volume, loud / 2);

    player->SetPosition({1, 0, 1});
    Seconds(1.5);
    EXPECT_FALSE(inner.IsPlaing);
    EXPECT_FALSE(outer.muting);
}

// Nothing fills the port at first; a body that appears later, or replaces one that is gone, is
// followed.
TEST_F(SoundAmbience, AnAreaFollowsAPlayerBodyThatComesLate) {
    game::core::GamePorts().Interface.PlayerBody = nullptr;
    auto& area = MakeArea(*root, AmbientSoundPoint::ZoneType::Sphere, {0, 0, 0});
    player->SetPosition({0, 0, 3});
    Seconds(2);
    ASSERT_TRUE(area.AmbientPoints[0].AudioSource);
    EXPECT_FALSE(area.IsPlaing);

    game::core::GamePorts().Interface.PlayerBody = [this] { return player; };
    Seconds(0.6);
    EXPECT_TRUE(area.IsPlaing);

    player->Destroy();
    auto& next = world.CreateObject("Player again");
    next.SetPosition({0, 0, 50});
    player = &next;
    Seconds(0.6);
    EXPECT_FALSE(area.IsPlaing);
}

// The pooled loops hang elsewhere in the hierarchy, so the area itself must silence them.
TEST_F(SoundAmbience, SwitchingAnAreaOffStopsItsLoopsAndDestroyingItGivesThemBack) {
    auto& area = MakeArea(*root, AmbientSoundPoint::ZoneType::Sphere, {0, 0, 0});
    player->SetPosition({0, 0, 3});
    Seconds(1.2);
    auto& source = SourceOf(area);
    ASSERT_TRUE(source.IsPlaying());

    area.Owner().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    Seconds(1);
    EXPECT_FALSE(source.IsPlaying());
    area.Owner().SetActive(true);  // checking again: the player is still inside
    Seconds(0.6);
    EXPECT_TRUE(source.IsPlaying());

    area.SetEnabled(false);
    EXPECT_FALSE(source.IsPlaying());
    Seconds(1);
    EXPECT_FALSE(source.IsPlaying());
    area.SetEnabled(true);
    Seconds(0.6);
    EXPECT_TRUE(source.IsPlaying());

    EXPECT_EQ(pool->ItemInUseCount, 1);
    area.Owner().Destroy();
    Frames(1);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(pool->ItemInUseCount, 0);
    EXPECT_EQ(pool->PrefabOf(&source.Owner()), nullptr);
}

// The area's volume is the notified in-game value, so raising the effects from 0 brings it back.
TEST_F(SoundAmbience, TheAreaVolumeIsTheNotifiedValue) {
    auto& area = MakeArea(*root, AmbientSoundPoint::ZoneType::Sphere, {0, 0, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(area.currentVolume, 0.5f);
    auto& sounds = SoundManager::Instance();
    sounds.SetSoundValue(0);
    sounds.SetSoundValue(0.7f);
    EXPECT_FLOAT_EQ(area.currentVolume, 0.7f);
    sounds.SetGameSoundMuted(true);
    sounds.SetGameSoundMuted(false);
    EXPECT_FLOAT_EQ(area.currentVolume, 0.7f);
}

TEST_F(SoundPoints, ATipStartsAfterItsDelayAndItsActionFollowsHalfASecondAfterItEnds) {
    auto& speaker = world.CreateObject("tips").Add<engine::AudioSource>();
    auto& tips = game::core::AudioManager::Instance();
    double actionAt = -1;
    const double start = clock.Seconds();
    engine::Time::SetTimeScale(0);  // a paused game still speaks
    tips.PlayerAudio(speaker, Clip("tip", 3.2f), [&] { actionAt = clock.Seconds() - start; }, 2);
    Seconds(1.95);
    EXPECT_FALSE(speaker.IsPlaying());
    Seconds(0.1);
    EXPECT_TRUE(speaker.IsPlaying());
    Seconds(4);
    EXPECT_NEAR(actionAt, 5.7, 0.05);

    errors.clear();
    EXPECT_EQ(tips.GetMusicClip("NoSuchTip"), nullptr);
    EXPECT_EQ(tips.GetMusicClip("NoSuchTip"), nullptr);  // cached: logged once
    const auto logged = std::count_if(errors.begin(), errors.end(), [](const std::string& line) {
        return line == "语音文件加载失败，文件名为：NoSuchTip";
    });
    EXPECT_EQ(logged, 1);
    errors.clear();
    // Every step of the tutorial has its spoken tip: the repetition may ask for any of them.
    for (const char* step : {"WelcomeGame", "MovePlayer", "StartWorkStart", "StartRopeUse", "EnterStore", "EquipWeapon",
                             "ClickPistol", "FinishTutorial"})
        EXPECT_NE(tips.GetMusicClip(step), nullptr) << step;
}

}  // namespace
