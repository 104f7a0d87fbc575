/*
 * Sizes a canvas's root rectangle to the screen and keeps the canvas registered with the UiSystem
 * while it is enabled. OnCreate fits it once at the start; later FitScreen calls return early
 * until the screen size differs from the last one fitted.
 */
#include "engine/ui/layout/canvas.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/ui_changes.h"
#include "engine/ui/ui_system.h"

namespace engine {

void Canvas::OnCreate() {
    if (!Owner().Get<RectTransform>()) Owner().Add<RectTransform>();
    // Laid out at once, so that nodes built right after see the real canvas size.
    if (auto* ui = TheWorld().Service<UiSystem>()) FitScreen(ui->ScreenSize());
}

void Canvas::OnEnable() {
    if (auto* ui = TheWorld().Service<UiSystem>()) ui->AddCanvas(*this);
    ui_changes::LayoutChanged();
}

void Canvas::OnDisable() {
    if (auto* ui = TheWorld().Service<UiSystem>()) ui->RemoveCanvas(*this);
    ui_changes::LayoutChanged();
}

void Canvas::FitScreen(Vec2 screen) {
    if (Kind == CanvasKind::World || screen == fittedScreen) return;
    fittedScreen = screen;
    // The smaller ratio keeps the whole reference area on screen: 960x1080 gives min(0.5, 1) =
    // 0.5, so the canvas is 1920x2160 units. The floor keeps the division below finite.
    scaleFactor = std::max(1e-4f, std::min(screen.x / ReferenceSize.x, screen.y / ReferenceSize.y));
    auto* rect = Owner().Get<RectTransform>();
    if (!rect) rect = &Owner().Add<RectTransform>();
    Owner().SetLocalScale({scaleFactor, scaleFactor, 1});
    Owner().SetLocalRotation(IdentityQuat());
    rect->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, screen * 0.5f, screen / scaleFactor);
    ui_changes::LayoutChanged();
}

}  // namespace engine
