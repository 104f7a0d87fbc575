#pragma once
// Scores: music written as text, turned into a Standard MIDI File for the synthesiser.
//
//   tempo 92                                    quarter notes a minute
//   meter 4                                     quarter notes a bar; every bar is checked against it
//   track melody program=73 channel=0 velocity=90
//   section a                                   a stretch of bars, in any number of lines per track
//   melody | e5/8 g5 a5/4 c6/4. a5/8 |          note/length; the length carries on to later notes
//   harmony | c4+e4+g4/1 |                      '+' makes a chord, r is a rest, '|' a bar line
//   drums | kick+hat/8 hat snare+hat hat |      drum names on channel 9: kick snare hat openhat
//   end                                         crash ride tom clap
//   form intro a a b a                          the order the sections play in
//
// Lengths are 1 2 4 8 16 (whole to sixteenth), '.' dots one. Pitches are a letter, an optional #
// or b, and an octave (c4 is middle C). Tracks a section leaves out, or ends early, rest.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace bake {

struct ScoreNote {
    std::int64_t Tick = 0, Length = 0;
    int Pitch = 60, Velocity = 80;
};

struct ScoreTrack {
    std::string Name;
    int Program = 0, Channel = 0, Velocity = 80;
    std::vector<ScoreNote> Notes;
};

struct Score {
    static constexpr int TicksPerQuarter = 480;
    double Tempo = 120;
    int Meter = 4;
    std::vector<ScoreTrack> Tracks;
    std::int64_t LengthTicks = 0;
};

/// Throws std::runtime_error "file:line: reason" on a bad score (a bar that does not add up, an
/// unknown pitch, track or section).
Score ReadScore(const std::filesystem::path& path);
/// Format 1: a tempo track, then one track per score track.
std::vector<std::uint8_t> ToMidi(const Score& score);

}  // namespace bake
