#pragma once
// CreditsManager: the credits rolling up the credits panel, the music's titles after the authored
// lines. A new line starts once the last one has risen a line's height; every line fades out on its
// way to the end position. After the last line the roll waits 3 seconds and starts again.

#include <map>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class RectTransform;
class SceneObject;
class Template;
class Text;
}  // namespace engine

namespace game::core {
class RadioManager;
}

namespace game::interface {

class CreditsManager final : public engine::Component {
public:
    static constexpr float WaitTimeAfterFinishedLines = 3.0f;

    std::vector<std::string> CreditsLines;
    float ScrollSpeed = 1.5f;                      ///< Units a frame.
    const engine::Template* TextSample = nullptr;  ///< A Text on its root.
    engine::Ref<engine::RectTransform> StartTextPosition;
    engine::Ref<engine::RectTransform> EndTextPosition;
    engine::Ref<engine::SceneObject> CreditsPanel;
    engine::Ref<core::RadioManager> RadioManagerPrefub;

    int CurrentLineIndex() const { return currentLineIndex; }
    int ShownCount() const { return static_cast<int>(shown.size()); }
    /// The shown lines' texts, oldest first.
    std::vector<std::string> ShownTexts() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void CreateLine();
    float LineHeight() const;

    float textLifeTime = 1;
    engine::Ref<engine::SceneObject> lastInitedText;
    int currentLineIndex = 0;
    float waitTimer = 0;
    std::vector<std::pair<engine::Ref<engine::SceneObject>, double>> shown;
};

}  // namespace game::interface
