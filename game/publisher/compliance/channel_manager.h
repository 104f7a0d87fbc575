#pragma once
// ChannelManager: the channel's record from the plugin (game name, logo, age rating and the
// publication notice). Made on first use on a persistent object; Init reads the record and
// downloads the logo and the age rating. Failed downloads leave them empty.

#include <memory>
#include <optional>
#include <string>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "game/publisher/records.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game::publisher {

struct AgeData {
    int age = 0;
    std::string info;
};
struct AgeConfig {
    int result = 0;
    AgeData data;
    /// Throws engine::Error on text that is not such a record.
    static AgeConfig Parse(std::string_view text);
};

class ChannelManager final : public engine::Component {
public:
    static ChannelManager& Instance();
    static AppConfig& m_CurChannelCfg();

    std::shared_ptr<const engine::Sprite> m_GameLogo;
    std::string m_Copyright;
    std::optional<AgeConfig> m_CurAgeCfg;
    std::shared_ptr<const engine::Sprite> m_AgeSprite;

    void Init();
    std::shared_ptr<const engine::Sprite> GetGameLoGo() const { return m_GameLogo; }
    /// The rights holder and the registration numbers, one to a line; empty ones left out.
    std::string GetCopyright();
    std::string GetGameName() const;
    std::string GetAgeInfo() const;
    std::shared_ptr<const engine::Sprite> GetAgeTex();
    void DownLoadSprite();
    void DownLoadAgeInfo();

private:
    void OnDestroy() override;
    bool ageTexLoaded = false;
};

/// The about page's publication notice: the channel's rights holder and numbers, the age rating's
/// badge and words. The channel service is started on the first showing; what it downloads shows
/// as it arrives.
class PublicationNotice final : public engine::Component {
public:
    engine::Ref<engine::Text> notice, ageInfo;
    engine::Ref<engine::Image> ageBadge;

private:
    void OnEnable() override;
    void OnFrame() override;
    bool filled = false;
};

}  // namespace game::publisher
