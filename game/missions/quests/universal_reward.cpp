/*
 * Pays rewards through the player info manager and the game's ports, and writes the log lines that
 * go with them. GiveReward handles money or gems first, then experience, the item and the faction
 * relations. Ports that are not set are skipped, so their part is not paid.
 */
#include "game/missions/quests/universal_reward.h"

#include "engine/base/text.h"
#include "game/core/profile/player_info_manager.h"
#include "game/interface/log/in_game_log_manager.h"
#include "game/missions/missions_ports.h"

namespace game::missions::quests {
namespace {
using core::PlayerInfoManager;
using core::PlayerInfoType;
using interface::MessageType;

void Log(MessageType type, const std::string& text) {
    if (auto* log = interface::InGameLogManager::InstanceOrNull()) log->RegisterNewMessage(type, text);
}

bool IsTransformer() {
    auto& ask = GameMissionsPorts().PlayerIsTransformer;
    return ask && ask();
}
}  // namespace

std::string AmountWithVipBonus(int amount, bool experience) {
    std::string text = std::to_string(amount);
    auto* info = PlayerInfoManager::Instance();
    if (info && PlayerInfoManager::VipLevel() >= 1) {
        // The multiplier is a percentage, worked out in float to keep fractions: 5 on an amount of
        // 50 gives a bonus of 2.5. This only builds the text; nothing is paid here.
        const float bonus =
            info->GetVipMult(experience ? PlayerInfoType::Experience : PlayerInfoType::Money) * amount / 100.0f;
        text += " + " + engine::FloatText(bonus);
    }
    return text;
}

void GiveMoneyWithLogLine(int amount, bool inGems) {
    // Zero and negative amounts leave neither a log line nor a change of balance.
    if (amount < 1) return;
    // Gems are paid without a VIP bonus, so their line shows the plain amount.
    const std::string text = inGems ? std::to_string(amount) : AmountWithVipBonus(amount, false);
    // For a transformer player, money is logged under the experience type, though it is still paid
    // as money below.
    const MessageType type =
        inGems ? MessageType::Gems : (IsTransformer() ? MessageType::Experience : MessageType::Money);
    Log(type, text);
    auto* info = PlayerInfoManager::Instance();
    if (!info) return;
    if (inGems)
        PlayerInfoManager::SetGems(PlayerInfoManager::Gems() + amount);
    else
        info->ChangeInfoValue(PlayerInfoType::Money, amount, true);
}

void UniversalReward::GiveReward() const {
    auto& ports = GameMissionsPorts();
    GiveMoneyWithLogLine(MoneyReward, RewardInGems);
    if (ExperienceReward >= 1) {
        const std::string text = AmountWithVipBonus(ExperienceReward, true);
        if (IsTransformer() && !RewardInGems) Log(MessageType::Experience, text);
        if (ports.AddExperience) ports.AddExperience(ExperienceReward, true);
        Log(MessageType::Experience, text);
    }
    if (ports.ItemName) {
        // The name lookup also decides whether the item exists: an id without a name is neither
        // logged nor given.
        if (auto name = ports.ItemName(ItemRewardID)) {
            Log(MessageType::Item, *name);
            if (ports.GiveItem) ports.GiveItem(ItemRewardID);
        }
    }
    for (const FactionRelationReward& relation : RelationRewards)
        if (ports.ChangeRelation) ports.ChangeRelation(relation.Faction, relation.ChangeRelationValue);
}

bool UniversalReward::HasItem() const {
    auto& name = GameMissionsPorts().ItemName;
    return name && name(ItemRewardID).has_value();
}

bool UniversalReward::IsHaveReward() const {
    // A non-empty relation list counts as a reward whatever its values are.
    return MoneyReward > 0 || ExperienceReward > 0 || HasItem() || !RelationRewards.empty();
}

}  // namespace game::missions::quests
