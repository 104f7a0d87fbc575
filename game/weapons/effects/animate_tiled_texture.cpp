/*
 * Plays a grid of texture frames by moving the main texture's offset in a routine. ChangeMaterial,
 * also run at creation, puts a material on the renderer and sets the frame size as its scale. Play
 * restarts the routine, which turns _index into an offset, applies it and waits one frame time.
 */
#include "game/weapons/effects/animate_tiled_texture.h"

#include "engine/base/log.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"
#include "game/weapons/effects/renderer_material.h"

namespace game::weapons::effects {

void AnimateTiledTexture::OnCreate() {
    // With events on, the list is emptied here, so callbacks have to be registered after creation.
    if (_enableEvents) _voidEventCallbackList.clear();
    ChangeMaterial(RendererMaterial(Owner()), _newMaterialInstance);
}

void AnimateTiledTexture::OnDestroy() {
    if (_hasMaterialInstance) _materialInstance.reset();
    _hasMaterialInstance = false;
}

void AnimateTiledTexture::ChangeMaterial(std::shared_ptr<engine::Material> newMaterial, bool newInstance) {
    if (!newMaterial) return;
    if (newInstance) {
        _materialInstance = newMaterial->Copy();
        _hasMaterialInstance = true;
        SetRendererMaterial(Owner(), _materialInstance);
    } else {
        SetRendererMaterial(Owner(), std::move(newMaterial));
    }
    CalcTextureSize();
    if (auto* material = CurrentMaterial()) material->SetTextureScale("_MainTex", _textureSize);
}

engine::Material* AnimateTiledTexture::CurrentMaterial() const { return RendererMaterial(Owner()).get(); }

void AnimateTiledTexture::CalcTextureSize() {
    // One cell, divided by _scale and cut by _buffer: 4 columns, scale 2 and buffer 0.01 give a
    // width of 0.25 / 2 - 0.01 = 0.115.
    _textureSize =
        engine::Vec2(1.0f / static_cast<float>(_columns) / _scale.x, 1.0f / static_cast<float>(_rows) / _scale.y) -
        _buffer;
}

void AnimateTiledTexture::OnEnable() {
    CalcTextureSize();
    if (_playOnEnable) Play();
}

void AnimateTiledTexture::Play() {
    // Two routines running at once would both advance _index and skip frames.
    StopRoutine(routine);
    SetRendererEnabled(true);
    // Index _columns is the first frame of the texture's top row; indices below it lie in the
    // bottom row (see OffsetFor).
    _index = _columns;
    routine = StartRoutine(UpdateTiling());
}

void AnimateTiledTexture::SetRendererEnabled(bool on) {
    if (auto* renderer = RendererOn(Owner())) renderer->SetEnabled(on);
}

engine::Vec2 AnimateTiledTexture::OffsetFor(int index) const {
    const int row = index / _columns;
    engine::Vec2 offset(static_cast<float>(index % _columns) / static_cast<float>(_columns),
                        1 - static_cast<float>(row) / static_cast<float>(_rows));
    // Row 0 is moved to the bottom: with 2 rows, index 0 gives y = 0, while row 1 gives 0.5, the
    // top half.
    if (offset.y == 1) offset.y = 0;
    // Centres the shown part in its cell: a width of 0.115 in a cell of 0.25 shifts by 0.0675.
    offset.x += (1.0f / static_cast<float>(_columns) - _textureSize.x) / 2.0f + _offset.x;
    offset.y += (1.0f / static_cast<float>(_rows) - _textureSize.y) / 2.0f + _offset.y;
    return offset;
}

void AnimateTiledTexture::ApplyOffset() {
    if (auto* material = CurrentMaterial()) material->SetTextureOffset("_MainTex", OffsetFor(_index));
}

engine::Routine AnimateTiledTexture::UpdateTiling() {
    _isPlaying = true;
    int limit = _rows * _columns;
    while (true) {
        if (_index >= limit) {
            _index = 0;
            if (_playOnce) {
                // Playing once takes two laps, since the bottom row has the lowest indices but
                // plays last. On a 2 x 2 sheet frames 2 and 3 play, the limit drops from 4 to 2,
                // frames 0 and 1 play, and the next check ends the routine.
                if (limit == _columns) {
                    if (_enableEvents)
                        for (const auto& [id, callback] : _voidEventCallbackList) callback();
                    if (_disableUponCompletion) SetRendererEnabled(false);
                    _isPlaying = false;
                    co_return;
                }
                limit = _columns;
            }
        }
        ApplyOffset();
        ++_index;
        co_await engine::Seconds{1 / _framesPerSecond};
    }
}

int AnimateTiledTexture::RegisterCallback(VoidEvent callback) {
    if (!_enableEvents) {
        engine::log::Warn(
            "AnimateTiledTexture: You are attempting to register a callback but the events of this object are not "
            "enabled!");
        return 0;
    }
    // Ids start at 1, which leaves 0 free to mean that nothing was registered.
    _voidEventCallbackList.emplace_back(nextCallbackId, std::move(callback));
    return nextCallbackId++;
}

void AnimateTiledTexture::UnRegisterCallback(int id) {
    if (!_enableEvents) {
        engine::log::Warn(
            "AnimateTiledTexture: You are attempting to un-register a callback but the events of this object are not "
            "enabled!");
        return;
    }
    std::erase_if(_voidEventCallbackList, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace game::weapons::effects
