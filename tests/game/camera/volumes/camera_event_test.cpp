// Camera event volumes under the real director on the simulated clock: the stand-in figure's probe
// walks in and out of each kind of volume, and the running third-person mode's preset store shows
// the change and the restore (through the preset blend where there is one).

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/camera/camera_volumes.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/camera/config/config.h"
#include "game/camera/director/camera_manager.h"
#include "game/camera/effects/effect_manager.h"
#include "game/camera/effects/rotation_effects.h"
#include "game/camera/modes/camera_mode.h"
#include "game/camera/volumes/camera_event.h"
#include "game/camera/volumes/camera_trigger.h"
#include "play/playtest.h"
#include "tests/game/camera/volumes/camera_volume_scene.h"

namespace {
using engine::Vec2;
using engine::Vec3;
using game::camera::CameraEvent;
using game::camera::ConfigValue;
using EventType = game::camera::CameraEvent::EventType;

/// Counts the messages a volume sends to its object.
class MessageLog final : public engine::Component {
public:
    // Names in the order they arrived, repeats included, so a test can compare the whole vector
    // and catch a message sent twice or out of order.
    std::vector<std::string> Heard;

private:
    void OnCreate() override {
        for (const char* name : {"LightsOn", "LightsOff"})
            ListenFor(name, [this, name](const engine::MessageArgument&) { Heard.emplace_back(name); });
    }
};

// Boots the small scene, then hands the tests the running director, the store of the mode that
// runs at that moment, the figure and a parent object for volumes. The store pointer is taken
// once, so the tests depend on that mode staying the current one. A test fills in a volume's
// fields first and moves the figure afterwards.
class CameraVolumes : public play::Playtest {
protected:
    // Inside lies in a default volume, a 4 m box round (0, 1, 10); Outside is 10 m away along z,
    // well clear of it.
    static constexpr Vec3 Inside{0, 0, 10};
    static constexpr Vec3 Outside{0, 0, 0};

    void SetUp() override {
        Boot();
        camera_testing::LoadVolumeScene(World());
        Seconds(0.5);
        director = game::camera::CameraManager::Instance();
        ASSERT_NE(director, nullptr);
        store = director->GetCurrentCameraMode()->Configuration();
        ASSERT_NE(store, nullptr);
        figure = World().Find("Player");
        ASSERT_NE(figure, nullptr);
        volumes = &World().CreateObject("Volumes");
    }
    // Places an event volume and sets its type. The caller must fill in the other fields it needs
    // before the figure enters, since they are used when the volume fires. The reference ends with
    // the owner's Destroy.
    CameraEvent& Volume(EventType type, Vec3 centre = {0, 1, 10}) {
        auto& volume = content::AddCameraVolume(*volumes, "Volume", centre, {4, 4, 4});
        auto& event = *volume.Get<CameraEvent>();
        event.Type = type;
        return event;
    }
    /// A probe of its own; marked ones fire the volumes, the others only prolong a time-out.
    engine::SceneObject& Probe(bool marked) {
        auto& probe = World().CreateObject(marked ? "MarkedProbe" : "PlainProbe");
        probe.SetPosition(Outside + Vec3(5, 1, 0));
        probe.SetLayer(engine::Layers::NameToLayer("PlayerProbe"));
        probe.Add<engine::SphereCollider>(0.2f).SetTrigger(true);
        if (marked) probe.Add<game::camera::CameraTrigger>();
        return probe;
    }
    // Teleports an object and gives the change time to show: the physics world is told of the new
    // transform, then three frames run for the overlap to be noticed and handled. At 60 frames a
    // second that is 0.05 s, which has to be added wherever a test counts time.
    void Put(engine::SceneObject& object, Vec3 at) {
        object.SetPosition(at);
        World().Service<engine::PhysicsWorld>()->SyncTransforms();
        Frames(3);
    }
    void Enter() { Put(*figure, Inside); }
    void Leave() { Put(*figure, Outside); }
    float Fov() { return director->QuendaCamera->FieldOfView; }

    game::camera::CameraManager* director = nullptr;
    game::camera::Config* store = nullptr;
    engine::SceneObject* figure = nullptr;
    engine::SceneObject* volumes = nullptr;
};

TEST_F(CameraVolumes, APresetVolumeBlendsToItsPresetAndBackWithoutAJump) {
    CameraEvent& event = Volume(EventType::ConfigMode);
    event.StringParam0 = "Aim";
    event.RestoreOnExit = true;
    const float wide = Fov();
    std::vector<float> seen;
    // From the move into (or out of) the volume on, frame by frame.
    auto watch = [&](Vec3 at) {
        // Moves the figure by hand because Put would run three frames unseen, and a jump in one of
        // them would be missed.
        figure->SetPosition(at);
        World().Service<engine::PhysicsWorld>()->SyncTransforms();
        float last = Fov();
        // Forty frames are two thirds of a second, within which the blend has to finish: the last
        // sample is compared with the preset's own value afterwards.
        for (int i = 0; i < 40; ++i) {
            Frames(1);
            EXPECT_LT(std::abs(Fov() - last), 6.0f) << "a jump at frame " << i;
            last = Fov();
            seen.push_back(last);
        }
    };
    watch(Inside);
    EXPECT_EQ(store->GetCurrentMode(), "Aim");
    EXPECT_NEAR(seen.back(), store->GetFloat("Aim", "FOV"), 0.05f);
    watch(Outside);
    EXPECT_EQ(store->GetCurrentMode(), "Default");
    EXPECT_NEAR(seen.back(), wide, 0.05f);
    // Samples from both directions are counted. A hard cut would leave no values between 41 and
    // one degree below the wide view, so more than four of them prove intermediate steps.
    EXPECT_GT(std::count_if(seen.begin(), seen.end(), [&](float f) { return f > 41 && f < wide - 1; }), 4)
        << "the change goes through the blend";

    // A name the store lacks changes nothing, and nothing is put back.
    event.StringParam0 = "NoSuchPreset";
    Enter();
    EXPECT_EQ(store->GetCurrentMode(), "Default");
    Leave();
    EXPECT_EQ(store->GetCurrentMode(), "Default");
}

TEST_F(CameraVolumes, ASmoothValueLandsExactlyWhenItsTimeIsUpAndEasesBack) {
    CameraEvent& event = Volume(EventType::ConfigParam);
    event.StringParam0 = "Distance";
    event.ConfigParamValueType = ConfigValue::Range;
    event.ConfigParamFloat = 2;
    event.SmoothFloatParams = true;
    event.SmoothTimeout = 2;
    event.RestoreOnExit = true;
    const float old = store->GetFloat("Default", "Distance");
    Enter();
    // Enter has already run three frames of the tween's time, so the count starts there.
    int frames = 3;
    float last = store->GetFloat("Default", "Distance");
    // The cap of 200 frames ends the loop if the tween never finishes; the frame count then fails
    // the check below instead of the test hanging.
    while (event.RunningTweens() > 0 && frames < 200) {
        Frames(1);
        ++frames;
        const float now = store->GetFloat("Default", "Distance");
        EXPECT_LE(now, last + 1e-5f);
        // While the tween runs the value may not pass below the target. The frame that ends it is
        // left out here, since the exact check after the loop covers it.
        if (event.RunningTweens() > 0) EXPECT_GE(now, 2.0f);
        last = now;
    }
    EXPECT_EQ(store->GetFloat("Default", "Distance"), 2.0f) << "the target itself, on the step it ends";
    // Two seconds are 120 frames; 118 to 124 pass, which leaves room for the frames in which the
    // entry is noticed.
    EXPECT_NEAR(frames, 121, 3) << "two seconds at 60 frames";
    Frames(30);
    EXPECT_NEAR(
        glm::length(director->QuendaCamera->Owner().Position() - director->GetCurrentCameraMode()->CameraTargetPoint()),
        2.0f, 0.1f)
        << "the camera stands at the new distance";
    Leave();
    EXPECT_EQ(event.RunningTweens(), 1u);
    Seconds(2.2);
    EXPECT_EQ(store->GetFloat("Default", "Distance"), old);
}

TEST_F(CameraVolumes, EveryKindOfValueIsWrittenAtOnceAndPutBack) {
    // Texts and selections are not among the walking presets' keys: give every preset two.
    for (auto& [name, preset] : store->Params) {
        // Set takes ownership of the parameter, so a new object is made for each preset. Index 0
        // makes Near the selected option.
        preset.Set("Note", std::make_unique<game::camera::StringParam>("plain"));
        preset.Set("Lens", std::make_unique<game::camera::SelectionParam>(0, std::vector<std::string>{"Near", "Far"}));
    }
    // One kind of value: set fills the event field that this kind is read from, and changed tells
    // whether the store now holds that value. The same predicate serves both ways, true after
    // entering and false after leaving.
    struct Case {
        ConfigValue kind;
        const char* key;
        std::function<void(CameraEvent&)> set;
        std::function<bool()> changed;
    };
    const Vec3 offset = store->GetVector3("Default", "TargetOffset");
    const Case cases[] = {
        {ConfigValue::Bool, "Orthographic", [](CameraEvent& e) { e.ConfigParamBool = true; },
         [&] { return store->GetBool("Default", "Orthographic"); }},
        {ConfigValue::Vector3, "TargetOffset", [](CameraEvent& e) { e.ConfigParamVector3 = {0, 2, 0}; },
         [&] { return store->GetVector3("Default", "TargetOffset") == Vec3(0, 2, 0); }},
        {ConfigValue::Vector2, "DeadZone", [](CameraEvent& e) { e.ConfigParamVector2 = {1, 2}; },
         [&] { return store->GetVector2("Default", "DeadZone") == Vec2(1, 2); }},
        {ConfigValue::String, "Note", [](CameraEvent& e) { e.StringParam1 = "volume"; },
         [&] { return store->GetString("Default", "Note") == "volume"; }},
        {ConfigValue::Selection, "Lens", [](CameraEvent& e) { e.StringParam1 = "Far"; },
         [&] { return store->GetSelection("Default", "Lens") == "Far"; }},
    };
    for (const Case& c : cases) {
        CameraEvent& event = Volume(EventType::ConfigParam);
        event.StringParam0 = c.key;
        event.ConfigParamValueType = c.kind;
        event.RestoreOnExit = true;
        c.set(event);
        Enter();
        EXPECT_TRUE(c.changed()) << c.key;
        EXPECT_EQ(event.RunningTweens(), 0u) << c.key;
        Leave();
        EXPECT_FALSE(c.changed()) << c.key << " is put back";
        // The next case puts its volume on the same spot, so this one is destroyed and a frame run
        // first; otherwise both could meet the figure.
        event.Owner().Destroy();
        Frames(1);
    }
    EXPECT_EQ(store->GetVector3("Default", "TargetOffset"), offset);
    EXPECT_EQ(store->GetString("Default", "Note"), "plain");
    EXPECT_EQ(store->GetSelection("Default", "Lens"), "Near");

    // A selection text that names no option leaves the index alone.
    CameraEvent& unknown = Volume(EventType::ConfigParam);
    unknown.StringParam0 = "Lens";
    unknown.ConfigParamValueType = ConfigValue::Selection;
    unknown.StringParam1 = "Wide";
    Enter();
    EXPECT_EQ(store->GetSelection("Default", "Lens"), "Near");
}

TEST_F(CameraVolumes, AValueOfAnotherKindIsLeftAloneAndTheVolumeStillTimesOut) {
    struct Case {
        // Pairs the kind the event claims with a key stored as another kind, for example a Range
        // write aimed at the bool Orthographic. The second case asks for smoothing too, to show
        // that a mismatch starts no tween.
        ConfigValue kind;
        const char* key;  // held by the walking presets as another kind
        bool smooth;
    };
    const float fov = store->GetFloat("Default", "FOV");
    for (const Case c : {Case{ConfigValue::Range, "Orthographic", false}, Case{ConfigValue::Vector3, "FOV", true},
                         Case{ConfigValue::Selection, "Distance", false}}) {
        CameraEvent& event = Volume(EventType::ConfigParam);
        event.StringParam0 = c.key;
        event.ConfigParamValueType = c.kind;
        event.SmoothFloatParams = c.smooth;
        event.SmoothTimeout = 0.5f;
        event.ConfigParamFloat = 1;
        event.ConfigParamVector3 = {1, 2, 3};
        event.StringParam1 = "Far";
        event.RestoreOnTimeout = true;
        event.RestoreTimeout = 0.5f;
        Enter();
        // Firing is separate from writing: the volume records the collider that set it off even
        // though the store took nothing.
        EXPECT_EQ(event.Fired(), figure->Find("CameraProbe")->Get<engine::Collider>()) << c.key;
        EXPECT_EQ(event.RunningTweens(), 0u) << c.key;
        EXPECT_FALSE(store->GetBool("Default", "Orthographic")) << c.key;
        EXPECT_EQ(store->GetFloat("Default", "FOV"), fov) << c.key;
        // With the 0.05 s from Enter this is 0.65 s after the move, past the 0.5 s time-out.
        Seconds(0.6);
        EXPECT_EQ(event.Fired(), nullptr) << c.key << ": the time-out still runs and re-arms the volume";
        Leave();
        event.Owner().Destroy();
        Frames(1);
    }

    // A key that has become another kind by the time of the restore is not read back either (as
    // after a change to a mode whose store holds the key otherwise).
    store->Params.Find("Default")->Set("Lens", std::make_unique<game::camera::RangeParam>(5.0f, 0.0f, 10.0f));
    CameraEvent& event = Volume(EventType::ConfigParam);
    event.StringParam0 = "Lens";
    event.ConfigParamValueType = ConfigValue::Range;
    event.ConfigParamFloat = 2;
    event.SmoothFloatParams = true;
    event.SmoothTimeout = 0.2f;
    event.RestoreOnExit = true;
    Enter();
    Seconds(0.5);
    EXPECT_EQ(store->GetFloat("Default", "Lens"), 2);
    // Swaps the parameter while the volume still has its restore ahead; leaving must then re-arm
    // the volume without starting a tween or touching the bool.
    store->Params.Find("Default")->Set("Lens", std::make_unique<game::camera::BoolParam>(true));
    Leave();
    EXPECT_EQ(event.Fired(), nullptr);
    EXPECT_EQ(event.RunningTweens(), 0u);
    EXPECT_TRUE(store->GetBool("Default", "Lens"));
}

TEST_F(CameraVolumes, OneProbeAtATimeAndOnlyTheOneThatFiredRestores) {
    // Time-out: a second marked probe neither fires nor restarts it; an unmarked collider does.
    CameraEvent& timed = Volume(EventType::ConfigMode);
    timed.StringParam0 = "Aim";
    timed.RestoreOnTimeout = true;
    timed.RestoreTimeout = 1;
    engine::SceneObject& second = Probe(true);
    engine::SceneObject& plain = Probe(false);
    Enter();
    EXPECT_EQ(timed.Fired(), figure->Find("CameraProbe")->Get<engine::Collider>());
    // Timeline: the figure moves at 0, the second probe at 0.55 s, and the check comes at 1.1 s.
    // Had the second probe restarted the 1 s time-out, just 0.55 s of it would have passed and Aim
    // would still be set.
    Seconds(0.5);
    Put(second, Inside + Vec3(0, 1, 0));
    EXPECT_EQ(timed.Fired(), figure->Find("CameraProbe")->Get<engine::Collider>());
    Seconds(0.5);
    EXPECT_EQ(store->GetCurrentMode(), "Default") << "a second after the figure came in";
    EXPECT_EQ(timed.Fired(), nullptr);

    Leave();
    Put(second, Outside + Vec3(5, 1, 0));
    Enter();
    EXPECT_EQ(store->GetCurrentMode(), "Aim");
    // Here the plain probe moves in at 0.65 s and the first check comes at 1.3 s: past the
    // original second, but 0.65 s after the restart. Another 0.6 s makes 1.25 s, so the preset
    // goes back.
    Seconds(0.6);
    Put(plain, Inside + Vec3(0, 1, 0));
    Seconds(0.6);
    EXPECT_EQ(store->GetCurrentMode(), "Aim") << "the unmarked collider restarted the time-out";
    Seconds(0.6);
    EXPECT_EQ(store->GetCurrentMode(), "Default");
    timed.Owner().Destroy();
    Leave();
    Put(plain, Outside + Vec3(5, 1, 0));

    // Restore on leaving: another collider leaving puts nothing back; the figure leaving does and
    // the volume fires again on the next entry.
    CameraEvent& door = Volume(EventType::ConfigMode);
    door.StringParam0 = "Crouch";
    door.RestoreOnExit = true;
    Enter();
    EXPECT_EQ(store->GetCurrentMode(), "Crouch");
    Put(plain, Inside + Vec3(0, 1, 0));
    Put(plain, Outside + Vec3(5, 1, 0));
    EXPECT_EQ(store->GetCurrentMode(), "Crouch");
    Leave();
    EXPECT_EQ(store->GetCurrentMode(), "Default");
    Enter();
    EXPECT_EQ(store->GetCurrentMode(), "Crouch");
}

TEST_F(CameraVolumes, EffectLookAtAndMessageVolumes) {
    auto* registry = game::camera::EffectManager::Instance();
    ASSERT_NE(registry, nullptr) << "the rig's effect registry";
    auto& quake = registry->Create<game::camera::Earthquake>();
    CameraEvent& shake = Volume(EventType::Effect, {20, 1, 10});
    shake.CameraEffect = game::camera::CameraEffects::Type::Earthquake;
    Put(*figure, {20, 0, 10});
    EXPECT_TRUE(quake.Playing());
    Leave();
    Seconds(1);
    // Fatal because the next check depends on it: a rumble that had ended by itself would start
    // from zero in any case and prove nothing.
    ASSERT_TRUE(quake.Playing()) << "a long rumble";
    Put(*figure, {20, 0, 10});
    // The re-entry has run for 0.05 s by now, while a rumble that had simply gone on would be past
    // one second.
    EXPECT_LT(quake.Timeout(), 0.1f) << "without a restore it fires again after a leave, from the start";
    Leave();
    registry->StopAll();

    // A look-at remembers the running mode; leaving gives that mode its preset for next time.
    auto& spot = World().CreateObject("Spot");
    CameraEvent& look = Volume(EventType::LookAt);
    look.LookAtTo = true;
    look.LookAtToObject = spot;
    look.RestoreOnExit = true;
    look.RestoreConfiguration = true;
    look.RestoreConfigurationName = "Sprint";
    game::camera::CameraMode* mode = director->GetCurrentCameraMode();
    Enter();
    EXPECT_EQ(mode->DefaultConfiguration, "Default");
    EXPECT_EQ(store->GetCurrentMode(), "Default") << "entering changes nothing";
    Leave();
    EXPECT_EQ(mode->DefaultConfiguration, "Sprint");
    look.Owner().Destroy();
    // Without its object a look-at remembers nothing, so leaving sets nothing.
    mode->DefaultConfiguration = "Default";
    CameraEvent& lost = Volume(EventType::LookAt);
    lost.LookAtTo = true;
    // The object is assigned while it exists and destroyed afterwards, so the volume has a
    // reference whose target is gone when the figure enters.
    lost.LookAtToObject = spot;
    spot.Destroy();
    Frames(1);
    lost.RestoreOnExit = lost.RestoreConfiguration = true;
    lost.RestoreConfigurationName = "Sprint";
    Enter();
    Leave();
    EXPECT_EQ(mode->DefaultConfiguration, "Default");
    lost.Owner().Destroy();
    Frames(1);

    auto& lamp = World().CreateObject("Lamp");
    auto& log = lamp.Add<MessageLog>();
    CameraEvent& message = Volume(EventType::CustomMessage);
    message.CustomObject = lamp;
    message.StringParam0 = "LightsOn";
    message.StringParam1 = "LightsOff";
    message.RestoreOnExit = true;
    Enter();
    EXPECT_EQ(log.Heard, (std::vector<std::string>{"LightsOn"}));
    Leave();
    EXPECT_EQ(log.Heard, (std::vector<std::string>{"LightsOn", "LightsOff"}));
}

TEST_F(CameraVolumes, TweensFinishInTurnAndAChangeOfNoTimeLandsEvenWhenPaused) {
    // Placed at (50, 1, 50), where the figure never goes in this test; the volume serves just as
    // the owner of tweens started directly.
    CameraEvent& event = Volume(EventType::Effect, {50, 1, 50});
    const float fov = store->GetFloat("Default", "FOV");
    // Both last three frames; the first to end holds the second back by a frame.
    event.SmoothParam("Default", "FOV", fov, 50, 0.04f);
    event.SmoothParam("Default", "Spring", 0.0f, 0.5f, 0.04f);
    std::vector<std::size_t> running;
    for (int i = 0; i < 5; ++i) {
        Frames(1);
        running.push_back(event.RunningTweens());
    }
    // Two run through the second frame, one is removed on the third, and the other on the fourth.
    EXPECT_EQ(running, (std::vector<std::size_t>{2, 2, 1, 0, 0}));
    EXPECT_EQ(store->GetFloat("Default", "FOV"), 50);
    EXPECT_EQ(store->GetFloat("Default", "Spring"), 0.5f);

    // With the time scale at 0 and a duration of 0, dividing elapsed by total time would be 0 / 0.
    // The target has to be written all the same.
    engine::Time::SetTimeScale(0);
    event.SmoothParam("Default", "Spring", 0.5f, 0.0f, 0);
    Frames(1);
    engine::Time::SetTimeScale(1);
    EXPECT_EQ(store->GetFloat("Default", "Spring"), 0.0f) << "not NaN";
    EXPECT_EQ(event.RunningTweens(), 1u) << "a paused frame does not end it";
    Frames(1);
    EXPECT_EQ(event.RunningTweens(), 0u);
}

}  // namespace
