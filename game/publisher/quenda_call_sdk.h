#pragma once
// QuendaCallSDK: the one bridge between the game and the publisher's plugin. Everything the game
// asks of the publisher leaves through its static calls; everything the plugin says comes back as a
// text message addressed by method name to the bridge's scene object, taken from the transport on
// the main thread once a frame (Deliver).
//
// One bridge lives for the whole process: a second one destroys its object at creation. The
// transport (plugin_transport.h) is process state, set before the bridge is made; with none set,
// every call behaves as if the plugin's class were missing. A plugin call never throws into the
// game: failures are logged and a query then answers {"0"} (unavailable).
//
// The bridge also advances the game's TimerScheduler, once a frame; nothing else does.
//
// Files: quenda_call_sdk.cpp (life, frame, developer keys), quenda_call_sdk_calls.cpp (outgoing
// calls), quenda_call_sdk_messages.cpp (incoming messages), quenda_call_sdk_placements.cpp (start
// handshake, splash, board, loading), quenda_call_sdk_native_ads.cpp (native picture adverts),
// placements/ (banner, timed and placed interstitials), rewards/ (rewarded videos and tickets).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "game/publisher/ads_id.h"
#include "game/publisher/records.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game::publisher {

class PluginTransport;
struct PluginMessage;

using GetStateFunc = std::function<void(const Data&)>;
using Action = std::function<void()>;

/// What the later placement and reward code plugs into the bridge; each may be empty.
struct BridgeHooks {
    /// A short notice to the player; empty: the text is only logged.
    std::function<void(const std::string& text)> Toast;
    /// Turns a downloaded picture into a sprite; empty or none: the picture counts as failed.
    std::function<std::shared_ptr<const engine::Sprite>(const std::vector<std::byte>& bytes)> DecodePicture;
    /// True while the 24-hour invincibility gift runs; empty: it never does.
    std::function<bool()> LongInvincibility;
};

class QuendaCallSDK final : public engine::Component {
public:
    static constexpr int CreationOrder = -950;

    // ---- process state -------------------------------------------------------------------------
    /// The living bridge, or nullptr.
    static QuendaCallSDK* Instance();
    /// The transport every call goes through; null: the plugin is missing. Kept across worlds.
    static void SetTransport(std::shared_ptr<PluginTransport> transport);
    static PluginTransport* Transport();
    /// The plugin class handle: the transport once it has found the class, else null. Found on the
    /// first call that needs it and kept for the life of the process.
    static PluginTransport* QndPlugin();
    /// Callbacks of outstanding state queries, by id.
    static std::map<std::string, GetStateFunc>& listEvent();
    /// Quest reward pages shown in this run (raised and read by the quest panel).
    static int& QuestPageOpenTimes();
    static BridgeHooks& Hooks();

    // ---- outgoing calls ------------------------------------------------------------------------
    /// A command. Arguments: one gives (it, "strNull"), two give both; none or more than two give
    /// ("strNull", "strNull").
    static void QndCallSDK(std::string_view code, const std::vector<std::string>& args = {});
    /// A query, answered split at every ","; {"0"} on any failure.
    static std::vector<std::string> QndCallSDKReturnString(std::string_view code,
                                                           const std::vector<std::string>& args = {});
    /// An asynchronous state query: `callback` replaces any earlier one for `id` and runs once,
    /// on the plugin's ThreadGetState answer of that id.
    static void SendQueryStateID(std::string_view id, GetStateFunc callback);
    static void QndCallCloseAd(std::string_view code, std::string_view a1 = {}, std::string_view a2 = {});
    static void QndCallSDKGameProgress(std::string_view name, std::string_view a1 = {}, std::string_view a2 = {},
                                       std::string_view a3 = {}, std::string_view a4 = {});
    static void OnlyMsgCallSDK(std::string_view id, const std::vector<std::string>& args = {});
    /// The channel record (AppConfig JSON); a built-in record when the plugin fails.
    static std::string QndCallIOSBackAppIdCpId();
    static void QndCallFireBase(std::string_view id, std::string_view parameter,
                                const std::vector<std::string>& args = {});
    static void QndCallSDKGameProgressVIRUR(std::string_view key, std::string_view value);
    /// A progress pair: `numName` the first time only (plain stored flag `flagKey`, set to 1), then
    /// `timesName` every time.
    static void RaiseProgressPair(std::string_view numName, std::string_view timesName, std::string_view flagKey,
                                  std::string_view a1 = {});
    /// True when field 0 of the answer is "1" or "3".
    static bool Available(const std::vector<std::string>& answer);

    /// Stores `closeUI` and sends `code` with the code itself as the only argument.
    void QndCallSDKAction(Action closeUI, std::string_view code);

    // ---- incoming messages ---------------------------------------------------------------------
    /// Runs one message of the plugin by its method name; unknown methods are logged and ignored.
    void Deliver(const PluginMessage& message);
    void SDKCallQND(std::string_view s);
    void SDKCallQNDNew(std::string_view s);
    void ThreadGetState(std::string_view s);
    void GetImageBytes(std::string_view s);
    void GetCompanyName(std::string_view s);
    void LoadSuccessed();
    void Init() {}
    void StartAds() {}
    void InsertAD_01() {}

    // ---- start handshake, splash, board, loading -----------------------------------------------
    /// Sends "800", then stores `action` as the init action (run on "801" and "802").
    void InitAndroid(Action action);
    /// The splash: query "103"; when available send it and raise the KaiPing progress pair.
    void KaiPing();
    /// Query "132"; when available send it.
    void InformationBoard();
    /// The loading advertisement before a scene load; `loadingSuccess` (may be empty) runs when it
    /// closes, or at once when there is none to show. Returns at once.
    void Loading(Action loadingSuccess);

    // ---- banner and the timed interstitial (placements/banner_clocks.cpp) -----------------------
    /// The banner clock, every physics step once start-up has run.
    void TimeManager(float step);
    void OpenBanner();
    void Banner(const Data& data);
    void ReOpenBanner();
    void CloseBanner();
    /// The timed interstitial clock, every physics step while startTime is clear.
    void StartFifty(float step);
    void Fifty(const Data& data);

    // ---- placed interstitials (placements/interstitials.cpp) ------------------------------------
    void Pause();
    void ChooseWeapon();
    void OpenShop();
    void OpenMap();
    void InsertAd_QuestPage();
    void InsertVd_CloseQuest();
    void InsertAd_VipGift();
    void InsertAd_GunGift();
    void InsertAd_InvincibleGift();
    void InsertVd_CloseTurnTable();
    void InsertAd_Dialog();
    void InsertAd_FirstQwest();
    void IconAd();
    /// Query "902": "0" or "2" means the more-games button is not wanted.
    void Check902();
    void DealyShowFinishKaiPingAd();
    void DelayLogin();
    void DelayShowShopAd();
    void DelayShowMapAd();
    void DelayShowQuestAd();
    void DelayShowVIPAd();
    void DelayShowGunAd();
    void DelayShowInvincibleAd();

    // ---- rewarded videos (rewards/rewarded_videos.cpp) ------------------------------------------
    // Older kind: the reward comes back as a broadcast (or the bridge's own grant for "50"); only
    // the answer "1" counts as available. A video ticket, when one is owned, grants at once.
    void BuyGems_Free();
    void TurnTable();
    void StaminaNoCost();
    void Invincible1min(Action action = {});
    void OpenBox();
    void QianDao();
    /// The death screen's video instead of the respawn fee: true when a ticket was spent or the
    /// video was asked for; false, after the toast that there is none, when neither.
    bool PlayerDied();
    // Newer kind: the caller hands over the reward; "1" or "3" is available.
    void Vd_DoubleQuestExp(Action action);
    void Vd_DoubleQuestCrash(Action action);
    void Vd_VIPGift(Action action);
    void Vd_GunGift(Action action);
    void Vd_InvincibleGift(Action action);
    void Vd_FreeCrash(Action action);
    void Vd_QianDao15Times(Action action);
    /// The free car and tank: never a ticket, never a toast.
    void Vd_FreeCar(Action action);
    void Vd_FreeTank(Action action);
    /// A short notice to the player (the toast), also logged.
    void ShowToast(const std::string& text);
    /// Adds `n` tickets (negative spends), stores the count and raises VideoTicketsChange.
    void ChangVideoTicketNum(int n);

    // ---- native picture adverts ----------------------------------------------------------------
    std::string GetAdsID();
    void PreLoadAd();
    void LookInfo();
    void CloseAd();
    void ShowAds(std::string_view adsId, engine::Image& icon, engine::Image* btnIcon, std::string_view sceneName,
                 float adAlpha, bool bShowInfoButton);
    std::shared_ptr<const engine::Sprite> ShowAds() const { return loadSprite; }

    // ---- fields read and written by the placements and rewards ---------------------------------
    int m_VideoTicketNums = 0;
    Data dataMessage;
    bool isInitSucced = false;
    Action InitAndroidAction;
    bool startProtection = false;
    int index = -1;
    bool isADsOpen = true;
    bool opened = true;
    float BannerTimer = 0;
    float updateInterval = 0;
    float updateTime = 0;
    bool startTime = true;
    float fiftyTime = 0;
    float waiteTime = 50;
    Action LoadingSuccess;
    bool isBoardAds = false;
    bool BNeed902Call = true;
    std::string companyName;
    /// The plugin has named a company (perhaps the empty name).
    bool companyNameSent = false;
    Action closeUI;

    int OpenAdTimes = -1;
    int dialogAdTimes = -5;
    int m_FirstQwestAdTimes = -2;
    int InsertVd_CloseTableTimes = 0;
    std::uint32_t m_shopAdTimer = 0, m_MapAdTimer = 0, m_QuestTimer = 0, m_VipTimer = 0, m_InvincibleTimer = 0,
                  m_GunTimer = 0;

    Action FreeWeaponAction, m_DoubleExpAction, m_DoubleCrashAction, m_VIPActtion, m_GunAction, m_InvincibleAction,
        m_FreeCrashAction, m_Qiadao15Action, m_FreeCarAction, m_FreeTankAction;

    std::vector<std::string> m_adsIds{std::string(ADsID::ImageAd_DialogPage), std::string(ADsID::ImageAd_GunGift),
                                      std::string(ADsID::ImageAd_InvincibleGift), std::string(ADsID::ImageAd_VipGift)};
    int m_adsIndex = 0;
    std::string m_adsId;
    int callAdsCount = 0;
    std::shared_ptr<const engine::Sprite> loadSprite;
    ImageMessage imageJosn;
    engine::Vec3 corners[4]{};
    engine::Vec2 screenPoints[2]{};

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;
    void OnStep() override;
    void DeveloperKeys();
    void RunRewardAction(std::string_view code);
    bool OlderVideo(std::string_view code, Action stored = {});
    void NewerVideo(std::string_view code, Action& field, Action action);
    void PlacedInterstitial(std::string_view code, bool mask);
    void DelayedInterstitial(std::string_view code, std::uint32_t& timer);
    void HideMask();
    /// The stored init action, when one is stored.
    void RunInitAndroidAction();
    void PictureFailed();
};

}  // namespace game::publisher
