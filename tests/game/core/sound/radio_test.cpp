// The persistent music player and the car radio that plays through it: menu tracks, the timed
// quest's loop, station switching by the radio control and resuming a station where it would be.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/time.h"
#include "game/core/ports.h"
#include "game/core/profile/base_profile.h"
#include "game/core/sound/background_music.h"
#include "game/core/sound/radio_manager.h"
#include "game/core/sound/sound_manager.h"
#include "tests/game/core/sound/sound_fixture.h"

using game::core::BackgroundMusic;
using game::core::BaseProfile;
using game::core::RadioManager;
using sound_testing::Clip;

namespace {

class SoundRadio : public sound_testing::SoundWorld {
protected:
    SoundRadio() {
        world.RegisterScene({"Menu", [](engine::SceneBuilder&) {}, {}});
        world.RegisterScene({"Game", [](engine::SceneBuilder&) {}, {}});
    }
    BackgroundMusic& MakeMusic() {
        auto& object = world.CreateObject("BackgroundMusic");
        object.SetActive(false);
        source = &object.Add<engine::AudioSource>();
        auto& music = object.Add<BackgroundMusic>();
        music.Clips = {Clip("one", 1), Clip("two", 1), Clip("three", 1)};
        music.TimeQuestClip = Clip("countdown", 4);
        object.SetActive(true);
        return music;
    }
    RadioManager& MakeRadio(std::vector<RadioManager::RadioStation> stations) {
        auto& object = world.CreateObject("RadioManager");
        object.SetActive(false);
        auto& radio = object.Add<RadioManager>();
        radio.Stations = std::move(stations);
        panel = &world.CreateObject("RadioPanel");
        panel->SetActive(false);
        radio.RadioPanel = engine::Ref<engine::SceneObject>(*panel);
        object.SetActive(true);
        return radio;
    }
    static RadioManager::RadioStation Station(std::string name, std::vector<std::string> tracks) {
        RadioManager::RadioStation station;
        station.Name = std::move(name);
        station.AudioClipNames = std::move(tracks);
        return station;
    }
    engine::AudioSource* source = nullptr;
    engine::SceneObject* panel = nullptr;
};

TEST_F(SoundRadio, MenuTracksPlayOnlyInTheMenuAfterTheBenchmarkAndNeverTwiceInARow) {
    auto& music = MakeMusic();
    world.LoadScene("Menu");
    Frames(2);
    EXPECT_FALSE(music.PlaysClips());  // the benchmark has not run
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(store->GetString("v1_3_PerformanceDetected"), R"({"$content":false,"$type":"System.Boolean"})");

    BaseProfile::StoreValue(true, "PerformanceDetected");
    world.LoadScene("Menu");
    Frames(2);
    ASSERT_TRUE(music.PlaysClips());
    std::vector<std::string> played;
    std::shared_ptr<engine::AudioClip> previous;
    float previousTime = 0;
    for (int i = 0; i < 40 * 60; ++i) {
        Frames(1);
        if (!source->IsPlaying()) continue;
        // A new track: another clip, or the same one starting over.
        if (source->Clip() != previous || source->Time() < previousTime - 0.1f)
            played.push_back(source->Clip()->Name());
        previous = source->Clip();
        previousTime = source->Time();
    }
    ASSERT_GT(played.size(), 10u);
    for (std::size_t i = 1; i < played.size(); ++i) EXPECT_NE(played[i], played[i - 1]) << "track " << i;
    EXPECT_FALSE(source->Loop);

    world.LoadScene("Game");
    Frames(2);
    EXPECT_FALSE(music.PlaysClips());
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(BackgroundMusic::Instance(), &music);  // it survived both loads
}

TEST_F(SoundRadio, ALaterCopyGoesAndTheVolumeStartsAtMusicThenTakesTheFactor) {
    BaseProfile::SetMusicVolume(0.5f);
    auto& music = MakeMusic();
    EXPECT_FLOAT_EQ(source->Volume, 0.5f);
    game::core::SoundManager::Instance().SetMusicValue(0.4f);
    EXPECT_FLOAT_EQ(source->Volume, 0.2f);

    engine::Ref<engine::SceneObject> copy(world.CreateObject("BackgroundMusic"));
    copy->Add<engine::AudioSource>();
    copy->Add<BackgroundMusic>();
    Frames(1);
    EXPECT_FALSE(copy);
    EXPECT_EQ(BackgroundMusic::Instance(), &music);
}

TEST_F(SoundRadio, ATimedQuestBlocksTheRadioAndGivesItBackOnlyInAVehicleWithOne) {
    auto& music = MakeMusic();
    auto& radio = MakeRadio({Station("A", {}), Station("B", {})});
    radio.EnableRadio();
    EXPECT_TRUE(radio.IsPlaying());
    EXPECT_TRUE(panel->ActiveSelf());

    music.PlayTimeQuestClip();
    EXPECT_FALSE(radio.IsPlaying());
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_TRUE(source->Loop);
    EXPECT_EQ(source->Clip(), music.TimeQuestClip);
    radio.EnableRadio();  // getting into a car meanwhile changes nothing
    EXPECT_FALSE(radio.IsPlaying());
    EXPECT_FALSE(panel->ActiveSelf());
    Seconds(5);
    EXPECT_TRUE(source->IsPlaying());  // looping

    music.StopTimeQuestClip();  // on foot
    EXPECT_FALSE(radio.IsPlaying());
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FALSE(source->Loop);

    bool inVehicle = true;
    game::core::GamePorts().VehicleRadio.PlayerInVehicleWithRadio = [&] { return inVehicle; };
    music.PlayTimeQuestClip();
    music.StopTimeQuestClip();
    EXPECT_TRUE(radio.IsPlaying());
    EXPECT_TRUE(panel->ActiveSelf());
}

TEST_F(SoundRadio, StationsSwitchOnReleaseOfTheControlAndAnnounceThemselves) {
    MakeMusic();
    std::vector<std::string> announced;
    game::core::GamePorts().Interface.RegisterNewMessage = [&](int type, const std::string& text) {
        EXPECT_EQ(type, 10);
        announced.push_back(text);
    };
    auto& radio = MakeRadio({Station("A", {}), Station("B", {}), Station("C", {})});
    radio.EnableRadio();
    ASSERT_EQ(announced.size(), 1u);
    const int first = radio.CurrentStation();

    injector->PressKey("R");
    Frames(30);  // held: nothing yet
    EXPECT_EQ(radio.CurrentStation(), first);
    injector->ReleaseKey("R");
    Frames(3);
    EXPECT_EQ(radio.CurrentStation(), (first + 1) % 3);
    EXPECT_EQ(announced.size(), 2u);
    // The control on screen writes the axis: negative goes back a station, again on release.
    const auto axis = input->Virtual().RegisterAxis("Radio");
    axis->Update(-1);
    Frames(10);
    EXPECT_EQ(radio.CurrentStation(), (first + 1) % 3);
    axis->Update(0);
    Frames(2);
    EXPECT_EQ(radio.CurrentStation(), first);
    radio.PrevStation();
    EXPECT_EQ(radio.CurrentStation(), (first + 2) % 3);

    radio.DisableRadio();
    injector->PressKey("R");
    Frames(2);
    injector->ReleaseKey("R");
    Frames(2);
    EXPECT_EQ(announced.size(), 4u);  // off: the control does nothing
}

// The baked stations: three rock tracks and one lounge track, each over a minute.
RadioManager::RadioStation Rock() {
    RadioManager::RadioStation station;
    station.Name = "Rock";
    station.AudioClipNames = {"RockDockside", "RockNightShift", "RockHighTide"};
    return station;
}

TEST_F(SoundRadio, AStationResumesWhereItWouldBeOrDrawsAnotherTrackOnceThatWouldHaveEnded) {
    MakeMusic();
    auto lounge = Rock();
    lounge.Name = "Lounge";
    lounge.AudioClipNames = {"LoungeLantern"};
    auto& radio = MakeRadio({Rock(), lounge});
    Seconds(3);  // the physics clock runs before the first visit
    radio.EnableRadio();
    if (radio.CurrentStation() != 0) radio.NextStation();
    ASSERT_EQ(radio.CurrentStation(), 0);
    ASSERT_TRUE(source->Clip()) << "the baked radio tracks";
    Frames(2);

    // Back to the rock station: coming back 30 s later resumes the same track 30 s on.
    radio.NextStation();
    radio.NextStation();
    source->SetTime(10);
    const auto track = source->Clip();
    radio.NextStation();
    EXPECT_EQ(source->Clip()->Name(), "LoungeLantern");
    Seconds(30);
    radio.PrevStation();
    EXPECT_EQ(source->Clip()->Name(), track->Name());
    EXPECT_NEAR(source->Time(), 40, 0.1);

    // Coming back after the track would have ended gives another track.
    source->SetTime(10);
    radio.NextStation();
    Seconds(track->Length());
    radio.PrevStation();
    EXPECT_NE(source->Clip()->Name(), track->Name());
    EXPECT_LE(source->Time(), source->Clip()->Length() - RadioManager::ClipOffset);
}

TEST_F(SoundRadio, AFirstVisitStartsANewTrackAtThePhysicsClockAndASingleTrackRepeatsFromTheStart) {
    MakeMusic();
    auto lounge = Rock();
    lounge.Name = "Lounge";
    lounge.AudioClipNames = {"LoungeLantern"};
    auto& radio = MakeRadio({lounge});
    Seconds(12);
    radio.EnableRadio();
    ASSERT_TRUE(source->Clip()) << "the baked radio track";
    EXPECT_NEAR(source->Time(), engine::Time::FixedTime(), 0.05);
    source->SetTime(source->Clip()->Length() - 0.5f);
    Seconds(1);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Clip()->Name(), "LoungeLantern");
    EXPECT_LT(source->Time(), 1.0f);  // from the start again
}

// Whether a station left and come back to resumes its track: it does while that track would still
// play for more than 1.5 s. The same track resumes where it would be; otherwise another track.
TEST_F(SoundRadio, AStationResumesOnlyWhileMoreThanTheMarginOfItsTrackWouldBeLeft) {
    MakeMusic();
    auto& radio = MakeRadio({Rock(), Station("Quiet", {})});
    radio.EnableRadio();
    if (radio.CurrentStation() != 0) radio.NextStation();
    ASSERT_TRUE(source->Clip()) << "the baked radio tracks";
    struct Case {
        float leftAt, away;  // seconds into the track when left, seconds away
        bool resumes;
    };
    auto& rock = radio.Stations[0];
    for (const float margin : {0.6f, 0.1f, -0.1f, -0.6f}) {
        const auto track = source->Clip();
        const float length = track->Length();
        const Case c{20, length - 20 - RadioManager::ClipOffset - margin, margin > 0};
        radio.NextStation();
        // As though the player had left c.away seconds ago, c.leftAt into the track.
        rock.LastClipTime = c.leftAt;
        rock.LastTime = static_cast<float>(engine::Time::FixedTime()) - c.away;
        radio.PrevStation();
        ASSERT_TRUE(source->Clip()) << "margin " << margin;
        if (c.resumes) {
            EXPECT_EQ(source->Clip(), track) << "margin " << margin;
            EXPECT_NEAR(source->Time(), c.leftAt + c.away, 0.05f) << "margin " << margin;
        } else {
            EXPECT_NE(source->Clip()->Name(), track->Name()) << "margin " << margin;
            EXPECT_LE(source->Time(), source->Clip()->Length() - RadioManager::ClipOffset) << "margin " << margin;
        }
    }
}

TEST_F(SoundRadio, AFirstVisitPastTheNewTracksEndStartsItJustBeforeItsEnd) {
    // Two tracks, the longer one held first, so the draw must give the shorter.
    std::vector<std::pair<float, std::string>> tracks;
    for (const char* name : {"RockDockside", "RockNightShift", "RockHighTide", "LoungeLantern", "NeonRing"}) {
        const auto clip = engine::AudioClip::Load(std::string(RadioManager::ClipFolder) + name);
        ASSERT_TRUE(clip) << name;
        tracks.emplace_back(clip->Length(), name);
    }
    std::sort(tracks.begin(), tracks.end());
    const auto& [shortest, shortName] = tracks.front();
    const auto& [longest, longName] = tracks.back();
    ASSERT_GT(longest - shortest, 2 * RadioManager::ClipOffset);
    MakeMusic();
    auto& radio = MakeRadio({Station("Mixed", {longName, shortName})});
    Seconds(shortest);  // the offset, the physics clock, is now past the short track's last start
    radio.EnableRadio();
    ASSERT_TRUE(source->Clip());
    EXPECT_EQ(source->Clip()->Name(), shortName);
    EXPECT_NEAR(source->Time(), shortest - RadioManager::ClipOffset, 0.01f);
}

TEST_F(SoundRadio, TwentyTrackEndsInARowNeverRepeatATrack) {
    MakeMusic();
    auto& radio = MakeRadio({Rock()});
    radio.EnableRadio();
    ASSERT_TRUE(source->Clip()) << "the baked radio tracks";
    std::vector<std::string> played{source->Clip()->Name()};
    for (int i = 0; i < 20; ++i) {
        source->SetTime(source->Clip()->Length() - 0.1f);
        Frames(15);
        ASSERT_TRUE(source->IsPlaying());
        played.push_back(source->Clip()->Name());
    }
    for (std::size_t i = 1; i < played.size(); ++i) EXPECT_NE(played[i], played[i - 1]) << "track " << i;
}

// A track that is not in the resources: the station is silent, not the last station's track under
// its name, and it is not looked for again every step.
TEST_F(SoundRadio, AMissingTrackSilencesTheStationUntilTheStationChanges) {
    MakeMusic();
    auto& radio = MakeRadio({Rock(), Station("Lost", {"NoSuchTrackA", "NoSuchTrackB", "NoSuchTrackC"})});
    radio.EnableRadio();
    if (radio.CurrentStation() != 0) radio.NextStation();
    ASSERT_TRUE(source->IsPlaying()) << "the baked radio tracks";
    const auto rockTrack = source->Clip();
    source->SetTime(10);

    radio.NextStation();
    EXPECT_FALSE(source->IsPlaying());
    const int drawn = radio.Stations[1].CurrentClipIndex;
    Seconds(1);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(radio.Stations[1].CurrentClipIndex, drawn);  // no new draw after the failed load

    radio.PrevStation();  // the rock station kept its own place
    EXPECT_EQ(source->Clip(), rockTrack);
    EXPECT_NEAR(source->Time(), 11, 0.1f);
}

TEST_F(SoundRadio, ARadioWithoutTheMusicPlayerOrTracksIsShownButSilent) {
    auto& radio = MakeRadio({Station("Quiet", {})});
    radio.EnableRadio();
    EXPECT_TRUE(panel->ActiveSelf());
    Frames(3);
    radio.DisableRadio();
    EXPECT_FALSE(panel->ActiveSelf());

    MakeMusic();
    source->SetClip(Clip("menu tune", 30));
    source->Play();
    radio.EnableRadio();
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_FALSE(source->IsPlaying());
    Frames(3);
    EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
