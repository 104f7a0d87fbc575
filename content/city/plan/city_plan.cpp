/*
 * Turns the plan's text into a checked CityPlan in two stages. The text is first split whole into
 * records of raw key and value strings, each with its line number; a Reader then converts the
 * fields of each record and reports a missing or non-numeric one by that line. Because splitting
 * comes first, a word that is not key=value late in the text is reported before an unknown record
 * near the top. Checks that need the whole plan wait for the last record, so an island line may
 * follow the places it limits. A failure throws, so a half-filled plan is never returned.
 */
#include "content/city/plan/city_plan.h"

#include <charconv>
#include <map>
#include <set>

#include "engine/base/error.h"
#include "engine/store/resources.h"

namespace content::city {

namespace {

struct Record {
    std::string Kind;
    // Values stay text until a Reader asks for them. The transparent comparison lets a string_view
    // key be looked up without building a string.
    std::map<std::string, std::string, std::less<>> Fields;
    int Line = 0;
};

[[noreturn]] void Fail(std::string_view source, int line, const std::string& what) {
    throw engine::Error(std::string(source) + " line " + std::to_string(line) + ": " + what);
}

// The words are views into the line, so the text behind it has to outlive them. A carriage return
// counts as a blank, or with CRLF endings it would stick to the last value: "ring  half=405\r"
// gives "ring" and "half=405".
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        // Trailing blanks leave start at the end of the line with nothing after it; this test
        // keeps that from becoming an empty word, which ParseCityPlan relies on when it takes the
        // first character of words[0].
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// Holds a reference and a view, not copies, so it may not outlive the record or the source name.
// ParseCityPlan makes one for each record it looks at.
class Reader {
public:
    Reader(const Record& r, std::string_view source) : record(r), source(source) {}

    const std::string& Text(std::string_view key) const {
        auto it = record.Fields.find(key);
        if (it == record.Fields.end())
            content::city::Fail(source, record.Line, record.Kind + " lacks " + std::string(key) + "=");
        return it->second;
    }
    float Number(std::string_view key) const {
        const std::string& text = Text(key);
        float value = 0;
        // Reading must use up the whole value: "12m" yields 12 but stops before the m, so it is
        // refused, and so is an empty value such as "x0=". from_chars ignores the locale and takes
        // no leading plus sign.
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size())
            content::city::Fail(source, record.Line, std::string(key) + "=" + text + " is not a number");
        return value;
    }
    // The fallback serves a field that is absent; one that is present but malformed still fails.
    float Number(std::string_view key, float otherwise) const {
        return record.Fields.contains(key) ? Number(key) : otherwise;
    }
    // This member hides the free function of the same name inside the class, which is why the
    // calls here spell out the namespace.
    [[noreturn]] void Fail(const std::string& what) const { content::city::Fail(source, record.Line, what); }

private:
    const Record& record;
    std::string_view source;
};

DistrictStyle StyleNamed(const Reader& r, const std::string& name) {
    static const std::map<std::string, DistrictStyle, std::less<>> styles = {
        {"oldtown", DistrictStyle::OldTown}, {"downtown", DistrictStyle::Downtown},
        {"harbour", DistrictStyle::Harbour}, {"park", DistrictStyle::Park},
        {"housing", DistrictStyle::Housing}, {"scrapyard", DistrictStyle::Scrapyard},
        {"base", DistrictStyle::Base},       {"beach", DistrictStyle::Beach}};
    auto it = styles.find(name);
    if (it == styles.end()) r.Fail("unknown district style \"" + name + "\"");
    return it->second;
}

// Each side ends where the next begins, from the south-west corner east, north, west and south
// again: with a half size of 405 the first runs from (-405, -405) to (405, -405). Side i goes in
// at index i, so the four keep their order and push the parsed roads behind them.
void AddRing(CityPlan& plan) {
    const float h = plan.RingHalf;
    const engine::Vec2 corners[] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
    const char* sides[] = {"环海路南", "环海路东", "环海路北", "环海路西"};
    for (int i = 0; i < 4; ++i)
        plan.Roads.insert(plan.Roads.begin() + i,
                          {sides[i], RoadKind::Ring, corners[i], corners[(i + 1) % 4], plan.RingWidth, 0});
}

}  // namespace

// Both bounds of an area are inclusive, so a point on a shared edge matches two districts and the
// order of the plan decides. The pointer leads into Districts and is void once that vector changes
// or the plan is gone.
const PlanDistrict* CityPlan::DistrictAt(engine::Vec2 p) const {
    for (const PlanDistrict& d : Districts)
        if (d.Area.Contains(p)) return &d;
    return nullptr;
}

const PlanPlace& CityPlan::Place(std::string_view name) const {
    for (const PlanPlace& place : Places)
        if (place.Name == name) return place;
    throw engine::Error("the city plan has no place \"" + std::string(name) + "\"");
}

CityPlan ParseCityPlan(std::string_view text, std::string_view source) {
    std::vector<Record> records;
    int lineNumber = 0;
    // A last line without a newline takes end as the text's size, which makes start one more than
    // the size. That ends the loop even when the continue for a blank or comment line skips the
    // break below.
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        std::vector<std::string_view> words = Words(line);
        // A # marks a comment when it begins the line's first word; further along it is an
        // ordinary word and has to be key=value.
        if (words.empty() || words[0].front() == '#') continue;
        Record record{std::string(words[0]), {}, lineNumber};
        for (std::size_t i = 1; i < words.size(); ++i) {
            // The first equals sign divides the word, so "label=a=b" has the value "a=b". A value
            // cannot hold a blank, since Words has already cut there.
            std::size_t equals = words[i].find('=');
            if (equals == std::string_view::npos || equals == 0)
                Fail(source, lineNumber, "\"" + std::string(words[i]) + "\" is not key=value");
            std::string key(words[i].substr(0, equals));
            if (!record.Fields.emplace(key, std::string(words[i].substr(equals + 1))).second)
                Fail(source, lineNumber, "repeats " + key + "=");
        }
        records.push_back(std::move(record));
        if (end == text.size()) break;
    }

    CityPlan plan;
    bool haveIsland = false, haveRing = false;
    std::set<std::string, std::less<>> names;
    // Districts, roads, landmarks and places share this one set, so a place may not take a
    // district's name either.
    auto unique = [&](const Reader& r, const std::string& name) {
        if (!names.insert(name).second) r.Fail("a second thing named \"" + name + "\"");
    };
    for (const Record& record : records) {
        Reader r(record, source);
        if (record.Kind == "island") {
            plan.IslandHalf = r.Number("half");
            plan.Seed = static_cast<std::uint32_t>(r.Number("seed", 1));
            haveIsland = true;
        } else if (record.Kind == "ring") {
            plan.RingHalf = r.Number("half");
            plan.RingWidth = r.Number("width");
            haveRing = true;
        } else if (record.Kind == "district") {
            // Braces evaluate their items from left to right, so with several fields missing the
            // first in this order is the one reported.
            PlanDistrict d{r.Text("name"),
                           r.Text("label"),
                           StyleNamed(r, r.Text("style")),
                           {r.Number("x0"), r.Number("z0"), r.Number("x1"), r.Number("z1")}};
            if (d.Area.X1 <= d.Area.X0 || d.Area.Z1 <= d.Area.Z0) r.Fail("district " + d.Name + " has no area");
            unique(r, d.Name);
            plan.Districts.push_back(std::move(d));
        } else if (record.Kind == "avenue" || record.Kind == "street" || record.Kind == "lane") {
            PlanRoad road;
            road.Name = r.Text("name");
            road.Kind = record.Kind == "avenue" ? RoadKind::Avenue
                        : record.Kind == "lane" ? RoadKind::Lane
                                                : RoadKind::Street;
            road.From = {r.Number("x0"), r.Number("z0")};
            road.To = {r.Number("x1"), r.Number("z1")};
            road.Width = r.Number("width");
            road.Median = r.Number("median", 0);
            if (glm::distance(road.From, road.To) < 1) r.Fail("road " + road.Name + " has no length");
            // AlongX and AlongZ compare floats exactly, so a straight road needs equal coordinates
            // at both ends; even a centimetre of drift makes it slanting.
            if (road.Kind != RoadKind::Lane && !road.AlongX() && !road.AlongZ())
                r.Fail("road " + road.Name + " must run along x or z (only lanes may slant)");
            // More than two metres must remain beside the median: with a median of 4, a width of 6
            // is refused and 6.5 passes.
            if (road.Width <= road.Median + 2) r.Fail("road " + road.Name + " is too narrow for its median");
            // The name is checked before the move on the next line empties it.
            unique(r, road.Name);
            plan.Roads.push_back(std::move(road));
        } else if (record.Kind == "landmark") {
            PlanLandmark mark{r.Text("name"), r.Text("kind"), {r.Number("x"), r.Number("z")}};
            unique(r, mark.Name);
            plan.Landmarks.push_back(std::move(mark));
        } else if (record.Kind == "place") {
            PlanPlace place{r.Text("name"), {r.Number("x"), r.Number("z")}, r.Number("yaw", 0)};
            unique(r, place.Name);
            plan.Places.push_back(std::move(place));
        } else {
            r.Fail("unknown record \"" + record.Kind + "\"");
        }
    }
    if (!haveIsland || !haveRing) throw engine::Error(std::string(source) + ": needs an island and a ring record");
    // Places may stand out on piers and the ship's route runs at sea, but nothing lies beyond it.
    for (const Record& record : records)
        if (record.Kind == "place") {
            // Done in a second pass because the island's size may be read after the place. With a
            // half size of 450, a coordinate of 600 still passes and 601 does not.
            Reader r(record, source);
            const engine::Vec2 at{r.Number("x"), r.Number("z")};
            if (std::abs(at.x) > plan.IslandHalf + 150 || std::abs(at.y) > plan.IslandHalf + 150)
                r.Fail("place " + r.Text("name") + " lies out of the world");
        }
    if (plan.Districts.empty()) throw engine::Error(std::string(source) + ": has no districts");
    AddRing(plan);
    return plan;
}

CityPlan LoadCityPlan() {
    const std::string* text = engine::resources::Text("city/plan.txt");
    if (!text) throw engine::Error("the city plan resources/city/plan.txt is missing");
    return ParseCityPlan(*text, "city/plan.txt");
}

}  // namespace content::city
