#pragma once
// InGameLogManager: the coloured lines of the game screen's message log. A caller names the kind
// and gives one text; the line waits hidden in a queue and is shown at the start position at most
// once every StartedShowTime seconds, for MessageLifeTime seconds. As soon as MaxMessageCount lines
// are shown the oldest goes, so at the end of a frame at most MaxMessageCount - 1 stay. All waits
// are game time: while the game is paused nothing appears and nothing expires.
//
// Lines are pooled copies of TextSample (through the scene's PoolManager when it has one); any
// motion of a shown line belongs to the template.

#include <deque>
#include <map>
#include <string>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "game/interface/log/message_type.h"

namespace engine {
class SceneObject;
class Template;
class RectTransform;
}  // namespace engine

namespace game::interface {

class InGameLogManager final : public engine::Component {
public:
    /// Throws "InGameLogManager is not initialized" when none is registered.
    static InGameLogManager& Instance();
    static InGameLogManager* InstanceOrNull();

    const engine::Template* TextSample = nullptr;     ///< A line: its first Text shows the words.
    engine::Ref<engine::SceneObject> InGameLogPanel;  ///< Parent of the lines.
    engine::Ref<engine::RectTransform> StartTextPosition;
    int MaxMessageCount = 4;
    float StartedShowTime = 0.6f;  ///< Seconds between two lines.
    float MessageLifeTime = 4;     ///< Seconds a line stays.

    /// Queues a line and returns its text (the pattern with the caller's text).
    std::string RegisterNewMessage(MessageType messageType, const std::string& specificString);
    /// True once StartedShowTime has passed since the last line was shown.
    bool LogFree() const;

    int WaitingCount() const { return static_cast<int>(messageStack.size()); }
    int ShownCount() const { return static_cast<int>(showedMessage.size()); }
    /// The shown lines' texts, oldest first.
    std::deque<std::string> ShownTexts() const;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;

    engine::SceneObject& TakeLine();
    void RemoveLine(engine::SceneObject* line);
    void ShowNext();

    double lastMessageShowedTime = -1e9;
    std::deque<engine::Ref<engine::SceneObject>> messageStack;
    std::deque<engine::Ref<engine::SceneObject>> showedMessage;
    /// Running removal waits: shown line -> game time it ends.
    std::map<const engine::SceneObject*, double> removeWaits;
};

}  // namespace game::interface
