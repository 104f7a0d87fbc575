#pragma once
// The names of the progress events the game reports to the plugin (getGameProgress). They come
// in pairs: the "...Num" name goes out once per install (guarded by a plain stored flag, usually
// under the name itself), the "...Times" name every time. Note the lower-case d in "QiandaoNum".

#include <string_view>

namespace game::publisher {

struct MessageID {
#define KESTREL_PROGRESS_PAIR(stem)                            \
    static constexpr std::string_view stem##Num = #stem "Num"; \
    static constexpr std::string_view stem##Times = #stem "Times";
    static constexpr std::string_view QianDaoNum = "QiandaoNum";
    static constexpr std::string_view QianDaoTimes = "QianDaoTimes";
    KESTREL_PROGRESS_PAIR(BuyWeapon)
    KESTREL_PROGRESS_PAIR(BuyHead)
    KESTREL_PROGRESS_PAIR(BuyClothes)
    KESTREL_PROGRESS_PAIR(BuyVIP)
    KESTREL_PROGRESS_PAIR(BuyWeaponSlot)
    KESTREL_PROGRESS_PAIR(BuyPatron)
    KESTREL_PROGRESS_PAIR(BuyVehicles)
    KESTREL_PROGRESS_PAIR(BuyMoney)
    KESTREL_PROGRESS_PAIR(GetTask)
    KESTREL_PROGRESS_PAIR(FinishTask)
    KESTREL_PROGRESS_PAIR(MainPanel)
    KESTREL_PROGRESS_PAIR(OpenShopPanel)
    KESTREL_PROGRESS_PAIR(SkillUpgrad)
    KESTREL_PROGRESS_PAIR(SkillLevel)
    KESTREL_PROGRESS_PAIR(OpenSkillPannel)
    KESTREL_PROGRESS_PAIR(StartGame)
    KESTREL_PROGRESS_PAIR(OpenLoading)
    KESTREL_PROGRESS_PAIR(PlayerLevel)
    KESTREL_PROGRESS_PAIR(PlayerDie)
    KESTREL_PROGRESS_PAIR(KaiPing)
    KESTREL_PROGRESS_PAIR(Healthy)
#undef KESTREL_PROGRESS_PAIR
    static constexpr std::string_view ClickAboutToggle = "Stage_Event_ClickAboutToggle";
};

}  // namespace game::publisher
