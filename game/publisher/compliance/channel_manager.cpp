/*
 * Keeps the channel's record and what is downloaded through it, and fills the publication notice
 * from both. The first PublicationNotice enabled while a bridge exists runs Init, which parses the
 * record before requesting the logo and the age rating, since their addresses come from it. The
 * callbacks store the results on the manager, and the notice's OnFrame polls there until the
 * rating has arrived. The record and the started flag are process state, held outside both
 * components.
 */
#include "game/publisher/compliance/channel_manager.h"

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "engine/platform/download.h"
#include "engine/scene/world.h"
#include "engine/store/json_value.h"
#include "engine/store/resources.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/draw/sprite.h"
#include "engine/ui/text/text.h"
#include "game/core/objects/registered_instance.h"
#include "game/publisher/compliance/picture_decoder.h"
#include "game/publisher/quenda_call_sdk.h"

namespace game::publisher {
namespace {
engine::Ref<ChannelManager>& Registered() { return core::RegisteredInstance<ChannelManager>(); }

// The static initialiser runs once, so the reset is registered once however often this is called.
// The reset assigns a blank record into the same object, which keeps references to it valid.
AppConfig& Channel() {
    static AppConfig channel;
    static const bool registered = [] {
        engine::RegisterProcessState([] { channel = AppConfig{}; });
        return true;
    }();
    (void)registered;
    return channel;
}

// Held outside PublicationNotice, so showing the page again, or a second notice in another scene,
// does not run Init again.
bool& ChannelStarted() {
    static bool started = false;
    static const bool registered = [] {
        engine::RegisterProcessState([] { started = false; });
        return true;
    }();
    (void)registered;
    return started;
}

engine::World* CurrentWorld() {
    auto* bridge = QuendaCallSDK::Instance();
    return bridge ? &bridge->TheWorld() : nullptr;
}
}  // namespace

// Only the data object and its age are required. A record with age 12 and neither result nor info
// is accepted, leaving result 0 and info empty, while an age of 120 or one written as a string
// throws.
AgeConfig AgeConfig::Parse(std::string_view text) {
    const auto document = engine::json::Parse(text, "age rating");
    if (!document.IsObject()) throw engine::Error("the age rating is not an object");
    AgeConfig config;
    if (const auto* result = document.Find("result"); result && result->IsInteger())
        config.result = static_cast<int>(result->AsInteger());
    const auto* data = document.Find("data");
    if (!data || !data->IsObject()) throw engine::Error("the age rating has no data");
    const auto* age = data->Find("age");
    if (!age || !age->IsInteger() || age->AsInteger() < 0 || age->AsInteger() > 99)
        throw engine::Error("the age rating has no age");
    config.data.age = static_cast<int>(age->AsInteger());
    if (const auto* info = data->Find("info"); info && info->IsString()) config.data.info = info->AsString();
    return config;
}

// The bridge is needed only to make the manager, as its world is where the object is created; once
// registered, the manager is returned without it. The object is kept across loads so that the
// downloaded pictures and rating outlast a scene change.
ChannelManager& ChannelManager::Instance() {
    if (auto* existing = Registered().Get()) return *existing;
    engine::World* world = CurrentWorld();
    if (!world) throw engine::Error("the channel service needs the publisher bridge");
    auto& object = world->CreateObject("ChannelManager");
    world->KeepAcrossLoads(object);
    auto& manager = object.Add<ChannelManager>();
    Registered() = engine::Ref<ChannelManager>(manager);
    return manager;
}

void ChannelManager::OnDestroy() {
    // The check keeps a manager that is not the registered one from clearing the registration of
    // the one in use.
    if (Registered().Get() == this) Registered().Reset();
}

AppConfig& ChannelManager::m_CurChannelCfg() { return Channel(); }

void ChannelManager::Init() {
    const std::string record = QuendaCallSDK::QndCallIOSBackAppIdCpId();
    if (!record.empty()) {
        try {
            // Parse throws before anything is assigned, so an unreadable record leaves the
            // previous one in place. The downloads below then run with that one, and each returns
            // at once if its address is empty.
            m_CurChannelCfg() = AppConfig::Parse(record);
        } catch (const std::exception& error) {
            engine::log::Warn("unreadable channel record: {}", error.what());
        }
    }
    DownLoadSprite();
    DownLoadAgeInfo();
}

void ChannelManager::DownLoadSprite() {
    const std::string& address = m_CurChannelCfg().LOGOURL;
    auto* downloads = TheWorld().Service<engine::Downloads>();
    if (address.empty() || !downloads) return;
    downloads->Get(address, *this, [this](const engine::DownloadResult& result) {
        if (!result.Ok) {
            engine::log::Error("----------游戏logo加载失败 {}", result.Error);
            return;
        }
        // Bytes that do not decode leave the logo as it was.
        if (auto logo = DecodePicture(result.Body, "logo")) m_GameLogo = std::move(logo);
    });
}

void ChannelManager::DownLoadAgeInfo() {
    const std::string& address = m_CurChannelCfg().AGEURL;
    auto* downloads = TheWorld().Service<engine::Downloads>();
    if (address.empty() || !downloads) return;
    downloads->Get(address, *this, [this](const engine::DownloadResult& result) {
        if (!result.Ok) return;
        try {
            m_CurAgeCfg = AgeConfig::Parse(result.Text());
            // A new rating may carry another age, so the flag is cleared to make GetAgeTex load
            // the matching badge instead of returning the earlier one.
            ageTexLoaded = false;
        } catch (const std::exception& error) {
            engine::log::Warn("unreadable age rating: {}", error.what());
        }
    });
}

std::string ChannelManager::GetCopyright() {
    const auto& channel = m_CurChannelCfg();
    m_Copyright.clear();
    // The line break goes in front of each line except the first, so skipped entries leave no
    // blank lines: "A", empty, "B", empty gives "A" and "B" on two lines. The text is cleared
    // first because OnFrame may call this many times.
    for (const std::string* line : {&channel.ZZQR, &channel.RZDJNum, &channel.SPWH, &channel.CBWH}) {
        if (line->empty()) continue;
        if (!m_Copyright.empty()) m_Copyright += '\n';
        m_Copyright += *line;
    }
    return m_Copyright;
}

std::string ChannelManager::GetGameName() const { return m_CurChannelCfg().GAMENAME; }

std::string ChannelManager::GetAgeInfo() const { return m_CurAgeCfg ? m_CurAgeCfg->data.info : std::string(); }

std::shared_ptr<const engine::Sprite> ChannelManager::GetAgeTex() {
    if (!m_CurAgeCfg) return nullptr;
    if (!ageTexLoaded) {
        // Set before the attempt, so a missing or undecodable picture is logged once and not tried
        // again until a new rating arrives. Age 12 looks for "publisher/AgeSprite/age_12.png".
        ageTexLoaded = true;
        const std::string path = "publisher/AgeSprite/age_" + std::to_string(m_CurAgeCfg->data.age) + ".png";
        const auto bytes = engine::resources::Bytes(path);
        m_AgeSprite = bytes ? DecodePicture(*bytes, path) : nullptr;
        if (!m_AgeSprite) engine::log::Error("图片加载失败，请检查路径----- {}", path);
    }
    return m_AgeSprite;
}

void PublicationNotice::OnEnable() {
    if (!QuendaCallSDK::Instance()) return;
    if (!ChannelStarted()) {
        ChannelStarted() = true;
        ChannelManager::Instance().Init();
    }
    // Each showing fills the page anew, from whatever the manager holds by then.
    filled = false;
}

void PublicationNotice::OnFrame() {
    if (filled || !QuendaCallSDK::Instance()) return;
    auto& channel = ChannelManager::Instance();
    if (auto* text = notice.Get()) text->SetText(channel.GetCopyright());
    // Until the rating is there, `filled` stays false and the notice text is set again each frame.
    if (!channel.m_CurAgeCfg) return;  // the age rating is still on its way
    if (auto* text = ageInfo.Get()) text->SetText(channel.GetAgeInfo());
    if (auto* badge = ageBadge.Get()) {
        const auto sprite = channel.GetAgeTex();
        badge->SetSprite(sprite);
        // A rating without a picture hides the badge's object, but its words are still shown.
        badge->Owner().SetActive(sprite != nullptr);
    }
    filled = true;
}

}  // namespace game::publisher
