/*
 * Keeps the look state that graphics share and runs their alpha fades. Each setter that finds a
 * real change goes through LookChanged, which moves the version on and tells the canvas.
 * CrossFadeAlpha records a fade and lists the graphic in one static list, which AdvanceFades
 * walks, steps and prunes.
 */
#include "engine/ui/draw/graphic.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/ui_changes.h"

namespace engine {
namespace {

std::vector<Ref<Graphic>>& Fades() {
    static std::vector<Ref<Graphic>> fades;
    return fades;
}

}  // namespace

void Graphic::SetColor(Vec4 value) {
    if (value == color) return;
    color = value;
    LookChanged();
}

bool Graphic::ShaderSupported(std::string_view name) { return name == DefaultShader || name == ShineShader; }

void Graphic::SetShader(std::string name) {
    if (name == shader) return;
    shader = std::move(name);
    LookChanged();
}

void Graphic::LookChanged() {
    ++version;
    ui_changes::LookChanged();
}

void Graphic::OnEnable() { LookChanged(); }
void Graphic::OnDisable() { LookChanged(); }

// Const, yet it adds a RectTransform to the owner when there is none, so the reference is valid on
// any object.
RectTransform& Graphic::Rect() const {
    auto* rect = Owner().Get<RectTransform>();
    if (!rect) rect = &Owner().Add<RectTransform>();
    return *rect;
}

void Graphic::CrossFadeAlpha(float target, float seconds, bool ignoreTimeScale) {
    target = std::clamp(target, 0.0f, 1.0f);
    if (seconds <= 0) {
        fadeAlpha = target;
        fadeLeft = 0;
        LookChanged();
        return;
    }
    // Starting from the current factor means that a fade begun halfway through another does not
    // jump.
    fadeFrom = fadeAlpha;
    fadeTo = target;
    fadeLength = fadeLeft = seconds;
    fadeUnscaled = ignoreTimeScale;
    auto& fades = Fades();
    // A graphic is listed once; twice would advance its fade at double speed.
    if (std::find(fades.begin(), fades.end(), Ref<Graphic>(*this)) == fades.end()) fades.emplace_back(*this);
}

void Graphic::AdvanceFades(float deltaTime, float unscaledDeltaTime) {
    auto& fades = Fades();
    for (auto& ref : fades) {
        Graphic* g = ref.Get();
        if (!g || g->fadeLeft <= 0) continue;
        g->fadeLeft -= g->fadeUnscaled ? unscaledDeltaTime : deltaTime;
        // With 1.5 of 2 seconds left, t is 0.25, so a fade from 1 to 0 stands at 0.75.
        float t = g->fadeLeft <= 0 ? 1.0f : 1.0f - g->fadeLeft / g->fadeLength;
        g->fadeAlpha = g->fadeLeft <= 0 ? g->fadeTo : g->fadeFrom + (g->fadeTo - g->fadeFrom) * t;
        g->LookChanged();
    }
    std::erase_if(fades, [](const Ref<Graphic>& ref) { return !ref || ref->fadeLeft <= 0; });
}

}  // namespace engine
