#pragma once
// MaskMgr: the full-screen blocker that stops touches while an advertisement opens. The first one
// started registers itself and survives scene loads; a later one stays but is not registered.
// `mask` is set by the scene; without it Show and Hide do nothing. Developer keys: with M held, S
// shows and H hides the mask.

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace game::publisher {

class MaskMgr final : public engine::Component {
public:
    /// The registered mask owner, or nullptr.
    static MaskMgr* _Instance();
    engine::Ref<engine::SceneObject> mask;
    void Show();
    void Hide();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
};

}  // namespace game::publisher
