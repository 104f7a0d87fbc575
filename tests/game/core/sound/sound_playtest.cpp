// The sound set-up in the real game: the start scene's music player, then a check scene of our own
// that holds the settings panel's volume rows and the game scene's sound, played with the pointer.

#include "content/sound/game_sound.h"
#include "content/sound/music.h"
#include "content/sound/ui_kit.h"
#include "content/sound/volume_controls.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input_injector.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/draw/sprite.h"
#include "engine/ui/draw/ui_color.h"
#include "engine/ui/layout/canvas.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/toggle.h"
#include "game/core/objects/pool_manager.h"
#include "game/core/sound/background_music.h"
#include "game/core/sound/menu_music_controller.h"
#include "game/core/sound/point_sound_manager.h"
#include "game/core/sound/radio_manager.h"
#include "game/core/sound/sound_manager.h"
#include "play/playtest.h"

namespace {

using game::core::SoundManager;
namespace ui = content::sound_ui;

// A settings panel like the game's: a dark card with its title, the volume rows inside.
void BuildSoundCheck(engine::SceneBuilder& scene) {
    auto& camera = scene.Root("Camera").Add<engine::Camera>();
    camera.Clear = engine::CameraClear::Color;
    camera.BackgroundColor = engine::HexColor("#3B5068");
    scene.Root("PoolManager").Add<game::core::PoolManager>();
    // Built before the panel because its Volumes are what the volume rows are wired to further
    // down.
    const auto menu = content::BuildMenuSound(scene);

    auto& canvas = scene.Root("Canvas");
    canvas.Add<engine::Canvas>();
    auto& panel = ui::At(canvas, "Settings", {0.5f, 0.5f}, {0, -60}, {1000, 420});
    ui::Paint(panel, ui::Rounded(20), engine::HexColor("#18232F", 0.94f));
    // Positions count from the panel's centre. The panel is 1000 wide, so its left edge is at
    // -500; 24 of padding and half of the title's 200 width put the title's centre at -376.
    ui::Words(panel, "Title", "设置", "title", 48, engine::HexColor("#F7EEDB"), {-500 + 24 + 100, 160}, {200, 64},
              true);
    auto& rule = ui::At(panel, "Rule", {0.5f, 0.5f}, {0, 118}, {1000, 4});
    ui::Paint(rule, ui::Rounded(2), engine::HexColor("#D9581F"));
    // With a height of 260 centred on -40 the body runs from 90 down to -170, which keeps it below
    // the rule at 118 and inside the panel's lower edge at -210.
    auto& body = ui::At(panel, "Body", {0.5f, 0.5f}, {0, -40}, {920, 260});
    content::BuildVolumeControls(body, menu.Volumes);
    // The canvas is handed over so that the radio panel lands on it; the radio test finds it as
    // Canvas/RadioPanel.
    content::BuildGameSound(scene, &canvas);
}

class SoundPlay : public play::Playtest {
protected:
    // Boots the real game first, so the start scene has already made the lasting music player when
    // the check scene replaces it. The scene is registered on each call because a test may shut
    // the game down and open it again.
    void Open() {
        Boot({}, true);
        World().RegisterScene({"SoundCheck", BuildSoundCheck, {}});
        World().LoadScene("SoundCheck");
        Frames(3);
    }
    engine::SceneObject& Node(const std::string& path) {
        auto* found = World().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    /// The screen point at a fraction across a node (0.5, 0.5 is its centre).
    engine::Vec2 Point(const std::string& path, engine::Vec2 fraction = {0.5f, 0.5f}) {
        // Corners 0 and 2 are opposite ones, so the fraction runs between them on both axes. It is
        // not clamped: on a node from x 100 to 300, a fraction of -0.2 gives 60, left of the node.
        const auto corners = Node(path).Get<engine::RectTransform>()->WorldCorners();
        const engine::Vec2 low{corners[0]}, high{corners[2]};
        return low + (high - low) * fraction;
    }
    void Click(engine::Vec2 at) {
        auto& hand = Game().Injector();
        // The pointer gets a frame at its new place before the button goes down, so the press
        // starts over the target.
        hand.MoveMouseTo(at);
        Frames(1);
        hand.PressMouse(engine::MouseButton::Left);
        Frames(2);
        hand.ReleaseMouse(engine::MouseButton::Left);
        Frames(2);
    }
    void Drag(engine::Vec2 from, engine::Vec2 to) {
        auto& hand = Game().Injector();
        hand.MoveMouseTo(from);
        Frames(1);
        hand.PressMouse(engine::MouseButton::Left);
        Frames(1);
        // Eight moves of one frame each, so the widget sees a continuous drag and not a jump. The
        // last step has i / 8 equal to 1 and ends exactly on the target.
        for (int i = 1; i <= 8; ++i) {
            hand.MoveMouseTo(from + (to - from) * (i / 8.0f));
            Frames(1);
        }
        hand.ReleaseMouse(engine::MouseButton::Left);
        Frames(2);
    }
    const std::string rows = "Canvas/Settings/Body/VolumeControls/";
};

TEST_F(SoundPlay, BothVolumesGoToZeroAndComeBackThroughTheSettings) {
    Open();
    auto& sounds = SoundManager::Instance();
    EXPECT_FLOAT_EQ(sounds.GetSoundValue(), 0.8f);  // a first run
    auto* points = game::core::PointSoundManager::Instance();
    ASSERT_NE(points, nullptr);
    auto& menuMusic = *World().FindComponent<game::core::MenuMusicController>();
    auto* background = game::core::BackgroundMusic::Instance();
    ASSERT_NE(background, nullptr);  // made by the start scene and kept
    auto& effectsSwitch = *Node(rows + "Effects/Switch").Get<engine::Toggle>();
    EXPECT_TRUE(effectsSwitch.IsOn());
    SavePicture("sound-volume-controls");

    Click(Point(rows + "Effects/Switch"));
    EXPECT_FALSE(effectsSwitch.IsOn());
    EXPECT_FLOAT_EQ(sounds.GetSoundValue(), 0);
    EXPECT_FLOAT_EQ(points->CurrentVolume(), 0);
    EXPECT_FLOAT_EQ(Node(rows + "Effects/Slider").Get<engine::Slider>()->Value(), 0);
    Click(Point(rows + "Effects/Switch"));
    EXPECT_FLOAT_EQ(sounds.GetSoundValue(), 0.5f);  // off stored 0, so on brings a half
    // Point sounds play at 0.9 of the effects value, so a half gives 0.45.
    EXPECT_FLOAT_EQ(points->CurrentVolume(), 0.5f * 0.9f);
    EXPECT_FLOAT_EQ(Node(rows + "Effects/Slider").Get<engine::Slider>()->Value(), 0.5f);

    // The music slider to its left end, then most of the way up.
    const auto slider = rows + "Music/Slider";
    // The drag ends a fifth of the slider's width beyond its left end, so the value is held at
    // exactly 0 whatever the handle's size.
    Drag(Point(slider, {0.5f, 0.5f}), Point(slider, {-0.2f, 0.5f}));
    EXPECT_FLOAT_EQ(sounds.GetMusicValue(), 0);
    EXPECT_FLOAT_EQ(menuMusic.ThisAudio->Volume, 0);
    // The switch follows the slider as well as driving it: 0 turns it off, and a value above 0
    // turns it on again below.
    EXPECT_FALSE(Node(rows + "Music/Switch").Get<engine::Toggle>()->IsOn());
    Click(Point(slider, {0.9f, 0.5f}));
    EXPECT_NEAR(sounds.GetMusicValue(), 0.9f, 0.02f);
    EXPECT_NEAR(menuMusic.ThisAudio->Volume, 0.9f, 0.02f);
    // The background player starts at half volume and multiplies that by the music value, 0.5 *
    // 0.9 = 0.45, while the menu music takes the value whole.
    EXPECT_NEAR(background->GetAudioSource()->Volume, 0.45f, 0.01f);
    EXPECT_TRUE(Node(rows + "Music/Switch").Get<engine::Toggle>()->IsOn());

    // The effects through their slider too: to 0, then up again.
    Drag(Point(rows + "Effects/Slider"), Point(rows + "Effects/Slider", {-0.2f, 0.5f}));
    EXPECT_FLOAT_EQ(points->CurrentVolume(), 0);
    Click(Point(rows + "Effects/Slider", {0.5f, 0.5f}));
    EXPECT_NEAR(points->CurrentVolume(), 0.5f * 0.9f, 0.02f);
    SavePicture("sound-volume-controls-changed");

    // Stored: the next game starts with them.
    Shutdown();
    // The objects fetched above belonged to the game that was shut down, so the manager and the
    // slider are looked up again.
    Open();
    EXPECT_NEAR(SoundManager::Instance().GetMusicValue(), 0.9f, 0.02f);
    EXPECT_NEAR(Node(rows + "Music/Slider").Get<engine::Slider>()->Value(), 0.9f, 0.02f);
}

TEST_F(SoundPlay, TheRadioPanelShowsTheStationWhenTheRadioIsOnAndTheKeySwitchesIt) {
    Open();
    auto* radio = game::core::RadioManager::Instance();
    ASSERT_NE(radio, nullptr);
    auto& panel = Node("Canvas/RadioPanel");
    EXPECT_FALSE(panel.ActiveInHierarchy());
    radio->EnableRadio();  // what getting into a car with a radio does
    Frames(2);
    EXPECT_TRUE(panel.ActiveInHierarchy());
    // The radio has no source of its own; it plays through the music player's, so this one shows
    // both whether it is on and which track it holds.
    auto* source = game::core::BackgroundMusic::Instance()->GetAudioSource();
    EXPECT_TRUE(source->IsPlaying());
    // The test does not assume which station comes on first, so the next is checked relative to
    // it, wrapping from 2 to 0.
    const int first = radio->CurrentStation();
    SavePicture("sound-radio-panel");
    Tap("R");
    Frames(2);
    EXPECT_EQ(radio->CurrentStation(), (first + 1) % 3);
    // Compares two truths: a track name starting with "Ro" must go with station 0, and any other
    // name with stations 1 and 2.
    EXPECT_EQ(source->Clip()->Name().substr(0, 2) == "Ro", radio->CurrentStation() == 0);
    SavePicture("sound-radio-panel-next");
    radio->DisableRadio();
    Frames(1);
    EXPECT_FALSE(panel.ActiveInHierarchy());
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SoundPlay, TheStartSceneKeepsOneMusicPlayerAcrossLoads) {
    Boot();
    Frames(2);
    auto* music = game::core::BackgroundMusic::Instance();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->Clips.size(), 2u);
    for (const auto& clip : music->Clips) EXPECT_GT(clip->Length(), 60);
    EXPECT_GT(music->TimeQuestClip->Length(), 60);
    // Loading the start scene again brings a second music player, which must remove itself in
    // favour of the one that was kept.
    World().LoadScene(content::GameSession::StartScene);
    Frames(2);
    EXPECT_EQ(World().FindComponents<game::core::BackgroundMusic>(true).size(), 1u);
}

}  // namespace
