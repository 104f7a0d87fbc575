/*
 * Gathers the event names as compile-time constants, so senders share one spelling instead of
 * repeating literals. Callers such as OpenLoadingPannel, OpenSkillPannel and InitManager hand a
 * Num and a Times name together to QuendaCallSDK::RaiseProgressPair, with the Num name once more
 * as its third argument. The values are runtime data: renaming an identifier is harmless once its
 * uses follow, while editing a text changes what is sent.
 */
#pragma once
// The names of the progress events the game reports to the plugin (getGameProgress). They come
// in pairs: the "...Num" name goes out once per install (guarded by a plain stored flag, usually
// under the name itself), the "...Times" name every time. Note the lower-case d in "QiandaoNum".

#include <string_view>

namespace game::publisher {

// The members are static constexpr and therefore implicitly inline, so many sources can include
// this header without duplicate definitions. The struct holds no state and needs no instance.
struct MessageID {
    // Identifier and text differ in case here, so the text cannot be derived from the identifier;
    // the Times partner below keeps the capital D.
    static constexpr std::string_view QianDaoNum = "QiandaoNum";
    static constexpr std::string_view QianDaoTimes = "QianDaoTimes";
    static constexpr std::string_view BuyWeaponNum = "BuyWeaponNum";
    static constexpr std::string_view BuyWeaponTimes = "BuyWeaponTimes";
    static constexpr std::string_view BuyHeadNum = "BuyHeadNum";
    static constexpr std::string_view BuyHeadTimes = "BuyHeadTimes";
    static constexpr std::string_view BuyClothesNum = "BuyClothesNum";
    static constexpr std::string_view BuyClothesTimes = "BuyClothesTimes";
    static constexpr std::string_view BuyVIPNum = "BuyVIPNum";
    static constexpr std::string_view BuyVIPTimes = "BuyVIPTimes";
    static constexpr std::string_view BuyWeaponSlotNum = "BuyWeaponSlotNum";
    static constexpr std::string_view BuyWeaponSlotTimes = "BuyWeaponSlotTimes";
    static constexpr std::string_view BuyPatronNum = "BuyPatronNum";
    static constexpr std::string_view BuyPatronTimes = "BuyPatronTimes";
    static constexpr std::string_view BuyVehiclesNum = "BuyVehiclesNum";
    static constexpr std::string_view BuyVehiclesTimes = "BuyVehiclesTimes";
    static constexpr std::string_view BuyMoneyNum = "BuyMoneyNum";
    static constexpr std::string_view BuyMoneyTimes = "BuyMoneyTimes";
    static constexpr std::string_view GetTaskNum = "GetTaskNum";
    static constexpr std::string_view GetTaskTimes = "GetTaskTimes";
    static constexpr std::string_view FinishTaskNum = "FinishTaskNum";
    static constexpr std::string_view FinishTaskTimes = "FinishTaskTimes";
    static constexpr std::string_view MainPanelNum = "MainPanelNum";
    static constexpr std::string_view MainPanelTimes = "MainPanelTimes";
    static constexpr std::string_view OpenShopPanelNum = "OpenShopPanelNum";
    static constexpr std::string_view OpenShopPanelTimes = "OpenShopPanelTimes";
    static constexpr std::string_view SkillUpgradNum = "SkillUpgradNum";
    static constexpr std::string_view SkillUpgradTimes = "SkillUpgradTimes";
    static constexpr std::string_view SkillLevelNum = "SkillLevelNum";
    static constexpr std::string_view SkillLevelTimes = "SkillLevelTimes";
    // OpenSkillPannel passes this pair from OnEnable, so it is raised again whenever the panel is
    // enabled, not just the first time.
    static constexpr std::string_view OpenSkillPannelNum = "OpenSkillPannelNum";
    static constexpr std::string_view OpenSkillPannelTimes = "OpenSkillPannelTimes";
    static constexpr std::string_view StartGameNum = "StartGameNum";
    static constexpr std::string_view StartGameTimes = "StartGameTimes";
    // OpenLoadingPannel passes this pair from OnStart rather than OnEnable, unlike the skill
    // panel's pair.
    static constexpr std::string_view OpenLoadingNum = "OpenLoadingNum";
    static constexpr std::string_view OpenLoadingTimes = "OpenLoadingTimes";
    static constexpr std::string_view PlayerLevelNum = "PlayerLevelNum";
    static constexpr std::string_view PlayerLevelTimes = "PlayerLevelTimes";
    static constexpr std::string_view PlayerDieNum = "PlayerDieNum";
    static constexpr std::string_view PlayerDieTimes = "PlayerDieTimes";
    static constexpr std::string_view KaiPingNum = "KaiPingNum";
    static constexpr std::string_view KaiPingTimes = "KaiPingTimes";
    // InitManager::InitSucced raises this pair only when the bridge reports isInitSucced; the
    // other branch starts the game without it.
    static constexpr std::string_view HealthyNum = "HealthyNum";
    static constexpr std::string_view HealthyTimes = "HealthyTimes";
    // This one stands outside the pairs: it has no Num or Times partner, and its text carries a
    // "Stage_Event_" prefix that the identifier lacks.
    static constexpr std::string_view ClickAboutToggle = "Stage_Event_ClickAboutToggle";
};

}  // namespace game::publisher
