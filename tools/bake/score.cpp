/*
 * Parses a text score into tracks of timed notes and encodes them as a MIDI file. ReadScore
 * collects bars into named sections, with ticks counted from each section's start, and lays the
 * sections end to end once the last line is read, so the form line may come before the sections it
 * names. A track must be declared before its notes, and a meter line governs the bars read after
 * it. ToMidi then turns the notes into on and off events, sorts them and writes the gaps between
 * them.
 */
#include "tools/bake/score.h"
#include "tools/bake/fail.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace bake {

namespace {

constexpr std::int64_t quarter = Score::TicksPerQuarter;

// Both maps are keyed by track name. Length is that of the longest track, so a track that stops
// early rests until the section ends.
struct Section {
    std::map<std::string, std::vector<ScoreNote>> Notes;  // ticks from the section's start
    // Where each track's next line of bars continues, which lets a track spread over several
    // lines.
    std::map<std::string, std::int64_t> Ends;
    std::int64_t Length = 0;
};

// General MIDI percussion keys; -1 tells Pitch to read the text as a note name.
int Drum(const std::string& name) {
    static const std::map<std::string, int> drums = {{"kick", 36},    {"snare", 38}, {"clap", 39},  {"hat", 42},
                                                     {"openhat", 46}, {"tom", 45},   {"crash", 49}, {"ride", 51}};
    auto it = drums.find(name);
    return it == drums.end() ? -1 : it->second;
}

// Drum names are tried first, on whichever track they appear. Otherwise the result is semitones
// above c plus 12 for each octave, counted from one below octave 0: c4 is 0 + 12 * 5 = 60, and bb3
// is 11 - 1 + 12 * 4 = 58.
int Pitch(const std::string& text, const std::string& where) {
    if (int drum = Drum(text); drum >= 0) return drum;
    static const int steps[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    if (text.size() < 2 || text[0] < 'a' || text[0] > 'g') Fail(where, ": bad pitch '", text, "'");
    int pitch = steps[text[0] - 'a'];
    std::size_t at = 1;
    if (text[at] == '#')
        ++pitch, ++at;
    else if (text[at] == 'b')
        --pitch, ++at;
    // Exactly one octave digit must remain, so "c#" and "c10" both fail.
    if (at >= text.size() || !std::isdigit(static_cast<unsigned char>(text[at])) || at + 1 != text.size())
        Fail(where, ": bad pitch '", text, "'");
    pitch += 12 * (text[at] - '0' + 1);
    return pitch;
}

// With 480 ticks a quarter, "4." is 480 * 3 / 2 = 720 and "16." is 180; multiplying before
// dividing keeps dotted lengths whole.
std::int64_t Length(const std::string& text, const std::string& where) {
    bool dotted = !text.empty() && text.back() == '.';
    std::string digits = dotted ? text.substr(0, text.size() - 1) : text;
    static const std::map<std::string, std::int64_t> lengths = {
        {"1", 4 * quarter}, {"2", 2 * quarter}, {"4", quarter}, {"8", quarter / 2}, {"16", quarter / 4}};
    auto it = lengths.find(digits);
    if (it == lengths.end()) Fail(where, ": bad length '", text, "'");
    return dotted ? it->second * 3 / 2 : it->second;
}

/// A little life: the first beat of a bar leans in, off-beats sit back.
int Accent(std::int64_t tickInBar) {
    if (tickInBar == 0) return 8;
    if (tickInBar % quarter == 0) return 2;
    return -6;
}

void ReadBars(std::istringstream& words, ScoreTrack& track, Section& section, int meter, const std::string& where) {
    // A reference into the section: advancing it here is what makes the track's next line start
    // where this one stops.
    std::int64_t& tick = section.Ends[track.Name];
    // The carried length starts again at a quarter on each line, so it does not pass from one line
    // to the next.
    std::int64_t barStart = tick, length = quarter;
    const std::int64_t barLength = meter * quarter;
    std::string word;
    // An empty bar passes, which allows a bar line at the start of a line. Otherwise the bar must
    // be exact: 1680 ticks in meter 4 are reported as 14 sixteenths, not 16.
    auto closeBar = [&] {
        if (tick != barStart && tick - barStart != barLength)
            Fail(where, ": a bar of ", track.Name, " holds ", std::to_string((tick - barStart) * 4 / quarter),
                 " sixteenths, not ", std::to_string(meter * 4));
        barStart = tick;
    };
    while (words >> word) {
        if (word == "|") {
            closeBar();
            continue;
        }
        auto slash = word.find('/');
        std::string notes = word.substr(0, slash);
        // Set before the rest is handled, so "r/2" also changes the length of the notes after it.
        if (slash != std::string::npos) length = Length(word.substr(slash + 1), where);
        if (notes != "r") {
            std::istringstream chord(notes);
            std::string one;
            while (std::getline(chord, one, '+')) {
                // A track velocity of 90 becomes 98 on the first beat, 92 on the other beats and
                // 84 between them. The lower limit is 1 because MIDI treats a note-on with
                // velocity 0 as a note-off.
                int velocity = std::clamp(track.Velocity + Accent((tick - barStart) % barLength), 1, 127);
                section.Notes[track.Name].push_back({tick, length, Pitch(one, where), velocity});
            }
        }
        tick += length;
    }
    // Checks the last bar even without a closing bar line, so a bar cannot be split over two
    // lines.
    closeBar();
    section.Length = std::max(section.Length, tick);
}

ScoreTrack ReadTrack(std::istringstream& words, const std::string& where) {
    ScoreTrack track;
    if (!(words >> track.Name)) Fail(where, ": a track needs a name");
    std::string word;
    while (words >> word) {
        auto equals = word.find('=');
        std::string key = word.substr(0, equals);
        // A setting without '=' gets -1, which fails all three range checks below and is reported
        // as bad.
        int value = equals == std::string::npos ? -1 : std::atoi(word.c_str() + equals + 1);
        if (key == "program" && value >= 0 && value < 128)
            track.Program = value;
        else if (key == "channel" && value >= 0 && value < 16)
            track.Channel = value;
        else if (key == "velocity" && value > 0 && value < 128)
            track.Velocity = value;
        else
            Fail(where, ": bad track setting '", word, "'");
    }
    return track;
}

// MIDI's variable-length number: seven bits a byte, highest group first, with the top bit set on
// all but the last byte. The groups are gathered lowest first and written in reverse, so 480
// becomes 0x83 0x60.
void PutVariable(std::vector<std::uint8_t>& out, std::uint32_t value) {
    std::uint8_t bytes[5];
    int count = 0;
    bytes[count++] = value & 0x7f;
    while (value >>= 7) bytes[count++] = static_cast<std::uint8_t>(0x80 | (value & 0x7f));
    while (count) out.push_back(bytes[--count]);
}

void PutChunk(std::vector<std::uint8_t>& file, const char* tag, const std::vector<std::uint8_t>& body) {
    file.insert(file.end(), tag, tag + 4);
    auto size = static_cast<std::uint32_t>(body.size());
    for (int shift = 24; shift >= 0; shift -= 8) file.push_back(static_cast<std::uint8_t>(size >> shift));
    file.insert(file.end(), body.begin(), body.end());
}

}  // namespace

Score ReadScore(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) Fail(path.string(), ": cannot be read");
    Score score;
    std::map<std::string, Section> sections;
    std::vector<std::string> form;
    Section* open = nullptr;
    std::string line, word;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::string where = path.string() + ":" + std::to_string(number);
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        if (!(words >> word)) continue;
        if (word == "tempo") {
            if (!(words >> score.Tempo) || score.Tempo < 20 || score.Tempo > 300) Fail(where, ": tempo out of 20..300");
        } else if (word == "meter") {
            if (!(words >> score.Meter) || score.Meter < 1 || score.Meter > 12) Fail(where, ": meter out of 1..12");
        } else if (word == "track") {
            score.Tracks.push_back(ReadTrack(words, where));
        } else if (word == "section") {
            if (!(words >> word)) Fail(where, ": a section needs a name");
            // Naming a section again reopens it and adds to its end. The pointer stays valid as
            // sections are added, because std::map does not move its elements.
            open = &sections[word];
        } else if (word == "end") {
            open = nullptr;
        } else if (word == "form") {
            while (words >> word) form.push_back(word);
        } else {
            // Any other first word has to be the name of a track declared further up.
            auto track = std::find_if(score.Tracks.begin(), score.Tracks.end(),
                                      [&](const ScoreTrack& t) { return t.Name == word; });
            if (track == score.Tracks.end()) Fail(where, ": unknown track or statement '", word, "'");
            if (!open) Fail(where, ": notes outside a section");
            ReadBars(words, *track, *open, score.Meter, where);
        }
    }
    if (form.empty()) Fail(path.string(), ": no form line");
    for (const auto& name : form) {
        auto it = sections.find(name);
        if (it == sections.end()) Fail(path.string(), ": the form names no section '", name, "'");
        for (auto& track : score.Tracks)
            for (auto note : it->second.Notes[track.Name]) {
                // The note is a copy, so the section keeps its own ticks for the next repeat. With
                // a section of 1920 ticks played twice, a note at 480 lands at 480 and 2400.
                note.Tick += score.LengthTicks;
                track.Notes.push_back(note);
            }
        // Moved on only after all tracks are copied, so they share the same section start.
        score.LengthTicks += it->second.Length;
    }
    return score;
}

std::vector<std::uint8_t> ToMidi(const Score& score) {
    std::vector<std::uint8_t> file;
    // Format 1, then the track count and the ticks per quarter, both high byte first.
    std::vector<std::uint8_t> header = {0, 1, 0, 0, 0, 0};
    auto tracks = static_cast<std::uint16_t>(score.Tracks.size() + 1);
    header[2] = static_cast<std::uint8_t>(tracks >> 8);
    header[3] = static_cast<std::uint8_t>(tracks);
    header[4] = static_cast<std::uint8_t>(Score::TicksPerQuarter >> 8);
    header[5] = static_cast<std::uint8_t>(Score::TicksPerQuarter & 0xff);
    PutChunk(file, "MThd", header);

    // Tempo 92 gives 652173 microseconds a quarter. ReadScore's lower limit of 20 gives 3000000,
    // which still fits the event's three bytes.
    auto microseconds = static_cast<std::uint32_t>(60'000'000.0 / score.Tempo);
    // Two events at tick 0: the tempo, then the time signature, whose lower number is stored as a
    // power of two, so 2 means quarters.
    std::vector<std::uint8_t> tempo = {0,
                                       0xff,
                                       0x51,
                                       3,
                                       static_cast<std::uint8_t>(microseconds >> 16),
                                       static_cast<std::uint8_t>(microseconds >> 8),
                                       static_cast<std::uint8_t>(microseconds),
                                       0,
                                       0xff,
                                       0x58,
                                       4,
                                       static_cast<std::uint8_t>(score.Meter),
                                       2,
                                       24,
                                       8};
    // The end mark waits for the full length, so rests at the end of the form still count.
    PutVariable(tempo, static_cast<std::uint32_t>(score.LengthTicks));
    tempo.insert(tempo.end(), {0xff, 0x2f, 0});
    PutChunk(file, "MTrk", tempo);

    for (const auto& track : score.Tracks) {
        struct Event {
            std::int64_t Tick;
            int Order;  // note-offs before note-ons at one tick
            std::uint8_t Status, A, B;
        };
        std::vector<Event> events;
        auto channel = static_cast<std::uint8_t>(track.Channel);
        for (const auto& note : track.Notes) {
            auto pitch = static_cast<std::uint8_t>(note.Pitch);
            events.push_back({note.Tick, 1, static_cast<std::uint8_t>(0x90 | channel), pitch,
                              static_cast<std::uint8_t>(note.Velocity)});
            events.push_back({note.Tick + note.Length, 0, static_cast<std::uint8_t>(0x80 | channel), pitch, 0});
        }
        // When a pitch ends and starts again at tick 480, the off must come first or it would
        // silence the new note. The stable sort keeps notes of a chord in their written order.
        std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
            return a.Tick != b.Tick ? a.Tick < b.Tick : a.Order < b.Order;
        });
        std::vector<std::uint8_t> body = {0, 0xff, 0x03, static_cast<std::uint8_t>(track.Name.size())};
        body.insert(body.end(), track.Name.begin(), track.Name.end());
        // The program is chosen at tick 0, ahead of the first note, so that note already has the
        // right instrument.
        body.insert(body.end(),
                    {0, static_cast<std::uint8_t>(0xc0 | channel), static_cast<std::uint8_t>(track.Program)});
        std::int64_t last = 0;
        for (const auto& e : events) {
            // Events carry the distance from the one before, which the sort keeps from going
            // negative.
            PutVariable(body, static_cast<std::uint32_t>(e.Tick - last));
            body.insert(body.end(), {e.Status, e.A, e.B});
            last = e.Tick;
        }
        body.insert(body.end(), {0, 0xff, 0x2f, 0});
        PutChunk(file, "MTrk", body);
    }
    return file;
}

}  // namespace bake
