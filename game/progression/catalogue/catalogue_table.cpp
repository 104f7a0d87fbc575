/*
 * Turns a JSON list into item components, one child object under root for each entry that reads
 * without fault. LoadCatalogueItems reads the object name and kind, Make picks the component class
 * by kind and reads the fields special to it, and ReadShop finishes with the fields the items
 * share. The readers report by return value: an empty Fault means go on, and a filled one travels
 * up to the loader, which logs it and discards the half-made child. Optional fields that are
 * absent keep the component's defaults.
 */
#include "game/progression/catalogue/catalogue_table.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/store/json_value.h"
#include "game/progression/catalogue/game_item_ability.h"
#include "game/progression/catalogue/game_item_kinds.h"
#include "game/progression/catalogue/game_item_skin.h"
#include "game/progression/powerups/game_item_power_up.h"

namespace game::progression::catalogue {

namespace {

using engine::json::Value;
using Fault = std::optional<std::string>;

/// One entry being read; each reader names the field it finds wrong.
class Entry {
public:
    // Keeps a reference, so the JSON value must outlive the reader; the loader's document lives
    // through the whole loop.
    explicit Entry(const Value& value) : value(value) {}

    // Both limits pass, and into is written after the checks, so a fault or an absent optional
    // field leaves it as it was. The cast relies on callers passing limits that fit an int; the
    // widest used are minus and plus 2,000,000,000.
    Fault Int(const char* field, bool required, long long minimum, long long maximum, int& into) const {
        const Value* found = value.Find(field);
        if (!found) return required ? Fault(fmt::format("{}: is missing", field)) : std::nullopt;
        if (!found->IsInteger()) return fmt::format("{}: expected a whole number", field);
        const auto number = found->AsInteger();
        if (number < minimum || number > maximum) return fmt::format("{}: {} is out of range", field, number);
        into = static_cast<int>(number);
        return std::nullopt;
    }
    // Takes no limits from the caller: 0 and above pass, and a negative number gets the same
    // message as a wrong type.
    Fault Int64(const char* field, std::int64_t& into) const {
        const Value* found = value.Find(field);
        if (!found) return std::nullopt;
        if (!found->IsInteger() || found->AsInteger() < 0)
            return fmt::format("{}: expected a whole number >= 0", field);
        into = found->AsInteger();
        return std::nullopt;
    }
    Fault Number(const char* field, float& into) const {
        const Value* found = value.Find(field);
        if (!found) return std::nullopt;
        if (!found->IsNumber()) return fmt::format("{}: expected a number", field);
        into = static_cast<float>(found->AsDouble());
        return std::nullopt;
    }
    // An empty text passes here even for a required field; outside divisions, CheckCatalogue
    // reports empty names, descriptions and icons afterwards.
    Fault Text(const char* field, bool required, std::string& into) const {
        const Value* found = value.Find(field);
        if (!found) return required ? Fault(fmt::format("{}: is missing", field)) : std::nullopt;
        if (!found->IsString()) return fmt::format("{}: expected a text", field);
        into = found->AsString();
        return std::nullopt;
    }
    Fault Bool(const char* field, bool& into) const {
        const Value* found = value.Find(field);
        if (!found) return std::nullopt;
        if (!found->IsBool()) return fmt::format("{}: expected true or false", field);
        into = found->AsBool();
        return std::nullopt;
    }
    // Appends to into and keeps the list's order. The ids are not looked up here, since they may
    // name items further down the table; CheckCatalogue does that once the catalogue is built.
    Fault Ids(const char* field, std::vector<int>& into) const {
        const Value* found = value.Find(field);
        if (!found) return std::nullopt;
        if (!found->IsArray()) return fmt::format("{}: expected a list of item ids", field);
        for (const Value& id : found->Items()) {
            if (!id.IsInteger()) return fmt::format("{}: expected a list of item ids", field);
            into.push_back(static_cast<int>(id.AsInteger()));
        }
        return std::nullopt;
    }
    // Reads the field as a text and looks it up among the names of E; a name that is not found is
    // quoted in the fault.
    template <class E>
    Fault Enum(const char* field, bool required, E& into) const {
        std::string name;
        if (auto fault = Text(field, required, name)) return fault;
        // An absent optional field leaves name empty, and into then keeps its value.
        if (name.empty()) return std::nullopt;
        const auto found = engine::EnumFromName<E>(name);
        if (!found) return fmt::format("{}: {} is not known", field, name);
        into = *found;
        return std::nullopt;
    }
    // The caller's array must have room for size floats. It may be partly written when a later
    // element is no number, so callers pass a scratch array and copy it over after success.
    Fault Vector(const char* field, int size, float* into) const {
        const Value* found = value.Find(field);
        if (!found) return std::nullopt;
        // The count must match exactly: for size 3, a list of two or four numbers is a fault.
        if (!found->IsArray() || static_cast<int>(found->Items().size()) != size)
            return fmt::format("{}: expected a list of {} numbers", field, size);
        for (int i = 0; i < size; ++i) {
            const Value& number = found->Items()[static_cast<std::size_t>(i)];
            if (!number.IsNumber()) return fmt::format("{}: expected a list of {} numbers", field, size);
            into[i] = static_cast<float>(number.AsDouble());
        }
        return std::nullopt;
    }

    const Value& value;
};

// Returns from the enclosing function on a fault, so the reads after it are skipped and the first
// fault is the one reported. The closing semicolon comes from the place of use, and the fault
// variable lives inside the if, so uses can follow one another.
#define KESTREL_READ(call) \
    if (auto fault = (call)) return fault

// Comes last in the branches of Make, so a fault in a field special to the kind is reported ahead
// of one in the shared fields.
Fault ReadShop(const Entry& entry, GameItem& item) {
    auto& shop = item.ShopVariables;
    KESTREL_READ(entry.Int("ID", true, -2'000'000'000, 2'000'000'000, item.ID));
    KESTREL_READ(entry.Text("Name", true, shop.Name));
    // A division may leave out its description and icon; for other items both are required.
    KESTREL_READ(entry.Text("Description", !shop.isDivision, shop.Description));
    KESTREL_READ(entry.Text("Icon", !shop.isDivision, shop.ItemIcon));
    KESTREL_READ(entry.Int("price", false, 0, 2'000'000'000, shop.price));
    KESTREL_READ(entry.Bool("gemPrice", shop.gemPrice));
    KESTREL_READ(entry.Bool("InstantEquip", shop.InstantEquip));
    KESTREL_READ(entry.Bool("HideInShop", shop.HideInShop));
    KESTREL_READ(entry.Int("MaxAmount", false, 0, 1'000'000, shop.MaxAmount));
    // The minimum is 1 here but 0 for MaxAmount, where 0 has a use: the checker demands it of a
    // money bonus as "no cap".
    KESTREL_READ(entry.Int("PerStackAmount", false, 1, 1'000'000, shop.PerStackAmount));
    KESTREL_READ(entry.Int("playerLvl", false, 0, 50, shop.playerLvl));
    KESTREL_READ(entry.Int("VipLvl", false, 0, 10, shop.VipLvl));
    KESTREL_READ(entry.Bool("bVideoItem", item.bVideoItem));
    return std::nullopt;
}

// Matches the exact spelling, case included. A name without a row gives nullopt, which ReadSlots
// turns into a fault, so a new slot needs a row here before the table can use it.
std::optional<SkinSlot> SlotFromName(const std::string& name) {
    static const std::pair<const char*, SkinSlot> names[] = {
        {"Head", SkinSlot::Head},
        {"Face", SkinSlot::Face},
        {"Body", SkinSlot::Body},
        {"Arms", SkinSlot::Arms},
        {"Forearms", SkinSlot::Forearms},
        {"Hands", SkinSlot::Hands},
        {"Thighs", SkinSlot::Thighs},
        {"Shins", SkinSlot::Shins},
        {"Foots", SkinSlot::Foots},
        {"ExternalBody", SkinSlot::ExternalBody},
        {"ExternalFoots", SkinSlot::ExternalFoots},
        {"ExternalForearms", SkinSlot::ExternalForearms},
        {"Hat", SkinSlot::Hat},
        {"Glass", SkinSlot::Glass},
        {"Mask", SkinSlot::Mask},
        {"LeftBracelet", SkinSlot::LeftBracelet},
        {"RightBracelet", SkinSlot::RightBracelet},
        {"LeftHuckle", SkinSlot::LeftHuckle},
        {"RightHuckle", SkinSlot::RightHuckle},
        {"LeftPalm", SkinSlot::LeftPalm},
        {"RightPalm", SkinSlot::RightPalm},
        {"LeftToe", SkinSlot::LeftToe},
        {"RightToe", SkinSlot::RightToe},
        {"Tie", SkinSlot::Tie},
        {"Back", SkinSlot::Back},
        {"Chest", SkinSlot::Chest},
    };
    for (const auto& [known, slot] : names)
        if (name == known) return slot;
    return std::nullopt;
}

// Slots must be present as a list, but an empty one passes and is left for the checker to report.
// The order is kept, because the checker judges an accessory by its first slot.
Fault ReadSlots(const Entry& entry, GameItemSkin& skin) {
    const Value* slots = entry.value.Find("Slots");
    if (!slots || !slots->IsArray()) return std::string("Slots: expected a list of slot names");
    for (const Value& slot : slots->Items()) {
        // An element that is not a text takes the same path as an unknown slot name.
        const auto found = slot.IsString() ? SlotFromName(slot.AsString()) : std::nullopt;
        if (!found) return std::string("Slots: expected a list of slot names");
        skin.OccupiedSlots.push_back(*found);
    }
    KESTREL_READ(entry.Ids("RelatedAbilitys", skin.RelatedAbilitys));
    // Stats may be absent. Otherwise each name and number pair becomes one element of
    // StatAttributes, and a single bad pair faults the whole entry.
    if (const Value* stats = entry.value.Find("Stats")) {
        if (!stats->IsObject()) return std::string("Stats: expected stat names with numbers");
        for (const auto& [name, number] : stats->Members()) {
            const auto stat = engine::EnumFromName<character::stats::StatsList>(name);
            if (!stat || !number.IsNumber()) return fmt::format("Stats: {} is not a stat with a number", name);
            skin.StatAttributes.push_back({*stat, static_cast<float>(number.AsDouble())});
        }
    }
    return std::nullopt;
}

Fault ReadColour(const Entry& entry, engine::Vec4& into) {
    // Seeded with the current colour, so without a Tint the three values go back unchanged; alpha
    // becomes 1 either way.
    float rgb[3] = {into.x, into.y, into.z};
    KESTREL_READ(entry.Vector("Tint", 3, rgb));
    into = {rgb[0], rgb[1], rgb[2], 1};
    return std::nullopt;
}

// Makes the entry's item on a new child; a fault leaves the child to be destroyed by the caller.
Fault Make(const Entry& entry, const std::string& kind, engine::SceneObject& object) {
    if (kind == "Division") {
        auto& item = object.Add<GameItem>();
        // Has to be set before ReadShop, which reads it to decide what is required. A division is
        // a plain GameItem, and its Type comes from the Category field.
        item.ShopVariables.isDivision = true;
        KESTREL_READ(entry.Enum("Category", true, item.Type));
        return ReadShop(entry, item);
    }
    if (kind == "Weapon") {
        auto& item = object.Add<GameItemWeapon>();
        KESTREL_READ(entry.Enum("Weapon", true, item.Weapon));
        KESTREL_READ(entry.Number("Damage", item.Damage));
        KESTREL_READ(entry.Number("AttackDelay", item.AttackDelay));
        return ReadShop(entry, item);
    }
    if (kind == "Vehicle") {
        auto& item = object.Add<GameItemVehicle>();
        KESTREL_READ(entry.Enum("Vehicle", true, item.VehiclePrefab));
        KESTREL_READ(entry.Number("MaxSpeed", item.MaxSpeed));
        KESTREL_READ(entry.Number("Acceleration", item.Acceleration));
        return ReadShop(entry, item);
    }
    if (kind == "Clothes") {
        auto& item = object.Add<GameItemClothes>();
        KESTREL_READ(ReadSlots(entry, item));
        KESTREL_READ(ReadColour(entry, item.Tint));
        KESTREL_READ(entry.Ids("RelatedAccesories", item.RelatedAccesories));
        KESTREL_READ(entry.Bool("HideByDefault", item.HideByDefault));
        return ReadShop(entry, item);
    }
    if (kind == "Accessory") {
        auto& item = object.Add<GameItemAccessory>();
        KESTREL_READ(ReadSlots(entry, item));
        KESTREL_READ(ReadColour(entry, item.Tint));
        // The current size fills the array first, so an absent Size writes the same numbers back.
        float size[3] = {item.ModelSize.x, item.ModelSize.y, item.ModelSize.z};
        KESTREL_READ(entry.Vector("Size", 3, size));
        item.ModelSize = {size[0], size[1], size[2]};
        return ReadShop(entry, item);
    }
    if (kind == "Ability") {
        auto& item = object.Add<GameItemAbility>();
        KESTREL_READ(entry.Enum("Ability", true, item.Kind));
        KESTREL_READ(entry.Bool("IsActive", item.IsActive));
        KESTREL_READ(entry.Ids("RelatedSkins", item.RelatedSkins));
        KESTREL_READ(entry.Bool("ExplosionInvulnerInFly", item.ExplosionInvulnerInFly));
        KESTREL_READ(entry.Bool("CollisionInvulnerInFly", item.CollisionInvulnerInFly));
        KESTREL_READ(entry.Bool("UseInFly", item.UseInFly));
        KESTREL_READ(entry.Bool("SuperLandingExplosion", item.SuperLandingExplosion));
        return ReadShop(entry, item);
    }
    if (kind == "Pack") {
        auto& item = object.Add<GameItemPack>();
        KESTREL_READ(entry.Ids("PackedItems", item.PackedItems));
        return ReadShop(entry, item);
    }
    if (kind == "Bonus") {
        auto& item = object.Add<GameItemBonus>();
        KESTREL_READ(entry.Enum("Bonus", true, item.BonusType));
        KESTREL_READ(entry.Int("Value", false, 0, 2'000'000'000, item.BonusValue));
        return ReadShop(entry, item);
    }
    // The two kinds share the reads at the end of this block. The inner branch picks the class and
    // points item at it, and a player changer reads its body and size before the common power-up
    // fields.
    if (kind == "PowerUp" || kind == "PlayerChanger") {
        powerups::GameItemPowerUp* item = nullptr;
        if (kind == "PlayerChanger") {
            auto& changer = object.Add<powerups::GameItemPlayerChanger>();
            KESTREL_READ(entry.Text("Body", true, changer.NewPlayerPrefab));
            float size[3] = {changer.ModelSizeVector.x, changer.ModelSizeVector.y, changer.ModelSizeVector.z};
            KESTREL_READ(entry.Vector("Size", 3, size));
            changer.ModelSizeVector = {size[0], size[1], size[2]};
            item = &changer;
        } else {
            item = &object.Add<powerups::GameItemPowerUp>();
        }
        // A duration of 0 is refused; leaving the field out keeps the component's default.
        KESTREL_READ(entry.Int("Duration", false, 1, 1'000'000, item->Duration));
        KESTREL_READ(entry.Int64("Cooldawn", item->Cooldawn));
        return ReadShop(entry, *item);
    }
    // Reached when none of the kinds above matched. Case counts, so "weapon" ends up here, and the
    // child then has no item component on it.
    return fmt::format("Kind: {} is not known", kind);
}

#undef KESTREL_READ

}  // namespace

// Returns the number of items made, not the number of entries: four entries with one fault give 3.
// A text that fails to parse or is no list gives 0 and adds nothing to root.
int LoadCatalogueItems(engine::SceneObject& root, const std::string& text, const std::string& place) {
    Value document;
    try {
        document = engine::json::Parse(text, place);
    } catch (const std::exception& error) {
        engine::log::Error("{}; the shop sells none of its items", error.what());
        return 0;
    }
    if (!document.IsArray()) {
        engine::log::Error("{}: expected a list of catalogue items, found {}", place,
                           Value::KindName(document.GetKind()));
        return 0;
    }
    int made = 0;
    const auto& entries = document.Items();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Value& value = entries[i];
        // Tested before the Entry is built, because its readers look fields up by name.
        if (!value.IsObject()) {
            engine::log::Error("{}: [{}]: expected an object; the entry is left out", place, i);
            continue;
        }
        const Entry entry(value);
        std::string name, kind;
        Fault fault = entry.Text("Object", true, name);
        // Read after a good Object alone, so an earlier fault is not overwritten.
        if (!fault) fault = entry.Text("Kind", true, kind);
        engine::SceneObject* object = nullptr;
        if (!fault) {
            // The child comes first because Make hangs the component on it. Until here object is
            // null, which tells the cleanup below whether there is anything to remove.
            object = &root.AddChild(name);
            fault = Make(entry, kind, *object);
        }
        if (fault) {
            // The name is printed empty when Object itself was at fault; the index, counted from
            // 0, still finds the entry.
            engine::log::Error("{}: [{}] {}: {}; the entry is left out", place, i, name, *fault);
            if (object) {
                // Switched off before the destroy, so the half-read item is already inactive
                // whenever the removal takes effect.
                object->SetActive(false);
                object->Destroy();
            }
            continue;
        }
        ++made;
    }
    return made;
}

}  // namespace game::progression::catalogue
