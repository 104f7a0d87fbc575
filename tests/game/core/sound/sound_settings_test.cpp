// The stored volumes, their channels and mute flags, the settings controls, and the music players
// of the menu and the shop that follow them.

#include "engine/audio/audio_source.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/toggle.h"
#include "game/core/profile/base_profile.h"
#include "game/core/sound/base_sound_controller.h"
#include "game/core/sound/local_sound_manager.h"
#include "game/core/sound/menu_music_controller.h"
#include "game/core/sound/shop_music_controller.h"
#include "game/core/sound/sound_button_toggle.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/sound/sound_mgr.h"
#include "game/core/sound/sound_slider_controller.h"
#include "tests/game/core/sound/sound_fixture.h"

using game::core::BaseProfile;
using game::core::SoundManager;
using Type = game::core::SoundManager::SoundType;

namespace {

// Adds a recorder to the shared sound world, so a test can compare what each channel announced
// with what was stored at that moment.
class SoundSettings : public sound_testing::SoundWorld {
protected:
    /// Records every notice of the three channels, with the value stored while it ran.
    struct Journal : engine::Object {
        // One list per channel, in the order the notices came. storedDuring is filled by the sound
        // handler alone, so its entries pair up with those of sound.
        std::vector<float> sound, game, music, storedDuring;
    };
    // Subscribes to the manager that Instance() returns at the time of the call. A test that
    // resets the process state therefore calls it after the reset. The handlers write into the
    // journal by reference.
    void Listen(Journal& journal) {
        auto& sounds = SoundManager::Instance();
        // Reads the value back through the manager inside the handler, which exposes whether the
        // setter stores before or after it notifies.
        sounds.SoundChanged.Add(journal, [&](float v) {
            journal.sound.push_back(v);
            journal.storedDuring.push_back(SoundManager::Instance().GetSoundValue());
        });
        sounds.GameSoundChanged.Add(journal, [&](float v) { journal.game.push_back(v); });
        sounds.MusicChanged.Add(journal, [&](float v) { journal.music.push_back(v); });
    }
};

// Fixes three rules: a mute changes what is announced but not what is stored, the in-game channel
// has a mute of its own, and a setter notifies before it stores.
TEST_F(SoundSettings, PauseSilencesOnlyTheInGameChannelAndListenersSeeThePreviousValue) {
    BaseProfile::SetSoundVolume(0.6f);
    Journal journal;
    Listen(journal);
    auto& sounds = SoundManager::Instance();
    sounds.SetGameSoundMuted(true);   // a pause
    sounds.SetGameSoundMuted(false);  // and the resume
    // Each change of the in-game mute also notifies the sound channel, with its unchanged 0.6.
    // That gives two equal entries rather than none.
    EXPECT_EQ(journal.sound, (std::vector<float>{0.6f, 0.6f}));
    EXPECT_EQ(journal.game, (std::vector<float>{0.0f, 0.6f}));
    EXPECT_TRUE(journal.music.empty());

    sounds.SetSoundValue(0.3f);
    // The third sound notice carries 0.3 while the getter still answers 0.6. A listener must
    // therefore use its argument and not ask the manager.
    EXPECT_FLOAT_EQ(journal.storedDuring.back(), 0.6f);  // not yet stored while listeners run
    EXPECT_FLOAT_EQ(sounds.GetSoundValue(), 0.3f);
    EXPECT_FLOAT_EQ(BaseProfile::SoundVolume(), 0.3f);

    sounds.SetMusicMuted(true);
    sounds.SetValueByType(0.7f, Type::Music);
    // The first 0 comes from the mute itself, the second from storing 0.7 while muted. Listeners
    // hear silence, yet the getter and the profile below hold 0.7.
    EXPECT_EQ(journal.music, (std::vector<float>{0.0f, 0.0f}));
    EXPECT_FLOAT_EQ(sounds.GetValueByType(Type::Music), 0.7f);
    // The in-game type reads the same 0.3 that was set for the sound channel; nothing in this test
    // stores a value for it separately.
    EXPECT_FLOAT_EQ(sounds.GetValueByType(Type::GameSound), 0.3f);
    EXPECT_FLOAT_EQ(BaseProfile::MusicVolume(), 0.7f);

    // A one-shot at a position ignores the mute flags.
    SoundManager::PlaySoundAtPosition(sound_testing::Clip("privacy", 0.5f), {0, 0, 2}, Type::Music);
    EXPECT_EQ(audio->VoiceCount(), 1u);
    // A null clip is accepted and starts no voice, so the count stays at 1.
    SoundManager::PlaySoundAtPosition(nullptr, {0, 0, 2}, Type::Sound);
    EXPECT_EQ(audio->VoiceCount(), 1u);
}

// The stored FirstSound entry decides whether the defaults are written: the first start sets it to
// 1 together with the volumes, and a start that finds 1 leaves both volumes as they are.
TEST_F(SoundSettings, AFirstRunSetsBothVolumesToEightTenthsAndLaterRunsKeepWhatIsStored) {
    world.CreateObject("menu").Add<game::core::LocalSoundManager>();
    Frames(1);
    EXPECT_EQ(store->GetInt("FirstSound"), 1);
    EXPECT_FLOAT_EQ(BaseProfile::SoundVolume(), 0.8f);
    EXPECT_FLOAT_EQ(BaseProfile::MusicVolume(), 0.8f);

    // Moves the music away from the default. Had the second run written 0.8 again, the 0.25
    // expected below would show it, which the sound volume, still at 0.8, could not.
    SoundManager::Instance().SetMusicValue(0.25f);
    engine::ResetProcessState();  // the next run: a fresh manager reads the save
    Journal journal;
    Listen(journal);
    auto& again = world.CreateObject("menu again").Add<game::core::LocalSoundManager>();
    Frames(1);
    EXPECT_EQ(again.FirstSound, 1);
    // One notice arrives although no value changed: the second start announces the stored 0.25
    // again.
    EXPECT_EQ(journal.music, (std::vector<float>{0.25f}));  // listeners refreshed
    EXPECT_FLOAT_EQ(BaseProfile::SoundVolume(), 0.8f);
}

// Wires a toggle and a slider to the music value as a settings row does, then changes it from the
// toggle, from the slider and from outside, and checks that both widgets agree each time.
TEST_F(SoundSettings, ToggleAndSliderFollowTheVolumeAndTurningOnFromZeroGivesAHalf) {
    BaseProfile::SetMusicVolume(0);
    auto& row = world.CreateObject("music row");
    // The components are added and given their type and references while the row is inactive, so
    // whatever they do on activation already finds them set.
    row.SetActive(false);
    auto& slider = row.AddChild("slider").Add<engine::Slider>();
    slider.Owner().Add<game::core::SoundSliderController>().SoundType = Type::Music;
    auto& toggleObject = row.AddChild("toggle");
    auto& toggle = toggleObject.Add<engine::Toggle>();
    auto& sound = toggleObject.Add<game::core::SoundButtonToggle>();
    sound.Type = Type::Music;
    sound.ValueSlider = engine::Ref<engine::Slider>(slider);
    toggle.OnValueChanged.Add(sound, [&](bool on) { sound.ToggleAction(on); });
    // This handler carries a drag of the slider to the manager, whose new value the toggle then
    // shows.
    slider.OnValueChanged.Add(slider, [](float v) { SoundManager::Instance().SetMusicValue(v); });
    row.SetActive(true);
    Frames(1);
    // A stored 0 reads as off, and reading it must not be taken for a user's action that changes
    // the value.
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FLOAT_EQ(slider.Value(), 0);

    toggle.SetIsOn(true);
    EXPECT_FLOAT_EQ(SoundManager::Instance().GetMusicValue(), 0.5f);
    EXPECT_FLOAT_EQ(slider.Value(), 0.5f);

    // The 0.9 is not remembered: switching off stores 0, so switching on again gives 0.5 and not
    // 0.9.
    slider.SetValue(0.9f);
    toggle.SetIsOn(false);
    EXPECT_FLOAT_EQ(slider.Value(), 0);
    EXPECT_FLOAT_EQ(BaseProfile::MusicVolume(), 0);
    toggle.SetIsOn(true);  // the stored value is 0 again, so a half
    EXPECT_FLOAT_EQ(slider.Value(), 0.5f);

    slider.SetValue(0.7f);
    EXPECT_TRUE(toggle.IsOn());
    sound.ToggleAction(true);  // on with a value above 0: that value stays
    EXPECT_FLOAT_EQ(SoundManager::Instance().GetMusicValue(), 0.7f);
    EXPECT_FLOAT_EQ(BaseProfile::MusicVolume(), 0.7f);
    EXPECT_FLOAT_EQ(slider.Value(), 0.7f);

    SoundManager::Instance().SetMusicValue(0);  // from elsewhere: the toggle shows it
    EXPECT_FALSE(toggle.IsOn());
}

// A controller computes a source's volume in two ways, once at creation and again on a notice, and
// a music player gets different results from them.
TEST_F(SoundSettings, SourcesFollowTheirChannelWithTheirFactor) {
    BaseProfile::SetSoundVolume(0.5f);
    BaseProfile::SetMusicVolume(0.4f);
    // Builds a source with its controller on an inactive object and activates it last, because the
    // starting volume is worked out from these three fields on activation.
    auto make = [&](bool inGame, bool musicPlayer) -> engine::AudioSource& {
        auto& object = world.CreateObject("source");
        object.SetActive(false);
        auto& source = object.Add<engine::AudioSource>();
        auto& controller = object.Add<game::core::BaseSoundController>();
        controller.VolumeEffect = 0.5f;
        controller.IsInGameSound = inGame;
        controller.IsMusicPlayer = musicPlayer;
        object.SetActive(true);
        return source;
    };
    auto& plain = make(false, false);
    auto& inGame = make(true, false);
    auto& music = make(false, true);
    // Sound value 0.5 times factor 0.5. The music source below is also scaled by the music value:
    // 0.5 x 0.5 x 0.4 = 0.1.
    EXPECT_FLOAT_EQ(plain.Volume, 0.25f);
    EXPECT_FLOAT_EQ(music.Volume, 0.1f);  // effects x factor x music at creation

    auto& sounds = SoundManager::Instance();
    // Only the in-game source goes silent, but the music player is recomputed as well and moves
    // from 0.1 to 0.4, without the sound value or the factor.
    sounds.SetGameSoundMuted(true);
    EXPECT_FLOAT_EQ(plain.Volume, 0.25f);
    EXPECT_FLOAT_EQ(inGame.Volume, 0);
    EXPECT_FLOAT_EQ(music.Volume, 0.4f);  // a notice gives a music player the music value
    // A sound value of 0 silences the music player too, although the music value is still 0.4.
    sounds.SetSoundValue(0);
    EXPECT_FLOAT_EQ(music.Volume, 0);
    // The frame after Destroy lets the removal take effect before the next notice. The reference
    // must not be used from here on.
    music.Owner().Destroy();
    Frames(1);
    sounds.SetSoundValue(1);  // a destroyed source is skipped
    EXPECT_FLOAT_EQ(plain.Volume, 0.5f);
}

TEST_F(SoundSettings, OldOnOffEntriesMuteTheirSources) {
    // A stored 1 stands for off: the effect source ends up muted. The music source, for which
    // nothing is stored here, stays audible.
    store->SetInt("SoundOnOrOff", 1);
    auto& object = world.CreateObject("old switches");
    auto& music = world.CreateObject("music").Add<engine::AudioSource>();
    auto& effect = world.CreateObject("effect").Add<engine::AudioSource>();
    object.SetActive(false);
    auto& manager = object.Add<game::core::SoundMgr>();
    manager.musicSource = engine::Ref<engine::AudioSource>(music);
    // The second reference is empty on purpose; the manager has to pass over it when it mutes the
    // list.
    manager.soundSource = {engine::Ref<engine::AudioSource>(effect), {}};
    object.SetActive(true);
    Frames(1);
    EXPECT_FALSE(music.Mute);
    EXPECT_TRUE(effect.Mute);
    EXPECT_EQ(game::core::SoundMgr::Instance(), &manager);
}

// The menu music follows the notified music value, so raising the music from 0 brings it back.
TEST_F(SoundSettings, MenuMusicTakesTheNotifiedValueAndTheShopTakesTurnsWithIt) {
    BaseProfile::SetMusicVolume(0.5f);
    auto& menuSource = world.CreateObject("menu music source").Add<engine::AudioSource>();
    // The page and its audio source are separate objects. Deactivating the page does not switch
    // off the source by itself, so the pause checked further down has to come from the controller.
    auto& menuObject = world.CreateObject("menu page");
    menuObject.SetActive(false);
    auto& menu = menuObject.Add<game::core::MenuMusicController>();
    menu.audioClipName = "HarbourMorning";
    menu.ThisAudio = engine::Ref<engine::AudioSource>(menuSource);
    menuObject.SetActive(true);
    // The clip is looked up by name on activation. Everything after this needs it, so a failed
    // lookup stops the test here.
    ASSERT_TRUE(menu.PauseMusicClip) << "the baked menu clip";
    EXPECT_TRUE(menuSource.IsPlaying());
    EXPECT_FLOAT_EQ(menuSource.Volume, 0.5f);

    auto& sounds = SoundManager::Instance();
    sounds.SetMusicValue(0.4f);
    EXPECT_FLOAT_EQ(menuSource.Volume, 0.4f);
    // Scaling the current volume would stay stuck at 0 after this step; taking the notified value
    // gives 0.6.
    sounds.SetMusicValue(0);
    sounds.SetMusicValue(0.6f);
    EXPECT_FLOAT_EQ(menuSource.Volume, 0.6f);

    auto& shopObject = world.CreateObject("shop");
    shopObject.SetActive(false);
    auto& shopSource = shopObject.Add<engine::AudioSource>();
    auto& shop = shopObject.Add<game::core::SHopMusicController>();
    // Through this reference the shop pauses the menu music when it is enabled and lets it go on
    // when it is disabled.
    shop.mmc = engine::Ref<game::core::MenuMusicController>(menu);
    shop.ShopClip = sound_testing::Clip("shop", 60);
    shopObject.SetActive(true);
    EXPECT_TRUE(shopSource.IsPlaying());
    EXPECT_TRUE(menuSource.IsPaused());
    shopObject.SetActive(false);
    EXPECT_TRUE(menuSource.IsPlaying());

    // Plays long enough that a restart from 0 would miss the 0.05 tolerance at the end. The second
    // spent inactive below does the same for a clip that kept running.
    Seconds(2);
    const float at = menuSource.Time();
    menuObject.SetActive(false);  // leaving the page pauses it, coming back resumes where it was
    EXPECT_FALSE(menuSource.IsPlaying());
    Seconds(1);
    menuObject.SetActive(true);
    EXPECT_TRUE(menuSource.IsPlaying());
    EXPECT_NEAR(menuSource.Time(), at, 0.05f);
}

// Without its clip the controller still sets the volume once on activation, but it neither plays
// nor listens, so the later 0.3 does not arrive.
TEST_F(SoundSettings, AMenuClipThatDoesNotLoadLeavesTheMenuSilent) {
    BaseProfile::SetMusicVolume(0.5f);  // unlike 1, a source's own volume, this shows
    auto& object = world.CreateObject("menu music");
    object.SetActive(false);
    auto& source = object.Add<engine::AudioSource>();
    auto& menu = object.Add<game::core::MenuMusicController>();
    menu.audioClipName = "NoSuchTune";
    menu.ThisAudio = engine::Ref<engine::AudioSource>(source);
    object.SetActive(true);
    EXPECT_FALSE(source.IsPlaying());
    SoundManager::Instance().SetMusicValue(0.3f);
    EXPECT_FLOAT_EQ(source.Volume, 0.5f);  // the music value at creation, and not subscribed
}

}  // namespace
