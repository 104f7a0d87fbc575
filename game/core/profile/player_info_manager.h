#pragma once
// PlayerInfoManager: the player's ten counters (money, gems, experience, level, VIP level, upgrade
// points and four lifetime totals). One persistent object that lives across scene loads. Every
// change is clamped to the counter's range, stored at once through BaseProfile under the counter's
// name + "PlayerInfo", and announced to that counter's listeners.
//
// Developer key (every build): holding M and pressing P resets the counters.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/enum.hpp>

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace game::core {

enum class PlayerInfoType {
    Money = 0,
    Gems = 1,
    Experience = 2,
    LvL = 3,
    VipLvL = 4,
    UpgradePoints = 5,
    AllReceivedGems = 6,
    TotalReceivedMoney = 7,
    TotalSpentMoney = 8,
    TotalTimeInGame = 9
};
BOOST_DESCRIBE_ENUM(PlayerInfoType, Money, Gems, Experience, LvL, VipLvL, UpgradePoints, AllReceivedGems,
                    TotalReceivedMoney, TotalSpentMoney, TotalTimeInGame)

class PlayerInfoManager final : public engine::Component {
public:
    /// A listener of one counter; it receives the new value.
    using OnInfoValueChanged = std::function<void(int)>;

    static constexpr int MoneyMaxValue = 2147000000;
    static constexpr int UniversalMaxValue = 1000000;
    static constexpr int LevelMaxValue = 50;
    static constexpr int VipLvLmaxValue = 10;
    static constexpr float MoneyVipMultipler = 10;
    static constexpr float ExpVipMultipler = 20;
    static constexpr std::string_view SavedInfoSubstring = "PlayerInfo";

    /// One counter.
    struct InfoItem {
        int minValue = 0;
        int maxValue = UniversalMaxValue;
        float vipMultipler = 1;  ///< Percent of bonus per VIP level.
        int currentValue = 0;
        int lastValueChange = 0;  ///< After the VIP bonus, before clamping.
        int lastSavedValue = 0;

        int Value() const { return currentValue; }
        /// Adds `amount` (raised by the VIP bonus when asked) and clamps. Wide, so that a set to
        /// any int (the difference to the current value) clamps to the right end.
        void ChangeCurrentValue(long long amount, bool useVipMultipler);
    };

    /// Starting values and ranges; counters not listed take DefaultItem().
    static const std::map<PlayerInfoType, InfoItem>& ItemDefaultValues();
    static InfoItem DefaultItem();
    /// The counters a progress reset keeps.
    static const std::vector<PlayerInfoType>& NotClearedInfo();

    /// The registered manager, or nullptr.
    static PlayerInfoManager* Instance();

    // The counters through the registered manager; these throw engine::Error when there is none.
    // A set is SetInfoValue: the change without bonus, stored and announced.
    static int Money();
    static void SetMoney(int value);
    static int Gems();
    static void SetGems(int value);
    static int AllRecievedGems();
    static void SetAllRecievedGems(int value);
    static int Experience();
    static void SetExperience(int value);
    static int Level();
    static void SetLevel(int value);
    static int VipLevel();
    static void SetVipLevel(int value);
    static int UpgradePoints();
    static void SetUpgradePoints(int value);
    static int TotalReceivedMoney();
    static void SetTotalReceivedMoney(int value);
    static int TotalSpentMoney();
    static void SetTotalSpentMoney(int value);
    static int TotalTimeInGame();
    static void SetTotalTimeInGame(int value);

    int GetInfoValue(PlayerInfoType infoType) const;
    void SetInfoValue(PlayerInfoType infoType, int value);
    void ChangeInfoValue(PlayerInfoType infoType, int amount, bool useVipMultipler);
    int GetMaxValue(PlayerInfoType infoType) const;
    /// The counter's bonus in percent: its multiplier times the VIP level.
    float GetVipMult(PlayerInfoType infoType) const;
    /// Adds a listener of one counter, bound to `owner` (it is dropped when the owner goes). Added
    /// twice, it is called twice. Every listener is dropped when the game or menu scene unloads.
    void AddOnValueChangedEvent(PlayerInfoType infoType, engine::Object& owner, OnInfoValueChanged onValueChanged);
    /// Called by the shop on a purchase (with the negated price, so the total runs negative).
    void AddSpendMoney(int money);
    /// Stores every counter; only the registered manager does anything.
    void SaveAllInfoValues();
    /// The counters' part of the progress reset: everything but the lifetime totals is deleted, and
    /// the gems restart at the lifetime received gems.
    static void ClearPlayerInfo();
    /// Listener-shaped: logs the level's last change and, when it is not negative, adds it again.
    void AddPlayerLevel(int newValue);
    void AddPlayerVipLevel(int newValue);

    const std::map<PlayerInfoType, InfoItem>& InfoItems() const { return infoItems; }

private:
    struct Listener {
        engine::Ref<engine::Object> Owner;
        OnInfoValueChanged Call;
    };

    void OnCreate() override;
    void OnFrame() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    void OnDestroy() override;

    void SceneLoaded(const std::string& scene);
    void SceneUnloaded(const std::string& scene);
    void InitInfoDictionary();
    void CallChangeEvents(PlayerInfoType infoType);
    void SaveItemInfoValue(PlayerInfoType infoType);
    void AddLifetimeListeners();
    void AddLastChangeAgain(PlayerInfoType infoType);
    static PlayerInfoManager& Required();
    static std::string StoredKey(PlayerInfoType infoType);

    std::map<PlayerInfoType, InfoItem> infoItems;
    std::map<PlayerInfoType, std::vector<Listener>> infoEvents;
    bool registered = false;
};

}  // namespace game::core
