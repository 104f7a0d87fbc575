#pragma once
// GameItem: one entry of the item catalogue (a component on an object under ItemsManager). Its id
// keys every stored table of the shop; its kind decides which subclass it is.

#include <string>

#include <boost/describe/enum.hpp>

#include "engine/scene/component.h"

namespace game::progression::catalogue {

enum class ItemsTypes {
    None = -1,
    Weapon = 0,
    PatronContainer = 1,
    Clothes = 2,
    Accessory = 3,
    Ability = 4,
    Pack = 5,
    Bonus = 6,
    PowerUp = 7,
    Vehicle = 8,
    Money = 9,
};
BOOST_DESCRIBE_ENUM(ItemsTypes, None, Weapon, PatronContainer, Clothes, Accessory, Ability, Pack, Bonus, PowerUp,
                    Vehicle, Money)

/// The shop's values of an item.
struct ShopVariables {
    bool isDivision = false;  ///< A category divider: never sold, never on sale.
    bool HideInShop = false;
    int price = 0;
    bool gemPrice = false;      ///< Priced in gems and owned in the gem table; else coins.
    bool InstantEquip = false;  ///< Equipped as soon as it is obtained; no separate equip button.
    std::string Name;
    std::string ItemIcon;    ///< Resource path of the icon picture.
    int MaxAmount = 0;       ///< 0 no cap, 1 a single possession, above 1 a cap on the count.
    int PerStackAmount = 1;  ///< Added to the owned count per purchase or grant.
    std::string Description;
    int playerLvl = 0;  ///< Lowest player level that may buy it.
    int VipLvl = 0;     ///< Lowest VIP level that may buy it.
};

class GameItem : public engine::Component {
public:
    int ID = 0;
    ItemsTypes Type = ItemsTypes::None;
    ShopVariables ShopVariables;
    bool bVideoItem = false;

    virtual bool CanBeBought() const { return true; }
    virtual bool CanBeEquiped() const { return true; }
    /// Run once when the catalogue is assembled.
    virtual void Init() {}
    /// Run when the shop shows the item.
    virtual void UpdateItem() {}
    /// Run after the item was given (bought or handed out).
    virtual void OnBuy() {}
    virtual void OnEquip() {}
    virtual void OnUnequip() {}
};

}  // namespace game::progression::catalogue
