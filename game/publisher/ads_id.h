#pragma once
// The command codes of the publisher's plugin, one per placement. Each value is the decimal code
// sent as the first argument of every plugin call; the plugin answers a command of a closing or
// rewarding placement with an incoming message of the same code.

#include <string_view>

namespace game::publisher {

/// The plugin's class on the device (the bridge finds it on its first call).
inline constexpr std::string_view SDK_JAVA_CLASS = "com.velkorine.sdk.QndPlugin";

struct ADsID {
    static constexpr std::string_view kefu = "100";
    static constexpr std::string_view KaiPing = "103";
    static constexpr std::string_view InformationBoard = "132";
    static constexpr std::string_view OpenBannerTop = "104";
    static constexpr std::string_view OpenBannerBottom = "126";
    static constexpr std::string_view CloseBanner = "112";
    static constexpr std::string_view Pause = "105";
    static constexpr std::string_view InsertAD_50s = "106";
    static constexpr std::string_view Loading = "113";
    static constexpr std::string_view TurnTable = "55";
    static constexpr std::string_view PlayerDied = "63";
    static constexpr std::string_view StaminaNoCost = "56";
    static constexpr std::string_view Invincible_1min = "57";
    static constexpr std::string_view TreasureChest = "58";
    static constexpr std::string_view QianDao = "59";
    static constexpr std::string_view ChooseWeapon = "120";
    static constexpr std::string_view ShopPanel = "121";
    static constexpr std::string_view MapPanel = "122";
    static constexpr std::string_view GemFree = "50";
    static constexpr std::string_view Vd_DoubleQuestExp = "64";
    static constexpr std::string_view Vd_DoubleQuestCrash = "65";
    static constexpr std::string_view InsertAd_QuestPage = "123";
    static constexpr std::string_view InsertVd_CloseQuest = "124";
    static constexpr std::string_view Vd_VIPGift = "66";
    static constexpr std::string_view Vd_GunGift = "67";
    static constexpr std::string_view Vd_InvincibleGift = "68";
    static constexpr std::string_view InsertAd_VipGift = "125";
    static constexpr std::string_view InsertAd_GunGift = "127";
    static constexpr std::string_view InsertAd_InvincibleGift = "128";
    static constexpr std::string_view ImageAd_VipGift = "200";
    static constexpr std::string_view ImageAd_GunGift = "201";
    static constexpr std::string_view ImageAd_InvincibleGift = "202";
    static constexpr std::string_view Vd_FreeCrash = "69";
    static constexpr std::string_view ImageAd_DialogPage = "203";
    static constexpr std::string_view InsertVd_CloseTurnTable = "129";
    static constexpr std::string_view InsertAd_DialogPage = "135";
    static constexpr std::string_view IconAd_01 = "204";
    static constexpr std::string_view initAndroid = "800";
    static constexpr std::string_view Vd_QiDao15Times = "70";
    static constexpr std::string_view ImageAd_InGame = "205";
    static constexpr std::string_view InsertAd_FinishKaiPing = "160";
    static constexpr std::string_view InsertAd_FirstQwest = "161";
    static constexpr std::string_view Vd_FreeCar = "71";
    static constexpr std::string_view Vd_FreeTank = "72";
};

}  // namespace game::publisher
