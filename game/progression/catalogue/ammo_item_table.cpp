// The ammunition table of the catalogue: a list of stacks, each read into a GameItemAmmo child.

#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/store/json_value.h"
#include "game/progression/catalogue/game_item_ammo.h"
#include "game/progression/catalogue/items_manager.h"
#include "game/weapons/ammo/ammo_names.h"

namespace game::progression::catalogue {

namespace {

using engine::json::Value;

// Holds one entry's values until all its fields have passed, so a fault midway leaves no
// half-filled item in the scene.
struct AmmoEntry {
    int ID = 0;
    weapons::AmmoTypes AmmoType = weapons::AmmoTypes::None;
    ShopVariables Shop;
};

// Reads one field; a fault names the field and what is wrong with it.
std::optional<std::string> ReadInt(const Value& entry, const char* field, bool required, int minimum, int& into) {
    // A missing optional field is no fault and leaves the default standing in into.
    const Value* value = entry.Find(field);
    if (!value) return required ? std::optional<std::string>(fmt::format("{}: is missing", field)) : std::nullopt;
    if (!value->IsInteger()) return fmt::format("{}: expected a whole number", field);
    const auto number = value->AsInteger();
    // Checked before the cast: the upper limit lies below the int maximum of 2,147,483,647, so the
    // cast keeps the value. The limits themselves pass, so a minimum of 1 takes 1 and refuses 0.
    if (number < minimum || number > 2'000'000'000) return fmt::format("{}: {} is out of range", field, number);
    into = static_cast<int>(number);
    return std::nullopt;
}

// Treats a missing field as ReadInt does. An empty text passes here; CheckCatalogue reports empty
// names, descriptions and icons later.
std::optional<std::string> ReadText(const Value& entry, const char* field, bool required, std::string& into) {
    const Value* value = entry.Find(field);
    if (!value) return required ? std::optional<std::string>(fmt::format("{}: is missing", field)) : std::nullopt;
    if (!value->IsString()) return fmt::format("{}: expected a text", field);
    into = value->AsString();
    return std::nullopt;
}

// Stops at the first fault, so the message names one field even if more are wrong.
std::optional<std::string> ReadEntry(const Value& entry, AmmoEntry& into) {
    if (!entry.IsObject()) return std::string("expected an object");
    if (auto fault = ReadInt(entry, "ID", true, -2'000'000'000, into.ID)) return fault;
    if (auto fault = ReadText(entry, "Name", true, into.Shop.Name)) return fault;
    std::string kind;
    if (auto fault = ReadText(entry, "AmmoType", true, kind)) return fault;
    const auto type = weapons::ammo::AmmoTypeFromName(kind);
    // A name that resolves to None is refused like an unknown one, since None is the value of an
    // entry whose kind is not yet read.
    if (!type || *type == weapons::AmmoTypes::None) return fmt::format("AmmoType: {} is no ammunition kind", kind);
    into.AmmoType = *type;
    if (auto fault = ReadInt(entry, "PerStackAmount", true, 1, into.Shop.PerStackAmount)) return fault;
    if (auto fault = ReadInt(entry, "MaxAmount", false, 0, into.Shop.MaxAmount)) return fault;
    if (auto fault = ReadInt(entry, "price", false, 0, into.Shop.price)) return fault;
    if (const Value* gems = entry.Find("gemPrice")) {
        if (!gems->IsBool()) return std::string("gemPrice: expected true or false");
        into.Shop.gemPrice = gems->AsBool();
    }
    if (auto fault = ReadText(entry, "Description", false, into.Shop.Description)) return fault;
    if (auto fault = ReadText(entry, "Icon", false, into.Shop.ItemIcon)) return fault;
    if (const Value* instant = entry.Find("InstantEquip")) {
        if (!instant->IsBool()) return std::string("InstantEquip: expected true or false");
        into.Shop.InstantEquip = instant->AsBool();
    }
    return std::nullopt;
}

}  // namespace

// Adds one child under root for each good entry and returns how many were made. Text that does not
// parse or is no list logs one error and gives 0; a bad entry costs just itself, so five entries
// with one fault give 4.
int LoadAmmoItems(engine::SceneObject& root, const std::string& text, const std::string& place) {
    Value document;
    try {
        document = engine::json::Parse(text, place);
    } catch (const std::exception& error) {
        engine::log::Error("{}; the shop sells no ammunition", error.what());
        return 0;
    }
    if (!document.IsArray()) {
        engine::log::Error("{}: expected a list of ammunition stacks, found {}", place,
                           Value::KindName(document.GetKind()));
        return 0;
    }
    int made = 0;
    const auto& entries = document.Items();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        AmmoEntry entry;
        if (const auto fault = ReadEntry(entries[i], entry)) {
            // The index counts from 0: a PerStackAmount of 0 in the third entry logs [2] and
            // "PerStackAmount: 0 is out of range".
            engine::log::Error("{}: [{}]: {}; the entry is left out", place, i, *fault);
            continue;
        }
        // Children are named by ammunition kind, so two entries of one kind make two children of
        // the same name; the catalogue checker is what objects to a second item of a kind.
        auto& item =
            root.AddChild(fmt::format("Ammo_{}", weapons::ammo::AmmoTypeName(entry.AmmoType))).Add<GameItemAmmo>();
        item.ID = entry.ID;
        item.AmmoType = entry.AmmoType;
        item.ShopVariables = entry.Shop;
        ++made;
    }
    return made;
}

}  // namespace game::progression::catalogue
