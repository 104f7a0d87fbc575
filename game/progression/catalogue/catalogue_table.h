#pragma once
// The catalogue table (resources/progression/catalogue.json): a list of entries, each read into a
// catalogue item child of the catalogue's object. "Kind" picks the class: "Division" (a category
// divider, "Category" naming the kind), "Weapon", "Clothes", "Accessory", "Ability", "Pack",
// "Bonus", "PowerUp", "PlayerChanger", "Vehicle". Every entry has "ID", "Object" (the object's
// name, a store key: unique and stable), "Name", "Description", "Icon" and its shop values.

#include <string>

namespace engine {
class SceneObject;
}

namespace game::progression::catalogue {

/// Reads the table into children of `root`. A faulty entry is logged naming the file, the entry
/// (its index, and its object name when it has one) and the field, and is left out; the others are
/// read. Returns how many were made.
int LoadCatalogueItems(engine::SceneObject& root, const std::string& text, const std::string& place);

}  // namespace game::progression::catalogue
