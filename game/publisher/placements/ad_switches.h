#pragma once
// Small scene components placed by the screens: objects switched by the plugin's answers, the
// dialog page's native advert and the panel markers that place an interstitial or raise a
// progress pair.

#include <string>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace engine {
class Image;
}

namespace game::publisher {

/// The more-games button: shown while the plugin has a more-games page.
class MoGames final : public engine::Component {
public:
    void MoreGames();
    void HideThisBtn();

private:
    void OnStart() override;
};

/// Shows m_Control unless query `id` answers "1".
class AdsState final : public engine::Component {
public:
    std::string id;
    engine::Ref<engine::SceneObject> m_Control;

private:
    void OnStart() override;
};

/// m_AdObject on the answer "0" of m_SwitchId, m_NoAdObject on "1".
class MySwitchController final : public engine::Component {
public:
    std::string m_SwitchId;
    engine::Ref<engine::SceneObject> m_AdObject, m_NoAdObject;

private:
    void OnEnable() override;
};

/// The dialog page's native advert ("203", "对话界面").
class DialogAD final : public engine::Component {
public:
    engine::Ref<engine::Image> m_AdImage;
    engine::Ref<engine::SceneObject> m_AdTips, m_closeAd, m_LookInfo;
    void CloseAd();
    void SeeInfo();

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Markers: enabling the pause panel places its interstitial; the loading and skill panels raise
/// their progress pairs; the banner marker closes the banner while enabled.
class OpenPausePannel final : public engine::Component {
    void OnEnable() override;
};
class OpenLoadingPannel final : public engine::Component {
    void OnStart() override;
};
class OpenSkillPannel final : public engine::Component {
    void OnEnable() override;
};
class CloseBannerMarker final : public engine::Component {
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game::publisher
