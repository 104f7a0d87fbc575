#pragma once
// ItemsManager: the item catalogue of the game scene. Every GameItem among its active descendants
// is listed by id when the catalogue is built, once, and gets its Init then. Items come from the
// scene or from the catalogue tables under resources/progression (read into children first).
//
// A repeated id is replaced by the object's run-time id (unique while the game runs, not kept
// between runs); an item colliding again is left out.

#include <map>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "game/progression/catalogue/game_item.h"

namespace game::progression::catalogue {

class ItemsManager final : public engine::Component {
public:
    /// The ammunition stacks sold by the shop.
    static constexpr const char* AmmoTablePath = "progression/ammo_items";
    /// Everything else the shop sells or hands out.
    static constexpr const char* CatalogueTablePath = "progression/catalogue";

    bool ShowDebug = false;
    /// Tables read into children before the catalogue is built (empty: authored children only).
    std::vector<std::string> Tables{AmmoTablePath, CatalogueTablePath};

    /// The registered catalogue, else the first one in the scene, else none.
    static ItemsManager* Instance();

    /// Builds the catalogue once; later calls do nothing.
    void Init();
    bool Inited() const { return inited; }
    GameItem* GetItem(int id) const;
    bool AddItem(GameItem& item);
    int GenerateID(const GameItem& item) const;
    /// Rebuilds the map from the descendants and runs every item's Init.
    const std::map<int, engine::Ref<GameItem>>& AssembleGameitems();
    /// Ids in the order the items were listed.
    const std::vector<int>& Order() const { return order; }

private:
    void OnCreate() override;
    void OnStart() override;
    void LoadTables();

    std::map<int, engine::Ref<GameItem>> items;
    std::vector<int> order;
    bool inited = false;
};

/// Reads an ammunition table into GameItemAmmo children of `root`. A faulty entry is logged
/// naming file, entry and field and left out; the others are read. Returns how many were made.
int LoadAmmoItems(engine::SceneObject& root, const std::string& text, const std::string& place);

}  // namespace game::progression::catalogue
