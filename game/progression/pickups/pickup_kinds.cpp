/*
 * Gives each kind of pickup its effect on the player: money, ammo, health, energy or a collected
 * item. An override logs and applies the effect, then calls its base, which ends in
 * PickUp::TakePickUp. That call comes last because it hands the object back to the pool or
 * destroys it. The helpers do nothing when the log, the player info or the player is absent.
 */
#include "game/progression/pickups/pickup_kinds.h"

#include <array>
#include <string>

#include "engine/scene/random.h"
#include "engine/scene/scene_object.h"
#include "game/character/owner/player_manager.h"
#include "game/character/player/player.h"
#include "game/core/ports.h"
#include "game/core/profile/player_info_manager.h"
#include "game/core/sound/point_sound_manager.h"
#include "game/interface/log/message_type.h"
#include "game/progression/pickups/collection_pick_ups_manager.h"
#include "game/progression/pickups/pick_up_manager.h"
#include "game/weapons/ammo/ammo_manager.h"

namespace game::progression::pickups {
namespace {
using interface::MessageType;

void Log(MessageType type, const std::string& text) {
    if (const auto& log = core::GamePorts().Interface.RegisterNewMessage) log(static_cast<int>(type), text);
}

void AddMoney(int amount) {
    if (auto* info = core::PlayerInfoManager::Instance())
        info->ChangeInfoValue(core::PlayerInfoType::Money, amount, true);
}

character::player::Player* ThePlayer() {
    auto* manager = character::owner::PlayerManager::Instance();
    return manager ? manager->Player.Get() : nullptr;
}
}  // namespace

std::string AmmoLogName(weapons::AmmoTypes type) {
    static constexpr std::array<const char*, 10> names{"9毫米",  "马格南357",  "5.56毫米", "7.62毫米", "12毫米",
                                                       "火箭弹", "自导火箭弹", "榴弹",     "电池",     "高压电池"};
    // The enum's value is the index into the table; a type outside 0 to 9 gives an empty name.
    const int index = static_cast<int>(type);
    if (index < 0 || index >= static_cast<int>(names.size())) return {};
    return names[static_cast<std::size_t>(index)];
}

void MoneyPickup::TakePickUp() {
    // The + 1 lets MaxMoney itself, 50000, be drawn.
    const int amount = engine::Random::Range(PickUpManager::MinMoney, PickUpManager::MaxMoney + 1);
    Log(MessageType::Money, std::to_string(amount));
    AddMoney(amount);
    PickUp::TakePickUp();
}

void CustomMoneyPickup::TakePickUp() {
    Log(MessageType::Money, std::to_string(MoneyAmount));
    AddMoney(MoneyAmount);
    MoneyPickup::TakePickUp();
}

void BulletsPickup::TakePickUp() {
    if (auto* ammo = weapons::ammo::AmmoManager::Instance()) ammo->AddAmmo(BulletType);
    // A type without a name still adds its ammo; only the log line is left out.
    if (const std::string name = AmmoLogName(BulletType); !name.empty()) Log(MessageType::Bullets, name);
    PickUp::TakePickUp();
}

float HealthPickup::Fraction(pickups::HealthPackType type) {
    switch (type) {
        case HealthPackType::Small:
            return 0.2f;
        case HealthPackType::Medium:
            return 0.4f;
        case HealthPackType::Large:
            return 0.8f;
        // Random is no size of its own and falls through to 0, which would heal nothing.
        case HealthPackType::Random:
            break;
    }
    return 0;
}

void HealthPickup::TakePickUp() {
    auto* player = ThePlayer();
    // Returning before the base step leaves the pickup lying in the world and not marked as taken,
    // so a player at full health does not use it up.
    if (!player || player->Health.Current >= player->Health.Max) return;
    const float fraction = Fraction(HealthPackType);
    // The cast cuts off decimals; the small term makes a product such as 39.99999 print as 40, not
    // 39.
    Log(MessageType::HealthPack, std::to_string(static_cast<int>(fraction * 100 + 1e-4f)));
    // Healing is cut to whole points: a medium pack with a maximum of 112 gives 44.8, so 44.
    player->AddHealth(static_cast<float>(static_cast<int>(fraction * player->Health.Max)));
    PickUp::TakePickUp();
}

void EnergyPickup::TakePickUp() {
    Log(MessageType::Enegry, std::to_string(static_cast<int>(enegryCountInPickUp)));
    if (auto* player = ThePlayer()) player->stats.stamina.SetAmount(enegryCountInPickUp);
    PickUp::TakePickUp();
}

void CollectionPickup::TakePickUp() {
    // Must come before the base step, since the manager finds the respawner by this object. Its
    // count message therefore precedes the money message.
    if (auto* collections = CollectionPickUpsManager::InstanceOrNull()) collections->ElementWasTaken(Owner());
    Log(MessageType::Money, std::to_string(CollectMoney));
    AddMoney(CollectMoney);
    // Played at the player's position, not the item's; without a player there is no sound, but the
    // money is still paid.
    if (auto* sounds = core::PointSoundManager::Instance())
        if (auto* player = ThePlayer())
            sounds->PlaySoundAtPoint(player->Owner().Position(), core::TypeOfSound::GetCollectionItem);
    PickUp::TakePickUp();
}

}  // namespace game::progression::pickups
