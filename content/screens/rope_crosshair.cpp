#include "content/screens/rope_crosshair.h"

#include "content/screens/screen_kit.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/draw/ui_color.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/character/motor/motor_ports.h"
#include "game/controls/panels/ability_button.h"

namespace content::screens {
namespace {
using engine::Vec2;
using engine::Vec4;

/// Shows the cross while the rope can be shot and hands its screen point to the rope's aim.
class RopeAimMark final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> Cross;

private:
    void OnCreate() override {
        game::character::motor::GameMotorPorts().RopeAimPosition = [self = engine::Ref<RopeAimMark>(*this)] {
            return self ? self->ScreenPoint() : Vec2(-1);
        };
    }
    void OnDestroy() override {
        auto& ports = game::character::motor::GameMotorPorts();
        ports.RopeAimPosition = nullptr;
    }
    void OnFrame() override {
        if (!Cross) return;
        const bool shown = game::controls::AbilityButton::ShownFor("ShootRope");
        if (Cross->ActiveSelf() != shown) Cross->SetActive(shown);
    }
    /// The middle of the mark in screen pixels (the overlay canvas's world units).
    Vec2 ScreenPoint() const {
        auto* rect = Get<engine::RectTransform>();
        if (!rect) return Vec2(-1);
        const auto corners = rect->WorldCorners();
        return Vec2(corners[0].x + corners[2].x, corners[0].y + corners[2].y) * 0.5f;
    }
};

/// Canvas units (of 1080 high) above the middle of the view.
constexpr float AboveMiddle = 150;

// One arm of the cross: a cream bar in a dark edge, so it reads on sky and on walls.
void Tick(engine::SceneObject& cross, const char* name, Vec2 at, Vec2 size) {
    auto& edge = Centred(cross, name, at, size + Vec2(4));
    CardBox(edge, engine::HexColor("#0E151E", 0.55f), 3).RaycastTarget = false;
    auto& bar = Centred(edge, "Bar", {0, 0}, size);
    CardBox(bar, colour::Cream(), 2).RaycastTarget = false;
}
}  // namespace

engine::SceneObject& BuildRopeCrosshair(engine::SceneObject& hud) {
    // Above the middle by about 8 degrees of the view, which the camera looks down by: the ray
    // through it runs level, so it reaches a wall across the street rather than the road before it.
    auto& mark = Centred(hud, "RopeCrosshair", {0, AboveMiddle}, {64, 64});
    auto& cross = Fill(mark, "Cross");
    // Four arms round an open middle and a dot, as on the interface sheet.
    Tick(cross, "Up", {0, 20}, {4, 16});
    Tick(cross, "Down", {0, -20}, {4, 16});
    Tick(cross, "Left", {-20, 0}, {16, 4});
    Tick(cross, "Right", {20, 0}, {16, 4});
    Tick(cross, "Dot", {0, 0}, {5, 5});
    mark.Add<RopeAimMark>().Cross = engine::Ref<engine::SceneObject>(cross);
    return mark;
}

}  // namespace content::screens
