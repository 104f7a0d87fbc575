#pragma once
// AnimateTiledTexture: plays a tiled texture's frames on its object's renderer, _columns x _rows
// frames at _framesPerSecond, with a scale, offset and inner border per frame; optionally once, then
// hiding the renderer and calling the registered callbacks.

#include <functional>
#include <memory>
#include <vector>

#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace engine {
class Material;
}

namespace game::weapons::effects {

class AnimateTiledTexture final : public engine::Component {
public:
    using VoidEvent = std::function<void()>;

    int _columns = 2;
    int _rows = 2;
    engine::Vec2 _scale{1, 1};
    engine::Vec2 _offset{0, 0};
    engine::Vec2 _buffer{0, 0};
    float _framesPerSecond = 10;
    bool _playOnce = false;
    bool _disableUponCompletion = false;
    bool _enableEvents = false;
    bool _playOnEnable = true;
    bool _newMaterialInstance = false;

    void Play();
    void ChangeMaterial(std::shared_ptr<engine::Material> newMaterial, bool newInstance);
    /// Returns an id for UnRegisterCallback (0 when events are off).
    int RegisterCallback(VoidEvent callback);
    void UnRegisterCallback(int id);

    bool IsPlaying() const { return _isPlaying; }
    int Index() const { return _index; }
    engine::Vec2 TextureSize() const { return _textureSize; }
    /// The main texture's offset for a frame.
    engine::Vec2 OffsetFor(int index) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    engine::Routine UpdateTiling();
    void CalcTextureSize();
    void ApplyOffset();
    void SetRendererEnabled(bool on);
    engine::Material* CurrentMaterial() const;

    int _index = 0;
    engine::Vec2 _textureSize{1, 1};
    std::shared_ptr<engine::Material> _materialInstance;
    bool _hasMaterialInstance = false;
    bool _isPlaying = false;
    std::vector<std::pair<int, VoidEvent>> _voidEventCallbackList;
    int nextCallbackId = 1;
    engine::RoutineId routine = 0;
};

}  // namespace game::weapons::effects
