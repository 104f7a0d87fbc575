/*
 * Turns the JSON list of weapons into WeaponEntry records, checking each field as it is read.
 * Parse hands the items one by one to ReadEntry, which reads the shared fields and then calls
 * ReadRanged or ReadMelee according to the kind. The field readers report trouble by throwing
 * Fault, and Parse catches it per item, so a bad entry costs only itself. Game parses the resource
 * on first use and keeps the result, which both Find overloads search from the front.
 */
#include "game/weapons/core/weapon_table.h"

#include <cmath>
#include <set>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/store/json_value.h"
#include "engine/store/resources.h"

namespace game::weapons {

using character::animation::MeleeAttackState;
using engine::json::Value;

namespace {

// A fault of one field; the entry is then left out.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The spellings accepted in the file, paired with their values. EntryReader::Name compares them
// exactly, so case matters: "pistol" does not match "Pistol".
template <class E>
using Names = std::vector<std::pair<std::string_view, E>>;

const Names<WeaponKind>& KindNames() {
    static const Names<WeaponKind> names = {{"Melee", WeaponKind::Melee},
                                            {"Ranged", WeaponKind::Ranged},
                                            {"EnergyRanged", WeaponKind::EnergyRanged},
                                            {"Minigun", WeaponKind::Minigun},
                                            {"Projectile", WeaponKind::Projectile},
                                            {"FireEyes", WeaponKind::FireEyes}};
    return names;
}

const Names<WeaponTypes>& ClassNames() {
    static const Names<WeaponTypes> names = {{"None", WeaponTypes::None},     {"Melee", WeaponTypes::Melee},
                                             {"Pistol", WeaponTypes::Pistol}, {"Rifle", WeaponTypes::Rifle},
                                             {"Heavy", WeaponTypes::Heavy},   {"Shotgun", WeaponTypes::Shotgun},
                                             {"SMG", WeaponTypes::SMG}};
    return names;
}

const Names<AmmoTypes>& AmmoNames() {
    static const Names<AmmoTypes> names = {
        {"None", AmmoTypes::None},           {"mm9", AmmoTypes::mm9},
        {"Magnum357", AmmoTypes::Magnum357}, {"NATO556mm", AmmoTypes::NATO556mm},
        {"mm762", AmmoTypes::mm762},         {"cal12", AmmoTypes::cal12},
        {"Rocket", AmmoTypes::Rocket},       {"HomingRocket", AmmoTypes::HomingRocket},
        {"Grenade", AmmoTypes::Grenade},     {"Battery", AmmoTypes::Battery},
        {"HVBattery", AmmoTypes::HVBattery}};
    return names;
}

// Plain integers, because WeaponEntry::Family holds either a ranged or a melee family. The two
// ranges overlap: 1 is Revolver here and Knife in MeleeFamilyNames, so a family means something
// only together with the entry's kind.
const Names<int>& RangedFamilyNames() {
    static const Names<int> names = {{"Pistol", 0},       {"Revolver", 1}, {"Shotgun", 2},  {"SemiRiffle", 3},
                                     {"AssaultRifle", 4}, {"Launcher", 5}, {"Lasergun", 6}, {"RocketLauncher", 7},
                                     {"Minigun", 8},      {"FireEyes", 9}};
    return names;
}

const Names<int>& MeleeFamilyNames() {
    static const Names<int> names = {{"Hand", 0}, {"Knife", 1}, {"DoubleHand", 2}, {"BattleAxe", 3}};
    return names;
}

// MeleeAttackState::None has no spelling here, so a move in the file has to name an actual attack.
const Names<MeleeAttackState>& MoveNames() {
    static const Names<MeleeAttackState> names = {
        {"PunchLeft1", MeleeAttackState::PunchLeft1},
        {"PunchLeft2", MeleeAttackState::PunchLeft2},
        {"PunchLeft3", MeleeAttackState::PunchLeft3},
        {"PunchRight1", MeleeAttackState::PunchRight1},
        {"PunchRight2", MeleeAttackState::PunchRight2},
        {"PunchRight3", MeleeAttackState::PunchRight3},
        {"PunchRight4", MeleeAttackState::PunchRight4},
        {"StabRight1", MeleeAttackState::StabRight1},
        {"StabRight2", MeleeAttackState::StabRight2},
        {"StabRight3", MeleeAttackState::StabRight3},
        {"DoubleArmHit1", MeleeAttackState::DoubleArmHit1},
        {"DoubleArmHit2", MeleeAttackState::DoubleArmHit2},
        {"DoubleArmHit3", MeleeAttackState::DoubleArmHit3},
        {"BattleAxeHit1", MeleeAttackState::BattleAxeHit1},
        {"BattleAxeHit2", MeleeAttackState::BattleAxeHit2},
        {"LowKickLeft1", MeleeAttackState::LowKickLeft1},
        {"LowKickRight1", MeleeAttackState::LowKickRight1},
        {"HighKickLeft1", MeleeAttackState::HighKickLeft1},
        {"HighKickRight1", MeleeAttackState::HighKickRight1},
        {"HighKickRight2", MeleeAttackState::HighKickRight2},
        {"HighKick360Right1", MeleeAttackState::HighKick360Right1},
        {"GroundSmash", MeleeAttackState::GroundSmash},
    };
    return names;
}

const Names<WeaponNameList>& ModelNames() {
    static const Names<WeaponNameList> names = [] {
        // The position in this array becomes the enum value: "Glock" stands at index 8 and so
        // turns into WeaponNameList 8. The order must follow the enum, since inserting or moving a
        // name shifts the models after it.
        static constexpr const char* models[] = {
            "Fists",   "Baton",        "Bat",    "SmallKnife",  "Crowbar",     "GolfClub", "Knife",
            "Axe",     "Glock",        "Magnum", "DesertEagle", "Ak74",        "M4A1",     "PKM",
            "Shotgun", "ShortShotgun", "SPAS",   "Uzi",         "Launcher",    "Blaster",  "Lasergun",
            "Railgun", "FLASH",        "RPG",    "Minigun",     "PlasmaBlades"};
        Names<WeaponNameList> made;
        for (int i = 0; i < static_cast<int>(std::size(models)); ++i)
            made.emplace_back(models[i], static_cast<WeaponNameList>(i));
        return made;
    }();
    return names;
}

const Names<ShotSFXType>& ShotNames() {
    static const Names<ShotSFXType> names = {{"None", ShotSFXType::None},
                                             {"Gun", ShotSFXType::Gun},
                                             {"Laser", ShotSFXType::Laser},
                                             {"AlternativeLaser", ShotSFXType::AlternativeLaser}};
    return names;
}

// ProjectileKind::None is left out, so a Projectile weapon must name one of the three kinds;
// weapons of other kinds keep None as their default.
const Names<ProjectileKind>& ProjectileNames() {
    static const Names<ProjectileKind> names = {
        {"Ballistic", ProjectileKind::Ballistic}, {"Homing", ProjectileKind::Homing}, {"Area", ProjectileKind::Area}};
    return names;
}

// Reads the members of one entry; every fault names its field.
class EntryReader {
public:
    explicit EntryReader(const Value& entry) : entry(entry) {}

    // The fallback serves only an absent field. A field that is present but is not a string, or is
    // not in the list, still throws, so a misspelt name is reported and not replaced by the
    // default.
    template <class E>
    E Name(std::string_view field, const Names<E>& names, std::optional<E> fallback = std::nullopt) const {
        const Value* value = entry.Find(field);
        if (!value) {
            if (fallback) return *fallback;
            throw Fault(fmt::format("{}: is missing", field));
        }
        if (!value->IsString()) throw Fault(fmt::format("{}: expected a name", field));
        for (const auto& [name, e] : names)
            if (name == value->AsString()) return e;
        throw Fault(fmt::format("{}: unknown \"{}\"", field, value->AsString()));
    }

    // There is no fallback: a missing field, a value of another type and an empty string all give
    // the same fault.
    std::string Text(std::string_view field) const {
        const Value* value = entry.Find(field);
        if (!value || !value->IsString() || value->AsString().empty())
            throw Fault(fmt::format("{}: expected a text", field));
        return value->AsString();
    }

    // Zero is accepted unless positive is set. The fallback is returned as it stands, without
    // passing through Check.
    float Number(std::string_view field, float fallback, bool positive = false) const {
        const Value* value = entry.Find(field);
        if (!value) return fallback;
        return Check(field, *value, positive);
    }

    int Count(std::string_view field, int fallback, bool positive = false) const {
        const float number = Number(field, static_cast<float>(fallback), positive);
        // Number has already refused negative and non-finite values, so only fractions remain to
        // be caught: 2.5 differs from its floor 2 and throws, while 30.0 passes as 30.
        if (number != std::floor(number)) throw Fault(fmt::format("{}: expected a whole number", field));
        return static_cast<int>(number);
    }

    bool Flag(std::string_view field, bool fallback) const {
        const Value* value = entry.Find(field);
        if (!value) return fallback;
        if (!value->IsBool()) throw Fault(fmt::format("{}: expected true or false", field));
        return value->AsBool();
    }

    // Empty means only that the field is absent; a malformed point throws. Unlike Number, this
    // lets coordinates be negative, since they are positions in the model's space.
    std::optional<engine::Vec3> Point(std::string_view field) const {
        const Value* value = entry.Find(field);
        if (!value) return std::nullopt;
        if (!value->IsArray() || value->Size() != 3) throw Fault(fmt::format("{}: expected [x, y, z]", field));
        engine::Vec3 point;
        for (int i = 0; i < 3; ++i) {
            const Value& item = value->Items()[static_cast<std::size_t>(i)];
            if (!item.IsNumber() || !std::isfinite(item.AsDouble()))
                throw Fault(fmt::format("{}[{}]: expected a number", field, i));
            point[i] = static_cast<float>(item.AsDouble());
        }
        return point;
    }

    const Value* Find(std::string_view field) const { return entry.Find(field); }

    static float Check(std::string_view field, const Value& value, bool positive) {
        if (!value.IsNumber()) throw Fault(fmt::format("{}: expected a number", field));
        const double number = value.AsDouble();
        // This has to come before the comparisons: NaN compares false with everything, so it would
        // pass both range checks below.
        if (!std::isfinite(number)) throw Fault(fmt::format("{}: is not a finite number", field));
        if (number < 0) throw Fault(fmt::format("{}: must not be negative, found {}", field, number));
        if (positive && number <= 0) throw Fault(fmt::format("{}: must be above 0, found {}", field, number));
        return static_cast<float>(number);
    }

private:
    // Borrowed and not copied, so the Value must outlive the reader.
    const Value& entry;
};

// Needs w.Kind to be set already, because it selects the extra fields at the end. Fields that
// belong to another kind are not looked at: a "curve" on a Minigun entry is ignored and Curve
// keeps its default.
void ReadRanged(const EntryReader& r, WeaponEntry& w) {
    const auto muzzle = r.Point("muzzle");
    if (!muzzle) throw Fault("muzzle: is missing");
    w.Muzzle = *muzzle;
    w.Ammo = r.Name("ammo", AmmoNames());
    w.Family = r.Name("family", RangedFamilyNames());
    // Together with the whole-number check, positive makes 1 the smallest magazine, while the
    // reserve may be 0.
    w.Magazine = r.Count("magazine", 1, true);
    w.Reserve = r.Count("reserve", 0);
    w.RechargeDelay = r.Number("rechargeDelay", 1, true);
    w.Scatter = r.Number("scatter", 0);
    w.Pellets = r.Count("pellets", 8);
    w.FireKick = r.Number("fireKick", 0);
    w.AlarmRange = r.Number("alarmRange", 10);
    w.EnergyCost = r.Number("energyCost", 0);
    w.EnergyPerShot = r.Number("energyPerShot", 1, true);
    w.BigGun = r.Flag("bigGun", false);
    w.Tracer = r.Flag("tracer", true);
    // The fallback is wrapped in std::optional by hand because E is deduced from this argument
    // too, and a bare ShotSFXType would not match std::optional<E>.
    w.Shot = r.Name("shot", ShotNames(), std::optional(ShotSFXType::Gun));
    w.IgnoreMuzzleDirection = r.Flag("ignoreMuzzleDirection", false);
    if (w.Kind == WeaponKind::Minigun) {
        w.RotateToShooting = r.Number("rotateToShooting", 10, true);
        w.CrankingCounter = r.Number("crankingCounter", 1, true);
    }
    if (w.Kind == WeaponKind::Projectile) {
        w.Projectile = r.Name("projectile", ProjectileNames());
        w.ProjectileSpeed = r.Number("projectileSpeed", 50, true);
        w.Curve = r.Number("curve", 0);
    }
    if (w.Kind == WeaponKind::FireEyes) {
        // An absent second muzzle is a fault for this kind alone; entries of other kinds leave
        // SecondMuzzle empty.
        w.SecondMuzzle = r.Point("secondMuzzle");
        if (!w.SecondMuzzle) throw Fault("secondMuzzle: is missing");
    }
}

// Fills the melee part of the entry. The moves keep the order of the file, and one faulty move
// rejects the whole weapon, because the fault is passed on to Parse.
void ReadMelee(const EntryReader& r, WeaponEntry& w) {
    w.Family = r.Name("family", MeleeFamilyNames());
    w.Ammo = r.Name("ammo", AmmoNames(), std::optional(AmmoTypes::None));
    const Value* moves = r.Find("moves");
    if (!moves || !moves->IsArray() || moves->Size() == 0) throw Fault("moves: expected a list of at least one move");
    for (std::size_t i = 0; i < moves->Size(); ++i) {
        const Value& item = moves->Items()[i];
        if (!item.IsObject()) throw Fault(fmt::format("moves[{}]: expected an object", i));
        EntryReader move(item);
        MeleeMoveEntry entry;
        try {
            entry.Move = move.Name("move", MoveNames());
            entry.Length = move.Number("length", 1, true);
        } catch (const Fault& fault) {
            // The inner reader knows only its own field, so the index is put in front here:
            // "length: expected a number" in the second move becomes "moves[1].length: expected a
            // number".
            throw Fault(fmt::format("moves[{}].{}", i, fault.what()));
        }
        w.Moves.push_back(entry);
    }
}

WeaponEntry ReadEntry(const Value& value) {
    if (!value.IsObject()) throw Fault("expected an object");
    EntryReader r(value);
    WeaponEntry w;
    w.Model = r.Name("model", ModelNames());
    // Find cannot give null here, since Name has just thrown if the field was missing or not a
    // string. The spelling is kept for the lookup by name.
    w.ModelName = value.Find("model")->AsString();
    w.Name = r.Text("name");
    // The kind must be read before the default damage type and the branch below, as both ask
    // IsRanged. Until then w.Kind holds its default, Melee, and a ranged weapon would be read as a
    // melee one.
    w.Kind = r.Name("kind", KindNames());
    w.Class = r.Name("class", ClassNames());
    w.Damage = r.Number("damage", 1, true);
    w.AttackDelay = r.Number("attackDelay", 1, true);
    w.AttackDistance = r.Number("attackDistance", 0);
    w.DefenceIgnorence = r.Number("defenceIgnorence", 0);
    const auto defaultType =
        w.IsRanged() ? character::damage::DamageType::Bullet : character::damage::DamageType::MeleeHit;
    // An explicit type overrides the default for either kind, so a ranged weapon need not deal
    // Bullet damage. An unknown name is a fault and does not fall back.
    if (const Value* type = value.Find("damageType")) {
        if (!type->IsString()) throw Fault("damageType: expected a name");
        const auto parsed = engine::EnumFromName<character::damage::DamageType>(type->AsString());
        if (!parsed) throw Fault(fmt::format("damageType: unknown \"{}\"", type->AsString()));
        w.DamageType = *parsed;
    } else {
        w.DamageType = defaultType;
    }
    if (w.IsRanged())
        ReadRanged(r, w);
    else
        ReadMelee(r, w);
    // An absent grip becomes the model's origin, while an absent support stays empty, which keeps
    // "no left hand" distinct from a support at [0, 0, 0].
    w.Grip = r.Point("grip").value_or(engine::Vec3(0));
    w.Support = r.Point("support");
    return w;
}

}  // namespace

// The result points into Entries, so it holds only while the table lives and its entries are not
// changed. Null means that the model has no entry, which includes one left out for a fault.
const WeaponEntry* WeaponTable::Find(WeaponNameList model) const {
    for (const auto& entry : Entries)
        if (entry.Model == model) return &entry;
    return nullptr;
}

const WeaponEntry* WeaponTable::Find(const std::string& modelName) const {
    for (const auto& entry : Entries)
        if (entry.ModelName == modelName) return &entry;
    return nullptr;
}

// Faults in the text come back in Errors and not as exceptions. Text that does not parse, or that
// is not a list, gives an empty table with one error; a faulty item adds one line and the loop
// goes on.
WeaponTable WeaponTable::Parse(const std::string& text, const std::string& place) {
    WeaponTable table;
    auto fail = [&](std::string line) {
        // Logging comes first because the next line moves the text away.
        engine::log::Error(line);
        table.Errors.push_back(std::move(line));
    };
    Value document;
    try {
        document = engine::json::Parse(text, place);
    } catch (const std::exception& error) {
        fail(fmt::format("{}; no weapon loads", error.what()));
        return table;
    }
    if (!document.IsArray()) {
        fail(fmt::format("{}: expected a list of weapons", place));
        return table;
    }
    std::set<WeaponNameList> seen;
    for (std::size_t i = 0; i < document.Size(); ++i) {
        const Value& item = document.Items()[i];
        // The label is built from the raw item before ReadEntry runs, so a rejected entry can
        // still be named: the fourth item reads as [3] "Glock", or just [3] when it has no usable
        // model.
        const Value* model = item.IsObject() ? item.Find("model") : nullptr;
        const std::string entry = model && model->IsString()
                                      ? fmt::format("{}: [{}] \"{}\"", place, i, model->AsString())
                                      : fmt::format("{}: [{}]", place, i);
        try {
            WeaponEntry read = ReadEntry(item);
            // A model is recorded only after its entry has been read in full. If "Glock" is faulty
            // at [2] and correct at [5], the one at [5] loads; another at [7] is then refused as a
            // duplicate.
            if (seen.contains(read.Model)) throw Fault("model: has an entry already");
            seen.insert(read.Model);
            table.Entries.push_back(std::move(read));
        } catch (const std::exception& fault) {
            fail(fmt::format("{}: {}; the weapon is left out", entry, fault.what()));
        }
    }
    return table;
}

const WeaponTable& WeaponTable::Game() {
    // A static local is initialised once, even with several threads calling, so later changes to
    // the resource are not picked up.
    static const WeaponTable table = [] {
        const std::string place = fmt::format("resources/{}", ResourcePath);
        if (const std::string* text = engine::resources::Text(ResourcePath)) return Parse(*text, place);
        // This path logs but adds nothing to Errors; only the empty Entries shows that no weapon
        // loaded.
        engine::log::Error("{}: the file is missing; no weapon loads", place);
        return WeaponTable{};
    }();
    return table;
}

}  // namespace game::weapons
