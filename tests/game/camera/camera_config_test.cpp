// The preset store: blending, getters and setters, the overlay and its faults, the stores' defaults.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "game/camera/config/framework_configs.h"
#include "game/camera/config/game_configs.h"

namespace {
using namespace game::camera;

/// Collects warnings and errors; the stores are made without any overlay unless a test gives one.
class CameraConfig : public ::testing::Test {
protected:
    CameraConfig() {
        engine::log::SetConsole(false);
        listener = engine::log::AddListener([this](engine::log::Level level, std::string_view text) {
            if (level != engine::log::Level::Info) lines.emplace_back(text);
        });
        folder = std::filesystem::temp_directory_path() / ("camera-config-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        Config::SetDataFolder(folder.string());
    }
    ~CameraConfig() override {
        Config::SetDataFolder({});
        std::filesystem::remove_all(folder);
        engine::log::RemoveListener(listener);
        engine::log::SetConsole(true);
    }
    /// A store that finds no overlay: no file, and a resource name that does not exist.
    template <class T>
    void Plain(T& store) {
        store.ResourceAsset = "Config/NoSuchOverlay";
        store.EnsureLoaded();
    }
    /// A store overlaid by `text`, written where the store looks first.
    template <class T>
    void Overlaid(T& store, const std::string& text) {
        std::filesystem::create_directories(Config::ResourceDir());
        std::ofstream(store.DefaultConfigPath()) << text;
        Plain(store);
    }
    bool Logged(const std::string& part) const {
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> lines;
    std::filesystem::path folder;
    int listener = 0;
};

TEST_F(CameraConfig, BlendFollowsTheEasedCurveOnceOrTwicePerFrame) {
    ThirdPersonConfig once, twice;
    Plain(once);
    Plain(twice);
    ASSERT_TRUE(once.SetCameraMode("Aim"));
    ASSERT_TRUE(twice.SetCameraMode("Aim"));
    // 0.25 s at 0.05 s a frame: t = 0.2 ... 1, k = t + t² − t³.
    for (float expected : {55.36f, 50.08f, 45.12f, 41.44f, 40.0f}) {
        once.AdvanceTransition(0.05f);
        EXPECT_NEAR(once.GetFloat("FOV"), expected, 1e-3f);
    }
    // The running mode's store advances twice a frame, so the same blend ends in three frames.
    for (float expected : {50.08f, 41.44f, 40.0f}) {
        twice.AdvanceTransition(0.05f);
        twice.AdvanceTransition(0.05f);
        EXPECT_NEAR(twice.GetFloat("FOV"), expected, 1e-3f);
    }
    EXPECT_NEAR(once.GetFloat("FollowCoef"), 0, 1e-6f);
}

TEST_F(CameraConfig, SelectionRulesAndWhatSwitchesAtOnce) {
    ThirdPersonConfig store;
    Plain(store);
    EXPECT_EQ(store.GetCurrentMode(), "Default");
    EXPECT_FALSE(store.SetCameraMode("Default"));
    EXPECT_FALSE(store.SetCameraMode("Nowhere"));
    store.SetBool("Aim", "Orthographic", true);
    ASSERT_TRUE(store.SetCameraMode("Aim"));
    // Flags follow the target at once; floats wait for the next blend step.
    EXPECT_TRUE(store.GetBool("Orthographic"));
    EXPECT_FLOAT_EQ(store.GetFloat("FOV"), 60);
    EXPECT_FLOAT_EQ(store.GetFloatMax("FOV"), 100);

    // Halfway to "Aim", a change to "Default" starts from the half-blended value.
    store.AdvanceTransition(0.125f);
    const float half = store.GetFloat("FOV");
    EXPECT_LT(half, 60);
    EXPECT_GT(half, 40);
    ASSERT_TRUE(store.SetCameraMode("Default"));
    store.AdvanceTransition(0.0f);
    EXPECT_FLOAT_EQ(store.GetFloat("FOV"), half);
    store.AdvanceTransition(1.0f);
    EXPECT_FLOAT_EQ(store.GetFloat("FOV"), 60);
}

TEST_F(CameraConfig, GettersOfMissingAndWrongKeys) {
    ThirdPersonConfig store;
    Plain(store);
    EXPECT_EQ(store.GetFloat("Nowhere", "FOV"), -1);
    EXPECT_EQ(store.GetFloat("Default", "Nothing"), -1);
    EXPECT_EQ(store.GetVector3("Nowhere", "TargetOffset"), engine::Vec3(0));
    EXPECT_FALSE(store.GetString("Nothing").has_value());
    EXPECT_THROW(store.GetFloat("Nothing"), engine::Error);
    EXPECT_THROW(store.GetFloat("Orthographic"), engine::Error);
    EXPECT_THROW(store.GetVector2("FOV"), engine::Error);

    CollisionConfig collision;
    Plain(collision);
    EXPECT_EQ(collision.GetSelection("CollisionAlgorithm"), "Simple");
    collision.SetSelection("Default", "CollisionAlgorithm", std::string_view("Sideways"));
    EXPECT_EQ(collision.GetSelection("CollisionAlgorithm"), "Simple");
    collision.SetSelection("Default", "CollisionAlgorithm", std::string_view("Volumetric"));
    EXPECT_EQ(collision.GetSelection("CollisionAlgorithm"), "Volumetric");
    collision.SetSelection("Default", "CollisionAlgorithm", 7);
    EXPECT_THROW(collision.GetSelection("CollisionAlgorithm"), engine::Error);

    OrbitConfig orbit;
    Plain(orbit);
    orbit.SetFloat("Default", "RotationYMax", 30);
    EXPECT_EQ(orbit.GetFloatMax("RotationYMax"), 90);
    EXPECT_EQ(orbit.GetFloatMin("RotationYMin"), -90);
}

TEST_F(CameraConfig, PresetsThatChangeNothingStillBecomeCurrent) {
    CarConfig car;
    FlyConfig fly;
    CollisionConfig collision;
    RPGConfig rpg;
    Plain(car);
    Plain(fly);
    Plain(collision);
    Plain(rpg);
    struct Case {
        Config* store;
        const char* preset;
        const char* key;
    } cases[] = {{&car, "Helicopter", "Distance"},
                 {&fly, "Glide", "Distance"},
                 {&collision, "Transformer", "MinDistance"},
                 {&rpg, "Interior", "Distance"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preset);
        const float before = c.store->GetFloat(c.key);
        ASSERT_TRUE(c.store->SetCameraMode(c.preset));
        c.store->AdvanceTransition(0.1f);
        EXPECT_EQ(c.store->GetCurrentMode(), c.preset);
        EXPECT_FLOAT_EQ(c.store->GetFloat(c.key), before);
    }
}

TEST_F(CameraConfig, OverlayReplacesOneRecordAndAddsPresets) {
    ThirdPersonConfig store;
    Overlaid(store, R"({"Aim":{"Distance":["Range",1.5,0,10]},
                       "Peek":{"FOV":["Range",30,20,100]},
                       "Transitions":{"Peek":0.5}})");
    EXPECT_EQ(store.GetFloat("Aim", "Distance"), 1.5f);
    EXPECT_EQ(store.GetFloat("Default", "Distance"), 2);
    EXPECT_EQ(store.Transitions.Find("Peek") ? *store.Transitions.Find("Peek") : 0, 0.5f);
    // The new preset lacked every other key: they come from "Default", with a warning naming the file.
    EXPECT_EQ(store.GetFloat("Peek", "Distance"), 2);
    EXPECT_TRUE(Logged("ThirdPersonConfig.json"));
    ASSERT_TRUE(store.SetCameraMode("Peek"));
    store.AdvanceTransition(0.5f);
    EXPECT_FLOAT_EQ(store.GetFloat("FOV"), 30);
    EXPECT_FLOAT_EQ(store.GetFloat("Distance"), 2);
}

TEST_F(CameraConfig, IncompleteOverlayGetsDefaultKeysAndTimes) {
    // A preset without a transition time, and one holding a key as another kind.
    ThirdPersonConfig store;
    Overlaid(store, R"({"Lean":{"FOV":["Range",50,20,100]},"Aim":{"Distance":["Bool",true]}})");
    EXPECT_EQ(store.Transitions.Find("Lean") ? *store.Transitions.Find("Lean") : 0, 0.25f);
    ASSERT_TRUE(store.SetCameraMode("Aim"));
    EXPECT_NO_THROW(store.AdvanceTransition(1.0f));
    EXPECT_FLOAT_EQ(store.GetFloat("Distance"), 2);
    ASSERT_TRUE(store.SetCameraMode("Lean"));
    EXPECT_NO_THROW(store.AdvanceTransition(1.0f));
    EXPECT_FLOAT_EQ(store.GetFloat("FOV"), 50);
}

TEST_F(CameraConfig, MalformedOverlayKeepsWhatWasReadAndTheStoreUsable) {
    const char* faults[] = {
        R"({"Default":{"FOV":["Range",45,20,100],"Distance":["Range",3]}})",           // too few items
        R"({"Default":{"FOV":["Range",45,20,100],"Distance":["Ranged",3,0,10]}})",     // unknown kind
        R"({"Default":{"FOV":["Range",45,20,100],"Distance":3}})",                     // not an array
        R"({"Default":{"FOV":["Range",45,20,100],"Distance":["Range","far",0,10]}})",  // does not convert
    };
    for (const char* text : faults) {
        SCOPED_TRACE(text);
        lines.clear();
        ThirdPersonConfig store;
        Overlaid(store, text);
        EXPECT_TRUE(Logged("ThirdPersonConfig.json"));
        EXPECT_EQ(store.GetCurrentMode(), "Default");
        EXPECT_FLOAT_EQ(store.GetFloat("FOV"), 45);
        EXPECT_FLOAT_EQ(store.GetFloat("Distance"), 2);
        EXPECT_TRUE(store.SetCameraMode("Aim"));
    }
    // Not JSON at all: the defaults in code stand.
    ThirdPersonConfig broken;
    Overlaid(broken, "{\"Default\":");
    EXPECT_TRUE(Logged("ThirdPersonConfig.json"));
    EXPECT_FLOAT_EQ(broken.GetFloat("FOV"), 60);
}

TEST_F(CameraConfig, ZeroTransitionIsReachedAtOnceEvenInAPausedFrame) {
    ThirdPersonConfig store;
    Overlaid(store, R"({"Transitions":{"Aim":0}})");
    ASSERT_TRUE(store.SetCameraMode("Aim"));
    EXPECT_EQ(store.GetTransitionTime("Aim"), 1);
    store.AdvanceTransition(0.0f);
    EXPECT_FLOAT_EQ(store.GetFloat("FOV"), 40);
    EXPECT_FALSE(std::isnan(store.GetFloat("Distance")));
}

TEST_F(CameraConfig, ARebuildStartsFromTheCodesTimesAndValues) {
    // The fly camera rebuilds its store at every activation: what the live editor, a camera event
    // or an earlier overlay changed is gone, blend times included.
    FlyConfig store;
    Plain(store);
    store.Transitions.Set("Glide", 1.5f);
    store.Transitions.Set("Gone", 0.7f);
    store.SetFloat("Glide", "Distance", 9);
    store.LoadDefault();
    EXPECT_EQ(*store.Transitions.Find("Glide"), 0.25f);
    EXPECT_FALSE(store.Transitions.Contains("Gone"));
    EXPECT_EQ(store.GetFloat("Glide", "Distance"), 2);
    EXPECT_EQ(store.GetCurrentMode(), "Default");
}

TEST_F(CameraConfig, ASelectionPastItsOptionsIsRefusedNeverRead) {
    // From the setter (stored unchecked) or from an overlay: the getters refuse the key, in both
    // forms, for indices on either side of the three options.
    for (int index : {-1, 3, 7, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        SCOPED_TRACE(index);
        CollisionConfig set;
        Plain(set);
        set.SetSelection("Default", "CollisionAlgorithm", index);
        EXPECT_THROW(set.GetSelection("CollisionAlgorithm"), engine::Error);
        EXPECT_THROW(set.GetSelection("Default", "CollisionAlgorithm"), engine::Error);
        EXPECT_EQ(set.GetSelection("Transformer", "CollisionAlgorithm"), "Simple") << "the other preset keeps its own";
    }
    CollisionConfig read;
    Overlaid(read, R"({"Default":{"CollisionAlgorithm":["Selection",5,"Simple","Spherical"]},
                       "Transformer":{"CollisionAlgorithm":["Selection",0]}})");
    EXPECT_THROW(read.GetSelection("CollisionAlgorithm"), engine::Error);
    EXPECT_THROW(read.GetSelection("Transformer", "CollisionAlgorithm"), engine::Error) << "no options at all";
}

TEST_F(CameraConfig, SerializedTextReadsBackUnchanged) {
    CollisionConfig written;
    Plain(written);
    written.SetFloat("Transformer", "HeadOffset", 3.5f);
    written.SetSelection("Transformer", "CollisionAlgorithm", std::string_view("Spherical"));
    written.SetString("Default", "IgnoreCollisionTag", std::nullopt);
    written.Transitions.Set("Transformer", 0.6f);
    const std::string text = written.SerializeText();
    EXPECT_NE(text.find("\"$type\""), std::string::npos);

    CollisionConfig read;
    Overlaid(read, text);
    EXPECT_EQ(read.SerializeText(), text);
    EXPECT_EQ(read.GetFloat("Transformer", "HeadOffset"), 3.5f);
    EXPECT_EQ(read.GetSelection("Transformer", "CollisionAlgorithm"), "Spherical");
    EXPECT_FALSE(read.GetString("Default", "IgnoreCollisionTag").has_value());

    // One preset: no "Transitions", and reading it back keeps the 0.25 s default.
    DeadConfig single;
    Plain(single);
    EXPECT_EQ(single.SerializeText().find("Transitions"), std::string::npos);
}

TEST_F(CameraConfig, ShippedOverlaysLoadCleanAndMoveTheCameraOutOfTheBody) {
    // With the real resources: the store finds "Config/<class>" and logs nothing.
    ThirdPersonConfig foot;
    CarConfig car;
    CollisionConfig collision;
    ThirdPersonConfigBIG big;
    FlyConfig fly;
    DeadConfig dead;
    for (Config* store : std::initializer_list<Config*>{&foot, &car, &collision, &big, &fly, &dead})
        store->EnsureLoaded();
    EXPECT_TRUE(lines.empty()) << lines.front();
    EXPECT_GT(foot.GetFloat("Default", "Distance"), 3);
    EXPECT_GT(foot.GetVector3("Default", "TargetOffset").x, 0);  // over the right shoulder
    EXPECT_LT(foot.GetFloat("Aim", "Distance"), foot.GetFloat("Default", "Distance"));
    EXPECT_LT(foot.GetFloat("Aim", "FOV"), foot.GetFloat("Default", "FOV"));
    for (const char* preset : {"Default", "Bike", "Tank", "Helicopter"})
        EXPECT_GT(car.GetFloat(preset, "Distance"), 4) << preset;
    EXPECT_GT(fly.GetFloat("Glide", "Distance"), 4);
}

}  // namespace
