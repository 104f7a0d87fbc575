#pragma once
// TransparencyManager: fades objects that stand between the camera and its target. A cast that
// passes through a see-through object marks it each step (UpdateObject); while marked, the alpha of
// its renderer's shared material eases toward TransparencyMax, and 0.1 s after the last mark it
// eases back to the alpha it had when first met; within 0.001 of it the alpha is set exactly and
// the object is dropped. Objects that share a material fade together, and a second object met
// while the shared material is faded takes the first one's remembered alpha. A faded object that is
// destroyed gives its material's alpha back at once (unless another entry still fades that
// material and will restore it), and so does every entry at quit.
//
// One smoothing velocity serves all entries. Main thread only.

#include <memory>
#include <utility>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace engine {
class Material;
}

namespace game::camera {

class TransparencyManager final : public engine::Component {
public:
    struct TransObject {
        float originalAlpha = 1;
        bool fadeIn = true;
        float fadeoutTimer = 0;
        /// The shared material as first met: a destroyed object can still give it its alpha back.
        std::weak_ptr<engine::Material> material;
    };

    float TransparencyMax = 0.5f;
    float TransparencyFadeOut = 0.2f;  ///< Seconds of smoothing back to the own alpha.
    float TransparencyFadeIn = 0.1f;   ///< Seconds of smoothing toward TransparencyMax.
    static constexpr float fadeoutTimerMax = 0.1f;

    /// The registered fader; created under the camera root as "TransparencyManager" when none.
    static TransparencyManager& Instance();

    void UpdateObject(engine::SceneObject& obj);
    /// Alpha of the main colour of the object's shared material; 1 without a renderer or material.
    static float GetAlpha(const engine::SceneObject& obj);
    static void SetAlpha(engine::SceneObject& obj, float alpha);
    bool IsFading(const engine::SceneObject& obj) const;
    std::size_t Count() const { return objects.size(); }
    /// The per-frame pass (public so a test can run it with its own time step).
    void Step(float deltaTime);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;
    void OnQuit() override;
    void RestoreAll();
    /// Gives a destroyed object's material its alpha back unless another entry still fades it.
    void RestoreOrphan(std::size_t index);

    float fadeVelocity = 0;
    // In the order they were met; the first pass that ends a fade-back stops there for the frame.
    std::vector<std::pair<engine::Ref<engine::SceneObject>, TransObject>> objects;
};

}  // namespace game::camera
