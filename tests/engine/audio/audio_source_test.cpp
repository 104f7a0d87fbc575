/*
 * Checks audio sources by what reaches the loopback output and by the positions and voice counts
 * they report. A typical test makes a source, starts it, records a little to get past the
 * transition, then measures a longer stretch. Since sound and clip positions move on only as
 * frames are recorded, the expected times are sums of the recorded lengths. Tolerances leave room
 * for the 10 ms frame step and for ramps.
 */
#include <gtest/gtest.h>

#include "audio_fixture.h"

using namespace audio_test;
using engine::Vec3;

namespace {

TEST_F(AudioLoopbackTest, SourceOnTheLeftIsLouderOnTheLeftAndFadesWithDistance) {
    auto& source = Source(Tone(440, 1), Vec3{-2, 0, 0});
    // The recordings below add up to 1.25 s, more than the 1 s clip, so without looping the last
    // ones would run into silence.
    source.Loop = true;
    source.Play();
    Record(0.05);  // past the start's ramp

    Levels near = Listen(0.2);
    EXPECT_GT(near.Left, 3 * near.Right) << "left " << near.Left << " right " << near.Right;

    double previous = near.Both();
    // Each step at least doubles the distance and has to cost more than 30 % of the level before
    // it, not of the first level.
    for (float distance : {4.0f, 8.0f, 32.0f}) {
        source.Owner().SetPosition(Vec3{-distance, 0, 0});
        Record(0.05);
        Levels far = Listen(0.2);
        EXPECT_LT(far.Both(), previous * 0.7) << "at " << distance << " m";
        EXPECT_GT(far.Left, far.Right);
        previous = far.Both();
    }

    // The ears turned round: what was on the left is now on the right.
    source.Owner().SetPosition(Vec3{-2, 0, 0});
    ears->SetEulerAngles(Vec3{0, 180, 0});
    Record(0.05);
    Levels turned = Listen(0.2);
    EXPECT_GT(turned.Right, 3 * turned.Left);
    EXPECT_TRUE(errors.empty());
}

TEST_F(AudioLoopbackTest, FlatSourceSoundsTheSameInBothEarsAtAnyDistance) {
    auto& source = Source(Tone(440, 1), Vec3{-40, 0, 0}, false);
    source.Loop = true;
    source.Play();
    Record(0.05);
    Levels far = Listen(0.2);
    source.Owner().SetPosition(Vec3{0});
    Record(0.05);
    Levels close = Listen(0.2);
    EXPECT_NEAR(far.Left, far.Right, far.Left * 0.02);
    EXPECT_NEAR(far.Both(), close.Both(), close.Both() * 0.02);
    // Two silent recordings would satisfy both comparisons above, so the level itself needs a
    // floor.
    EXPECT_GT(far.Both(), 0.1);
}

TEST_F(AudioLoopbackTest, LinearRolloffIsSilentBeyondTheHearingDistance) {
    auto& source = Source(Tone(440, 1), Vec3{0, 0, 5});
    source.Loop = true;
    source.RolloffMode = engine::AudioRolloff::Linear;
    source.MaxDistance = 10;
    source.Play();
    Record(0.05);
    EXPECT_GT(Listen(0.2).Both(), 0.05);
    // 12 lies past the MaxDistance of 10, while the 5 used before lay inside it.
    source.Owner().SetPosition(Vec3{0, 0, 12});
    Record(0.05);
    EXPECT_LT(Listen(0.2).Both(), 1e-4);
    EXPECT_TRUE(source.IsPlaying()) << "out of earshot is not stopped";
}

TEST_F(AudioLoopbackTest, VolumeMuteGroupsAndMasterApplyLive) {
    auto& source = Source(Tone(440, 1), Vec3{0}, false);
    source.Loop = true;
    // The source's group has a parent, so its level passes through two groups before the master.
    source.Group =
        std::make_shared<engine::AudioMixerGroup>("Effects", std::make_shared<engine::AudioMixerGroup>("All"));
    source.Play();
    Record(0.05);
    double full = Listen(0.2).Both();
    // Stops here if nothing is heard, because every ratio below divides by this level.
    ASSERT_GT(full, 0.1);

    // The cases build on one another, as no setting is undone unless a case does so: four halvings
    // multiply to 0.0625, and lifting the mutes has to bring back exactly that.
    struct Case {
        const char* Name;
        std::function<void()> Set;
        double Expected;  // of full
    } cases[] = {
        {"volume", [&] { source.Volume = 0.5f; }, 0.5},
        {"group", [&] { source.Group->Volume = 0.5f; }, 0.25},
        {"parent group", [&] { source.Group->Parent->Volume = 0.5f; }, 0.125},
        {"master", [&] { audio.MasterVolume = 0.5f; }, 0.0625},
        {"muted group", [&] { source.Group->Parent->Mute = true; }, 0},
        {"unmuted, source muted",
         [&] {
             source.Group->Parent->Mute = false;
             source.Mute = true;
         },
         0},
        {"unmuted", [&] { source.Mute = false; }, 0.0625},
    };
    for (auto& c : cases) {
        c.Set();
        // Keeps the change itself out of the measured stretch.
        Record(0.05);
        EXPECT_NEAR(Listen(0.2).Both() / full, c.Expected, 0.01) << c.Name;
    }
    EXPECT_TRUE(source.IsPlaying()) << "mute keeps the position running";
}

TEST_F(AudioLoopbackTest, PitchChangesFrequencyAndSpeed) {
    auto& source = Source(Tone(300, 2), Vec3{0}, false);
    source.Play();
    // About 150 crossings fit in half a second, so the tolerance of 6 Hz allows for three
    // miscounted ones.
    EXPECT_NEAR(Hertz(Record(0.5)), 300, 6);
    source.Pitch = 2;
    // Skips the change of pitch, so that the next recording holds one frequency only.
    Record(0.02);
    EXPECT_NEAR(Hertz(Record(0.3)), 600, 12);
    // 0.52 s at 1 and 0.32 s at 2 make about 1.16 s of the clip.
    EXPECT_NEAR(source.Time(), 1.16, 0.03);
}

TEST_F(AudioLoopbackTest, PlayThenPauseStaysSilentAtZeroUntilResumed) {
    auto& source = Source(Tone(440, 1), Vec3{0}, false);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    // No frame has run since Play, so the position must still be exactly 0 after the silent
    // recording below.
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_LT(Listen(0.2).Both(), 1e-6);
    EXPECT_FLOAT_EQ(source.Time(), 0);

    source.Resume();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_GT(Listen(0.3).Both(), 0.1);
    EXPECT_NEAR(source.Time(), 0.3, 0.02);

    source.Pause();
    // The held position is compared for equality, not nearness: a paused source may not creep at
    // all.
    float held = source.Time();
    EXPECT_LT(Listen(0.2).Both(), 1e-6);
    EXPECT_FLOAT_EQ(source.Time(), held);
}

TEST_F(AudioLoopbackTest, IsPlayingEndsWithTheClipUnlessItLoops) {
    auto& once = Source(Tone(440, 0.5f), Vec3{0}, false);
    auto& looped = Source(Tone(440, 0.5f), Vec3{0}, false);
    looped.Loop = true;
    once.Play();
    looped.Play();
    Record(0.4);
    EXPECT_TRUE(once.IsPlaying());
    // 0.6 s have now passed: the single run of 0.5 s is over, and the loop is 0.1 s into its
    // second round.
    Record(0.2);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_FLOAT_EQ(once.Time(), 0);
    EXPECT_TRUE(looped.IsPlaying());
    EXPECT_NEAR(looped.Time(), 0.1, 0.02);
    // The finished source has given its voice back, so only the loop is counted.
    EXPECT_EQ(audio.VoiceCount(), 1u);
}

TEST_F(AudioLoopbackTest, TheSameClipDoesNotRestartAnotherStopsTheSource) {
    auto clip = Tone(440, 2);
    auto& source = Source(clip, Vec3{0}, false);
    source.Play();
    Record(0.5);
    // Setting the very clip that is playing changes nothing; the position runs on from 0.5 s.
    source.SetClip(clip);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.5, 0.02);
    // A different clip stops the source, and it stays silent until it is played again.
    source.SetClip(Tone(220, 2));
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_LT(Listen(0.1).Both(), 1e-6);
}

TEST_F(AudioLoopbackTest, TimeSetBeforePlayIsWherePlayStartsAndSeeksWhilePlaying) {
    auto& source = Source(Tone(440, 2), Vec3{0}, false);
    // A position set on a stopped source is kept, and Play starts from it: 1.5 s plus 0.2 s
    // recorded gives 1.7.
    source.SetTime(1.5f);
    EXPECT_FLOAT_EQ(source.Time(), 1.5f);
    source.Play();
    Record(0.2);
    EXPECT_NEAR(source.Time(), 1.7, 0.02);
    // Seeks without a new Play: 0.25 s plus the next 0.1 s gives 0.35.
    source.SetTime(0.25f);
    Record(0.1);
    EXPECT_NEAR(source.Time(), 0.35, 0.02);
    source.Stop();
    EXPECT_FLOAT_EQ(source.Time(), 0);
    source.SetTime(99);
    EXPECT_FLOAT_EQ(source.Time(), 2) << "clamped to the clip";
}

TEST_F(AudioLoopbackTest, ScheduledStartWaitsForTheAudioClock) {
    auto& source = Source(Tone(440, 1), Vec3{0}, false);
    // Moves the audio clock on first, so the start time below is a moment on a running clock, not
    // simply a delay from zero.
    Record(0.1);
    double at = audio.AudioTime() + 0.5;
    source.PlayScheduled(at);
    EXPECT_TRUE(source.IsPlaying()) << "scheduled counts as playing";
    auto heard = Record(1.0);
    // The first sample above a whisper, in seconds from the call.
    std::size_t first = 0;
    while (first < heard.size() / 2 && std::abs(heard[2 * first]) < 0.01f) ++first;
    // The margin of 15 ms covers one 10 ms frame and the time the tone needs to rise above the
    // threshold.
    EXPECT_NEAR(static_cast<double>(first) / Rate, 0.5, 0.015);
    EXPECT_TRUE(source.IsPlaying());

    // A moment already past starts at once, in step with the clock.
    source.Stop();
    source.PlayScheduled(audio.AudioTime() - 0.25);
    // No frame has run since the call, so the 0.25 s come from the late start alone.
    EXPECT_NEAR(source.Time(), 0.25, 0.01);
}

TEST_F(AudioLoopbackTest, OneShotsOverlapOnASourceAndPlayAtAPointWithoutOne) {
    auto blip = Tone(440, 0.3f, "blip");
    auto& source = Source(Tone(220, 2), Vec3{0}, false);
    source.Play();
    Record(0.1);
    source.PlayOneShot(blip);
    source.PlayOneShot(blip, 0.5f);
    // One voice for the source's own clip and one for each one-shot, even though both use the same
    // clip.
    EXPECT_EQ(audio.VoiceCount(), 3u);
    Record(0.4);
    EXPECT_EQ(audio.VoiceCount(), 1u) << "one-shots end by themselves";
    EXPECT_NEAR(source.Time(), 0.5, 0.02) << "one-shots leave the clip alone";

    // Frees the last voice, so the count of 1 below can only be the sound played at a point.
    source.Stop();
    audio.PlayAtPoint(blip, Vec3{-3, 0, 0});
    EXPECT_EQ(audio.VoiceCount(), 1u);
    // Kept short because the blip lasts 0.3 s, and 0.02 s plus the 0.2 s measured have to fit
    // inside it.
    Record(0.02);
    Levels heard = Listen(0.2);
    EXPECT_GT(heard.Left, 3 * heard.Right);
}

TEST_F(AudioLoopbackTest, DeactivationStopsWhileASurvivorPlaysAcrossLoads) {
    world.RegisterScene({"A", [](engine::SceneBuilder& b) { b.Root("Radio").Add<engine::AudioSource>(); }});
    world.RegisterScene({"B", [](engine::SceneBuilder&) {}});
    world.LoadScene("A");
    auto tone = Tone(440, 3);
    auto* kept = world.Find("Radio")->Get<engine::AudioSource>();
    kept->SetClip(tone);
    kept->Play();
    // The radio belongs to scene A, so it has to be marked before scene B is loaded.
    world.KeepAcrossLoads(kept->Owner());
    auto& local = Source(tone, Vec3{0}, false);
    local.Play();
    // Gives the source a second voice, so that deactivation has both a clip and a one-shot to
    // stop.
    local.PlayOneShot(tone);
    local.Owner().SetActive(false);
    EXPECT_FALSE(local.IsPlaying());
    EXPECT_EQ(audio.VoiceCount(), 1u) << "the one-shot stopped too";
    local.Play();
    EXPECT_FALSE(local.IsPlaying()) << "an inactive source refuses";
    local.Owner().SetActive(true);
    EXPECT_FALSE(local.IsPlaying()) << "re-activation does not restart without PlayOnEnable";

    world.LoadScene("B");
    // The first frames since the radio was started, so its position of 0.2 s is all playback after
    // the load.
    Record(0.2);
    EXPECT_TRUE(kept->IsPlaying());
    EXPECT_NEAR(kept->Time(), 0.2, 0.03);
    kept->Owner().SetActive(false);
    EXPECT_FALSE(kept->IsPlaying());
    EXPECT_EQ(audio.VoiceCount(), 0u);
}

TEST_F(AudioLoopbackTest, PlayOnEnableStartsWithActivation) {
    auto& source = Source(Tone(440, 1), Vec3{0}, false);
    source.PlayOnEnable = true;
    // The source was already active when the flag was set, so it takes a trip through inactive to
    // trigger the start.
    source.Owner().SetActive(false);
    source.Owner().SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioLoopbackTest, TimeScaleZeroPlaysOnWhilePauseHoldsAllButIgnorers) {
    auto& music = Source(Tone(440, 3), Vec3{0}, false);
    auto& menuClick = Source(Tone(660, 3), Vec3{0}, false);
    menuClick.IgnorePause = true;
    music.Play();
    menuClick.Play();
    // Recorded time still moves the clip on at scale zero: audio follows the audio clock, not the
    // game's scaled time.
    engine::Time::SetTimeScale(0);
    Record(0.2);
    EXPECT_NEAR(music.Time(), 0.2, 0.02);

    audio.SetPaused(true);
    Record(0.3);
    EXPECT_NEAR(music.Time(), 0.2, 0.02);
    // 0.2 s before the pause and 0.3 s during it, while the music stayed at 0.2.
    EXPECT_NEAR(menuClick.Time(), 0.5, 0.02);
    EXPECT_TRUE(music.IsPlaying()) << "held by the pause, not by the game";

    auto& late = Source(Tone(440, 3), Vec3{0}, false);
    late.Play();
    EXPECT_LT(Listen(0.1).Both(), 0.5) << "only the ignorer is heard";
    EXPECT_NEAR(late.Time(), 0, 0.001) << "started while paused, held too";
    audio.SetPaused(false);
    Record(0.1);
    // Only the 0.1 s since the pause ended is added; the 0.4 s recorded under it count for neither
    // held source.
    EXPECT_NEAR(music.Time(), 0.3, 0.02);
    EXPECT_NEAR(late.Time(), 0.1, 0.02);
    // The time scale is not part of the fixture, so the test puts it back itself.
    engine::Time::SetTimeScale(1);
}

TEST_F(AudioLoopbackTest, UnloadedClipStopsItsVoicesButKeepsItsName) {
    auto clip = Tone(440, 2, "hum");
    auto& source = Source(clip, Vec3{0}, false);
    source.Play();
    Record(0.1);
    // Drops the samples while the source still refers to the clip; name and length have to outlive
    // them.
    clip->Unload();
    Record(0.05);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FALSE(clip->IsLoaded());
    EXPECT_EQ(clip->Name(), "hum");
    EXPECT_FLOAT_EQ(clip->Length(), 2);
    // Playing an unloaded clip is not an exception: the source just does not start.
    source.Play();
    EXPECT_FALSE(source.IsPlaying()) << "nothing to play";
}

}  // namespace
