#pragma once
// The publisher's about pages and service label.
//
// AboutUI: the company named by the plugin and the two legal texts (user agreement "yhxy", privacy
// policy "yszc"), downloaded from the settings' about address and the firm's folder; each text is
// shown in two boxes, the halves sharing one character. GaunYu: the second about page, which names
// the built-in firm and shows the texts whole. Kefu: the customer-service line, when the plugin
// says it is wanted.
//
// A download that fails leaves the texts as they were.

#include <string>
#include <string_view>
#include <utility>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace engine {
class Text;
}

namespace game::publisher {

/// The two boxes of a legal text of n characters: the first n / 2, and the rest from
/// max(0, n / 2 - 1), so that they share one character. Characters, not bytes.
std::pair<std::string, std::string> SplitLegalText(std::string_view text);

class AboutUI final : public engine::Component {
public:
    engine::Ref<engine::Text> companyName;
    engine::Ref<engine::Text> zc, zcBottom, xy, xyBottom;
    engine::Ref<engine::SceneObject> m_Phone;
    std::string company;  ///< The firm's folder.

    void Load(const std::string& path, const std::string& folder);
    void GetPhotos(const std::string& path, const std::string& fileName);

private:
    void OnEnable() override;
    void OnStart() override;
    void LoadNamedCompany();
};

class GaunYu final : public engine::Component {
public:
    engine::Ref<engine::Text> yh, ys;
    std::string companyName;  ///< The firm's folder.

    void Load(const std::string& path, const std::string& folder);
    void GetPhotos(const std::string& path, const std::string& fileName);

private:
    void OnStart() override;
};

class Kefu final : public engine::Component {
public:
    engine::Ref<engine::Text> _text;

private:
    void OnStart() override;
};

}  // namespace game::publisher
