#pragma once
// The catalogue's rules, checked once it is built: what the shop, the equipping and the rewards
// rely on of every item. Each fault names the item by id and object name; the game logs them and
// keeps the items (a faulty item may sell oddly, never crash).

#include <string>
#include <vector>

namespace game::progression::catalogue {

class ItemsManager;

std::vector<std::string> CheckCatalogue(const ItemsManager& catalogue);

}  // namespace game::progression::catalogue
