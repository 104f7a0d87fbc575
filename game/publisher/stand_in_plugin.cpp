/*
 * Plays the plugin's side of the game's calls by turning numeric codes into placeholder cards and
 * delayed messages. CallStatic hands commands to Command, which shows cards or queues answers with
 * Send, while CallStaticString answers code queries on the spot through Query. TakeMessages later
 * releases the queue in order, and Press turns a button on a card into its answer. The mode
 * decides how much happens: absent makes both call methods throw, and full adds placements that
 * quiet leaves out. The flags sawMenu and sentBoard remember earlier commands, so some answers
 * depend on the order of calls.
 */
#include "game/publisher/stand_in_plugin.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/store/json_value.h"
#include "game/publisher/ads_id.h"
#include "game/publisher/records.h"

namespace game::publisher {
namespace {
// Without a world both clocks read 0. A message queued then carries frame 0 and stays in the queue
// until a world's frame count has passed 0.
double RealNow() { return engine::World::CurrentOrNull() ? engine::Time::RealtimeSinceStartup() : 0.0; }
std::uint64_t FrameNow() { return engine::World::CurrentOrNull() ? engine::Time::FrameCount() : 0; }

// Gives -1 for anything but one to six digits, and no code tested here is negative, so such text
// falls through to the "nothing" cases. The length limit keeps the value at 999999 or below, well
// within an int.
int CodeNumber(std::string_view code) {
    if (code.empty() || code.size() > 6) return -1;
    int value = 0;
    for (char c : code) {
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

bool IsRewardedVideo(int code) { return code == 50 || (code >= 55 && code <= 59) || (code >= 63 && code <= 72); }
// 124 and 129 are not included; Command and Press name them beside this test because they send the
// same close answer.
bool IsMaskedInterstitial(int code) {
    return code == 105 || code == 113 || (code >= 120 && code <= 123) || code == 125 || code == 127 || code == 128;
}
bool IsNative(int code) { return (code >= 200 && code <= 203) || code == 205; }

// Pixels from the top left, as the game measures them for the plugin.
std::optional<engine::Vec4> NativeRect(std::string_view json, float& alpha) {
    try {
        const engine::json::Value document = engine::json::Parse(json, "native rectangle");
        // A member that is missing or not a number counts as 0, while a missing alpha counts as 1,
        // so a rectangle sent without alpha is drawn opaque.
        auto number = [&](const char* key) {
            const auto* member = document.Find(key);
            return member && member->IsNumber() ? static_cast<float>(member->AsDouble()) : 0.0f;
        };
        const auto* alphaMember = document.Find("alpha");
        alpha = alphaMember && alphaMember->IsNumber() ? static_cast<float>(alphaMember->AsDouble()) : 1.0f;
        return engine::Vec4(number("x"), number("y"), number("width"), number("height"));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The native advert's information button, as ButtonPosJson gives it: pixels from the top left.
std::optional<engine::Vec4> InfoButtonRect(std::string_view json) {
    try {
        const engine::json::Value document = engine::json::Parse(json, "information button");
        if (!document.IsObject()) return std::nullopt;
        auto number = [&](const char* key) {
            const auto* member = document.Find(key);
            return member && member->IsNumber() ? static_cast<float>(member->AsDouble()) : 0.0f;
        };
        const engine::Vec4 rect(number("btn_x"), number("btn_y"), number("btn_width"), number("btn_height"));
        // A missing width or height has become 0 by now, so an incomplete button is reported as
        // none rather than as an empty rectangle.
        if (rect.z <= 0 || rect.w <= 0) return std::nullopt;
        return rect;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}
}  // namespace

std::optional<StandInMode> ParseStandInMode(std::string_view text) {
    if (text == "quiet") return StandInMode::Quiet;
    if (text == "full") return StandInMode::Full;
    if (text == "absent") return StandInMode::Absent;
    return std::nullopt;
}

const char* NameOf(StandInMode mode) {
    switch (mode) {
        case StandInMode::Quiet:
            return "quiet";
        case StandInMode::Full:
            return "full";
        case StandInMode::Absent:
            return "absent";
    }
    return "?";
}

StandInPlugin::StandInPlugin(StandInMode chosen, std::string receiverName)
    : mode(chosen), receiver(std::move(receiverName)) {}

// Logged, but not added to calls as the two call methods do. The path must equal SDK_JAVA_CLASS
// exactly.
bool StandInPlugin::FindClass(std::string_view classPath) {
    engine::log::Info("stand-in {}: find class {}", NameOf(mode), classPath);
    return mode != StandInMode::Absent && classPath == SDK_JAVA_CLASS;
}

// Both call methods come here first, so a call that then throws, in absent mode or for an unknown
// method, is still on record. The arguments are copied because the span belongs to the caller.
void StandInPlugin::Log(std::string_view method, std::span<const std::string> args) {
    std::string joined;
    for (const auto& arg : args) joined += (joined.empty() ? "" : ", ") + arg;
    engine::log::Info("stand-in {}: {}({})", NameOf(mode), method, joined);
    calls.push_back({std::string(method), std::vector<std::string>(args.begin(), args.end())});
}

void StandInPlugin::CallStatic(std::string_view method, std::span<const std::string> args) {
    Log(method, args);
    if (mode == StandInMode::Absent) throw PluginClassMissing("the plugin is absent");
    // Arguments left out read as empty text, so a command may be sent with its code alone. The
    // views last only as long as args, which is why codes are copied into cards and messages.
    auto arg = [&](std::size_t i) { return i < args.size() ? std::string_view(args[i]) : std::string_view(); };
    if (method == "QndCallIOS") return Command(arg(0), arg(1), arg(2));
    if (method == "QndCallCloseAd") return RemoveCards(StandInCardKind::Native);
    if (method == "QndCallAdListener") {
        if (mode == StandInMode::Full) ShowCard(StandInCardKind::Details, std::string(arg(0)), "广告详情");
        return;
    }
    if (method == "getGameProgress" || method == "getGameProgressVIRUR") return;  // the log is the record
    throw engine::Error(fmt::format("the plugin has no method {}", method));
}

std::string StandInPlugin::CallStaticString(std::string_view method, std::span<const std::string> args) {
    Log(method, args);
    if (mode == StandInMode::Absent) throw PluginClassMissing("the plugin is absent");
    if (method == "QndCallIOSBackString") return Query(args.empty() ? std::string_view() : args[0]);
    if (method == "getAndRe") {
        // The returned text is empty; the real answer follows as a queued ThreadGetState message.
        StateQuery(args.empty() ? std::string_view() : args[0]);
        return {};
    }
    if (method == "QndCallIOSBackAppIdCpId") {
        // Starts from the built-in configuration, so fields not set below keep their built-in
        // values.
        AppConfig config = BuiltInAppConfig();
        config.AGEURL = "bundle:publisher/age.json";
        config.GAMENAME = "红隼湾";
        config.LOGOURL = "bundle:publisher/logo.png";
        config.ZZQR = "青岚互动";
        config.RZDJNum = "2026SR0417";
        config.CBDW = "青岚互动";
        config.SPWH = "国新出审〔2026〕0417号";
        config.CBWH = "ISBN 978-7-0000-0417-1";
        return config.ToJson();
    }
    throw engine::Error(fmt::format("the plugin has no method {}", method));
}

// Available is "1", never "3": older placements accept only "1".
std::string StandInPlugin::Query(std::string_view code) const {
    const int n = CodeNumber(code);
    // Tested before the mode, so these codes are available in quiet as well as in full.
    if (IsRewardedVideo(n) || n == 306 || n == 400 || n == 100) return "1";
    if (mode != StandInMode::Full) return "0";
    // The splash and its follow-up show once a run: by the menu's second init answer they are spent.
    if ((n == 103 || n == 160) && sawMenu) return "0";
    // Three comma-separated fields instead of a bare flag, so this code has to be caught before
    // the general list below.
    if (n == 205) return "1,20,0";
    // 106 and 126 are not listed and get "0" here even in full; their state is reported through
    // StateQuery.
    const bool shown = n == 103 || n == 160 || n == 132 || n == 105 || n == 113 || (n >= 120 && n <= 125) || n == 127 ||
                       n == 128 || n == 129 || n == 135 || n == 161 || (n >= 200 && n <= 204) || n == 300 || n == 305 ||
                       n == 309 || n == 310 || n == 902;
    return shown ? "1" : "0";
}

// The text searched for includes the closing quote, so asking for 12 is not mistaken for a queued
// 126. Once an answer has been handed out it has left the queue, and the next ask gets a fresh
// one.
void StandInPlugin::StateQuery(std::string_view id) {
    // One answer per outstanding id; a second ask before the answer adds none.
    for (const auto& queued : queue)
        if (queued.Message.Method == "ThreadGetState" &&
            queued.Message.Text.find(fmt::format("\"id\":\"{}\"", id)) != std::string::npos)
            return;
    // In full, id 126 gets state 1 with an interval of 30 and id 106 gets state 1 with 50. Other
    // ids, and these two in quiet, get state 0 without an interval.
    const bool full = mode == StandInMode::Full;
    std::string answer;
    if (full && id == "126")
        answer = R"({"id":"126","state":"1","timeInterval":"30"})";
    else if (full && id == "106")
        answer = R"({"id":"106","state":"1","timeInterval":"50"})";
    else
        answer = fmt::format(R"({{"id":"{}","state":"0"}})", id);
    Send("ThreadGetState", std::move(answer), AnswerDelay);
}

// Reached only when the plugin is not absent, so "not full" means quiet here. The branches run
// from top to bottom and the first match wins.
void StandInPlugin::Command(std::string_view code, std::string_view a1, std::string_view a2) {
    const int n = CodeNumber(code);
    const bool full = mode == StandInMode::Full;
    const std::string closeAnswer = std::string(code) + "|0";
    if (n == 800) {
        // Both messages have the same delay and the queue keeps its order, so the company name
        // arrives before the init answer.
        Send("GetCompanyName", CompanyName, AnswerDelay);
        Send("SDKCallQND", FailInit ? "802|0" : "801|0", AnswerDelay);
    } else if (IsRewardedVideo(n)) {
        // No message is queued yet: the grant depends on which button Press receives.
        ShowCard(StandInCardKind::Video, std::string(code), "激励视频");
    } else if (IsMaskedInterstitial(n) || n == 124 || n == 129) {
        // The close answer goes out always, shown or not: the game's mask waits for it.
        if (full)
            ShowCard(StandInCardKind::Interstitial, std::string(code), "插屏广告");
        else
            Send("SDKCallQND", closeAnswer, AnswerDelay);
    } else if (n == 106) {
        // In full, 106 reports in two steps: "106_203_1" after the delay here and "106_203_3" once
        // Press closes the card. In quiet there is no card to close, so "106|0" goes out directly.
        if (full) {
            ShowCard(StandInCardKind::Interstitial, std::string(code), "插屏广告");
            Send("SDKCallQNDNew", "106_203_1", AnswerDelay);
        } else {
            Send("SDKCallQND", closeAnswer, AnswerDelay);
        }
    } else if (n == 103 || n == 160 || n == 132 || n == 135 || n == 161) {
        // These codes send no answer, neither here nor when their cards are pressed, so quiet mode
        // can simply ignore them.
        if (!full) return;
        const auto kind = n == 103   ? StandInCardKind::Splash
                          : n == 132 ? StandInCardKind::Board
                                     : StandInCardKind::Interstitial;
        ShowCard(kind, std::string(code), n == 103 ? "开屏广告" : n == 132 ? "信息板" : "插屏广告");
    } else if (n == 126) {
        if (!full) return;
        // Removing the old banner first keeps at most one on screen however often the command
        // repeats.
        RemoveCards(StandInCardKind::Banner);
        ShowCard(StandInCardKind::Banner, std::string(code), "横幅广告");
    } else if (n == 112) {
        RemoveCards(StandInCardKind::Banner);
    } else if (IsNative(n)) {
        if (!full || a1 == "strNull" || a1.empty()) return;  // a preload
        float alpha = 1;
        const auto rect = NativeRect(a1, alpha);
        // Leaving before RemoveCards means an unreadable rectangle keeps the native card already
        // on screen.
        if (!rect) return;
        RemoveCards(StandInCardKind::Native);
        ShowCard(StandInCardKind::Native, std::string(code), "原生广告", rect, alpha);
        // ShowCard has just appended the new card, so back() is that card; nothing may add or
        // remove cards in between.
        if (a2 != "strNull" && !a2.empty()) cards.back().InfoButton = InfoButtonRect(a2);
    } else if (n == 204) {
        if (full) ShowCard(StandInCardKind::Icon, std::string(code), "图标广告");
    } else if (n == 906) {
        RemoveCards(StandInCardKind::Native);
    } else if (n == 902) {
        if (full) ShowCard(StandInCardKind::MoreGames, std::string(code), "更多游戏");
    } else if (n == 904) {
        // The menu's privacy toggle waits for an init answer that arrives while the menu exists.
        if (!sawMenu) Send("SDKCallQND", "801|0", 0);
        // From here on Query also answers "0" for 103 and 160.
        sawMenu = true;
    } else if (n == 500) {
        // Only the first 500 can send this, one second later; repeats find the flag set.
        if (full && !sentBoard) Send("SDKCallQND", "151|0", 1.0);
        sentBoard = true;
    }
    // 905, 1007, 1008, 101 and anything else: nothing.
}

void StandInPlugin::Send(std::string method, std::string text, double delay) {
    if (mode == StandInMode::Absent) return;
    // The current frame is stored with the due time, so even a delay of 0 waits for a later frame
    // and no answer arrives inside the call that caused it.
    queue.push_back({{receiver, std::move(method), std::move(text)}, RealNow() + delay, FrameNow()});
}

void StandInPlugin::SendUnasked(std::string method, std::string text) { Send(std::move(method), std::move(text), 0); }

void StandInPlugin::TakeMessages(std::vector<PluginMessage>& into) {
    const double now = RealNow();
    const std::uint64_t frame = FrameNow();
    // In order: a message not yet due holds back the ones queued after it.
    while (!queue.empty() && queue.front().Frame < frame && queue.front().Due <= now) {
        // Appended to whatever the caller's list already holds. The frame test is strict: a
        // message queued in frame 10 can leave in frame 11 at the earliest. One due in 1.0 seconds
        // also holds back a 0.25 second answer queued behind it.
        into.push_back(std::move(queue.front().Message));
        queue.pop_front();
    }
}

int StandInPlugin::ShowCard(StandInCardKind kind, std::string code, std::string label, std::optional<engine::Vec4> rect,
                            float alpha) {
    StandInCard card;
    // Ids only count up and are not reused, so a press meant for a removed card cannot hit a newer
    // one.
    card.Id = nextCardId++;
    card.Kind = kind;
    card.Code = std::move(code);
    card.Label = std::move(label);
    card.Rect = rect;
    card.Alpha = alpha;
    cards.push_back(std::move(card));
    ++cardsVersion;
    return cards.back().Id;
}

// Cards taken away here send no close answer, unlike those closed through Press. The version rises
// only if something was removed, which spares the screen a needless redraw.
void StandInPlugin::RemoveCards(StandInCardKind kind) {
    const auto gone = std::remove_if(cards.begin(), cards.end(), [kind](const auto& c) { return c.Kind == kind; });
    if (gone == cards.end()) return;
    cards.erase(gone, cards.end());
    ++cardsVersion;
}

void StandInPlugin::Press(int cardId, StandInButton button) {
    const auto found = std::find_if(cards.begin(), cards.end(), [cardId](const auto& c) { return c.Id == cardId; });
    // A card leaves the list on its first press, so a second press with the same id ends here and
    // cannot grant twice.
    if (found == cards.end()) return;
    // Moved out before the erase, because its kind and code are still needed to choose the answer.
    StandInCard card = std::move(*found);
    cards.erase(found);
    ++cardsVersion;
    engine::log::Info("stand-in {}: card {} {} {}", NameOf(mode), card.Label, card.Code,
                      button == StandInButton::Finish ? "finished"
                      : button == StandInButton::Skip ? "skipped"
                                                      : "closed");
    const int n = CodeNumber(card.Code);
    if (card.Kind == StandInCardKind::Video) {
        // Granted once, and only when watched to the end; the revival video (63) sends nothing.
        if (button == StandInButton::Finish && n != 63) Send("SDKCallQND", card.Code + "|0", AnswerDelay);
    } else if (card.Kind == StandInCardKind::Interstitial) {
        // Interstitials answer the same way whichever button was pressed. 135, 160 and 161 share
        // this kind but match neither test, so they close silently, as do the remaining card
        // kinds.
        if (n == 106)
            Send("SDKCallQNDNew", "106_203_3", AnswerDelay);
        else if (IsMaskedInterstitial(n) || n == 124 || n == 129)
            Send("SDKCallQND", card.Code + "|0", AnswerDelay);
    }
}

}  // namespace game::publisher
