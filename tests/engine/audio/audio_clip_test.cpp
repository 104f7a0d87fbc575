/*
 * Checks that audio clips load, stream, seek, loop and fail cleanly, and that sources keep time
 * without an output device. The streaming tests share one generated Vorbis file whose pitch rises
 * by 100 Hz each second, so the frequency of a recording tells which second was heard. They are
 * skipped if that file cannot be made. The two silent tests need no file and build their own world
 * and clock.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "audio_fixture.h"

using namespace audio_test;
namespace fs = std::filesystem;

namespace {

/// Writes 16-bit mono WAV: each whole second k of the clip is a tone of 200 + 100 k Hz, so that
/// what plays tells where in the clip it is.
void WriteSteppedTone(const fs::path& path, int seconds) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds) * Rate);
    double phase = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The integer division gives the whole second: a sample at 7.2 s falls in second 7 and
        // gets 900 Hz.
        double hertz = 200.0 + 100.0 * static_cast<double>(i / Rate);
        // The phase is accumulated instead of computed from the time, so the wave runs on without
        // a jump where the pitch changes.
        phase += 2 * std::numbers::pi * hertz / Rate;
        samples[i] = static_cast<std::int16_t>(std::lrint(12000 * std::sin(phase)));
    }
    // Integers go out in the machine's own byte order, which fits WAV's little-endian fields on a
    // little-endian machine.
    auto put32 = [](std::ofstream& f, std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto put16 = [](std::ofstream& f, std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    std::ofstream f(path, std::ios::binary);
    auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    f.write("RIFF", 4);
    // The size leaves out the first 8 bytes of the file: 4 for WAVE, 24 for the format chunk and 8
    // for the data chunk's header make 36, and the samples follow.
    put32(f, 36 + bytes);
    f.write("WAVEfmt ", 8);
    put32(f, 16);
    put16(f, 1);
    put16(f, 1);
    put32(f, Rate);
    put32(f, Rate * 2);
    put16(f, 2);
    put16(f, 16);
    f.write("data", 4);
    put32(f, bytes);
    f.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

/// A twelve-second Vorbis file, made once with the encoder the build uses for its sounds.
const fs::path& SteppedOgg() {
    struct Folder {
        // The process id keeps test runs that go on at the same time out of each other's folder.
        fs::path Path = fs::temp_directory_path() / ("kestrel-audio-test-" + std::to_string(::getpid()));
        ~Folder() {
            // With an error code remove_all reports a failed removal instead of throwing, which
            // must not happen in a destructor.
            std::error_code ignored;
            fs::remove_all(Path, ignored);
        }
    };
    // Both statics are set up on the first call and kept until the process ends, when the folder
    // is deleted. A failed encoding is remembered as well: the path stays empty and later calls do
    // not try again.
    static const Folder scratch;
    static const fs::path ogg = [] {
        const auto& folder = scratch.Path;
        fs::create_directories(folder);
        WriteSteppedTone(folder / "stepped.wav", 12);
        std::string command =
            "oggenc -Q -q3 -o '" + (folder / "stepped.ogg").string() + "' '" + (folder / "stepped.wav").string() + "'";
        return std::system(command.c_str()) == 0 ? folder / "stepped.ogg" : fs::path();
    }();
    return ogg;
}

class AudioClipTest : public AudioLoopbackTest {
protected:
    void SetUp() override {
        // Skipping in SetUp keeps the test body from running, so the tests can use the path
        // without checking it.
        if (SteppedOgg().empty()) GTEST_SKIP() << "oggenc (vorbis-tools) is not installed";
    }
};

TEST_F(AudioClipTest, LongTrackStreamsAndSeeksAndShortOneDecodes) {
    auto track = engine::AudioClip::FromFile(SteppedOgg());
    ASSERT_TRUE(track);
    EXPECT_EQ(track->Name(), "stepped");
    EXPECT_TRUE(track->Streamed());
    EXPECT_NEAR(track->Length(), 12, 0.01);
    EXPECT_EQ(track->Channels(), 1);

    auto& source = Source(track, engine::Vec3{0}, false);
    source.Play();
    // Neighbouring seconds are 100 Hz apart, so a tolerance of 8 cannot take one for another.
    EXPECT_NEAR(Hertz(Record(0.5)), 200, 8);

    // Seeks land in the right second, playing and before play alike, and play on past the
    // quarter-second buffers.
    for (float to : {7.2f, 2.1f, 10.3f}) {
        // Each start leaves room for 0.6 s within the same second: 7.2 ends at 7.8 and must sound
        // at 200 + 700 = 900 Hz throughout.
        source.SetTime(to);
        EXPECT_NEAR(source.Time(), to, 0.01);
        EXPECT_NEAR(Hertz(Record(0.6)), 200 + 100 * std::floor(to), 8) << "after a seek to " << to;
        EXPECT_NEAR(source.Time(), to + 0.6, 0.03);
    }
    source.Stop();
    // The position is set on a stopped source and must survive Play. From 5.5 s the tone is 700
    // Hz.
    source.SetTime(5.5f);
    source.Play();
    EXPECT_NEAR(Hertz(Record(0.4)), 700, 8);

    auto decoded = engine::AudioClip::FromFile(SteppedOgg(), engine::ClipStorage::Decoded);
    ASSERT_TRUE(decoded);
    EXPECT_FALSE(decoded->Streamed());
    // Storage must not change the length: the streamed clip has to report the same frame count as
    // the fully decoded one.
    EXPECT_EQ(decoded->Frames(), track->Frames());
    EXPECT_TRUE(errors.empty());
}

TEST_F(AudioClipTest, StreamEndsOrLoopsRoundItsEnd) {
    auto track = engine::AudioClip::FromFile(SteppedOgg(), engine::ClipStorage::Streamed);
    auto& once = Source(track, engine::Vec3{0}, false);
    once.SetTime(11.5f);
    once.Play();
    // This reaches 11.9 s of 12, so the source still plays. The next 0.3 s carry it over the end.
    Record(0.4);
    EXPECT_TRUE(once.IsPlaying());
    Record(0.3);
    EXPECT_FALSE(once.IsPlaying());

    auto& looped = Source(track, engine::Vec3{0}, false);
    looped.Loop = true;
    looped.SetTime(11.6f);
    looped.Play();
    // 11.6 + 0.6 = 12.2 s, which wraps to 0.2. The half second recorded next ends at 0.7, still
    // inside the first tone.
    Record(0.6);
    EXPECT_TRUE(looped.IsPlaying());
    EXPECT_NEAR(looped.Time(), 0.2, 0.03);
    EXPECT_NEAR(Hertz(Record(0.5)), 200, 8) << "round again to the first second";
}

TEST_F(AudioClipTest, CorruptOrMissingSoundIsAnErrorNotACrash) {
    std::ifstream in(SteppedOgg(), std::ios::binary);
    std::vector<unsigned char> good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    std::vector<unsigned char> noise(4000);
    // The bytes look random but come from a formula, so a failure can be repeated.
    for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<unsigned char>(i * 7919 % 251);
    // One copy loses its first 200 bytes, where the stream's headers begin. The other keeps the
    // first third, so its start is intact and its end is missing.
    std::vector<unsigned char> headless(good.begin() + 200, good.end());
    std::vector<unsigned char> torn(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 3));

    struct Case {
        const char* Name;
        std::vector<unsigned char> Bytes;
    } broken[] = {{"empty", {}}, {"noise", noise}, {"no header", headless}};
    for (auto& c : broken) {
        // Cleared for each case, so that the count below means exactly one error for this sound,
        // and it has to name the clip.
        errors.clear();
        EXPECT_FALSE(engine::AudioClip::FromVorbis(c.Name, c.Bytes)) << c.Name;
        ASSERT_EQ(errors.size(), 1u) << c.Name;
        EXPECT_NE(errors[0].find(c.Name), std::string::npos) << errors[0];
    }
    errors.clear();
    EXPECT_FALSE(engine::AudioClip::FromFile("/nonexistent/kestrel.ogg"));
    EXPECT_EQ(errors.size(), 1u);

    // A file cut short either refuses to load or plays what it holds; both ways nothing breaks.
    for (auto storage : {engine::ClipStorage::Decoded, engine::ClipStorage::Streamed}) {
        auto clip = engine::AudioClip::FromVorbis("torn", torn, storage);
        if (!clip) continue;
        auto& source = Source(clip, engine::Vec3{0}, false);
        source.SetTime(3);
        source.Play();
        Record(2);
        // The seek goes close to the length the clip reports, which may lie beyond the data it
        // holds. Whatever it finds there, the source must have stopped within 1.5 s.
        source.SetTime(clip->Length() - 0.1f);
        Record(1.5);
        EXPECT_FALSE(source.IsPlaying());
    }
}

TEST(AudioSilent, WithoutOutputVoicesStillRunOnTheClock) {
    engine::SimulatedClock clock;
    engine::World world(clock);
    engine::AudioSystem audio(world, {engine::AudioOutput::Silent});
    EXPECT_FALSE(audio.HasDevice());
    auto& once = world.CreateObject("A").Add<engine::AudioSource>();
    auto& looped = world.CreateObject("B").Add<engine::AudioSource>();
    once.SetClip(Tone(440, 1));
    looped.SetClip(Tone(440, 1));
    looped.Loop = true;
    once.Play();
    looped.Play();
    looped.Pitch = 2;
    // The clock and the frame advance by the same step, 0.6 s in all. At pitch 2 the looped source
    // covers 1.2 s of its 1 s clip and stands at 0.2.
    for (int i = 0; i < 60; ++i) {
        clock.Advance(0.01);
        world.RunFrame(0.01f);
    }
    EXPECT_NEAR(once.Time(), 0.6, 0.02);
    EXPECT_NEAR(looped.Time(), 0.2, 0.03);
    // The total is now 1.1 s, past the end of the clip that plays once.
    for (int i = 0; i < 50; ++i) {
        clock.Advance(0.01);
        world.RunFrame(0.01f);
    }
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(looped.IsPlaying());
    // Filled with ones beforehand, so zeros prove that Render wrote silence and did not just leave
    // the buffer alone.
    std::vector<float> quiet(64, 1.0f);
    audio.Render(quiet);
    EXPECT_EQ(quiet, std::vector<float>(64, 0.0f));
}

TEST(AudioSilent, ASourceWithoutAnAudioSystemKeepsItsState) {
    engine::SimulatedClock clock;
    engine::World world(clock);
    // No AudioSystem exists in this world, so the playing state checked below has to be kept by
    // the source itself.
    auto& source = world.CreateObject("A").Add<engine::AudioSource>();
    source.SetClip(Tone(440, 1));
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    source.Resume();
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
