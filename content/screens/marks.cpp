/*
 * Adds the layer of screen marks to the game's canvas, and to the world the objects that serve the
 * arrows and follow the player. One view builder makes both the single static mark and the
 * template for dynamic ones, so they look alike. The manager on the layer receives these together
 * with a table of mark kinds taken from the interface config. The main camera and the player are
 * looked up once, during the build, so they should exist before it runs.
 */
#include "content/screens/marks.h"

#include <memory>

#include "content/screens/interface_config.h"
#include "content/screens/screen_kit.h"
#include "engine/math/curve.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/draw/ui_color.h"
#include "engine/ui/layout/canvas_group.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/text/text.h"
#include "game/core/ports.h"
#include "game/interface/marks/mark_list.h"
#include "game/interface/marks/target_arrow.h"
#include "game/interface/marks/ui_mark_manager.h"
#include "game/interface/marks/ui_mark_view.h"

namespace content::screens {
namespace gi = game::interface;
using engine::Vec2;
using engine::Vec4;

namespace {
/// An icon in a disc with its canvas group; the static kind adds the distance under it.
void MarkView(engine::SceneObject& root, bool withDistance) {
    // Anchored to the parent's lower left corner, so positions count from there. The side of 72 is
    // twice the disc's corner radius of 36, which makes the disc a circle.
    root.Add<engine::RectTransform>().Place({0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {72, 72});
    auto& group = root.Add<engine::CanvasGroup>();
    // Marks float over the screen and must not catch presses meant for what lies beneath.
    group.SetBlocksRaycasts(false);
    auto& disc = Fill(root, "Disc");
    CardBox(disc, colour::Panel(0.8f), 36).RaycastTarget = false;
    auto& icon = IconImage(root, "Icon", "geo-alt-fill", {0, 0}, 48, colour::AccentText());
    // Both branches set this, so the image and the group are bound in one place through the base
    // type.
    gi::UIMarkViewBase* view = nullptr;
    if (withDistance) {
        auto& label = Words(root, "Distance", "", "title", 30, colour::Cream(), {0, -58}, {180, 40});
        label.SetOutline(3, colour::Track());
        auto& full = root.Add<gi::UIMarkView>();
        full.m_DistanceLabel = engine::Ref<engine::Text>(label);
        full.m_ColorA = colour::AccentText();
        full.m_ColorB = colour::Cream();
        // Eases from 0 to 1 in 0.8 s and then runs back, a full cycle of 1.6 s: at 1.2 s it is
        // halfway down again.
        full.m_Curve = engine::Curve::EaseInOut(0, 0, 0.8f, 1);
        full.m_Curve.After = engine::CurveWrap::PingPong;
        view = &full;
    } else {
        view = &root.Add<gi::UIMarkViewBase>();
    }
    view->m_Image = engine::Ref<engine::Image>(icon);
    view->m_CanvasGroup = engine::Ref<engine::CanvasGroup>(group);
}

const engine::Template& DynamicMarkTemplate() {
    static const engine::Template mark("UIMarkSimple", [](engine::SceneObject& root) { MarkView(root, false); });
    return mark;
}

const engine::Template& WorldArrowTemplate() {
    static const engine::Template arrow("TargetArrow", [](engine::SceneObject& root) {
        // The sprite is a child 2.4 units above the root, so TargetArrow can be given the visible
        // part apart from the root that carries it.
        auto& visible = root.AddChild("Arrow");
        visible.SetLocalPosition({0, 2.4f, 0});
        auto& sprite = visible.Add<engine::SpriteRenderer>();
        sprite.Billboard = true;
        sprite.Size = {0.8f, 0.8f};
        sprite.Color = Vec4(0.85f, 0.35f, 0.12f, 1);
        root.Add<gi::TargetArrow>().m_Arrow = engine::Ref<engine::SceneObject>(visible);
    });
    return arrow;
}

// Copies the config's kinds in their order into a new list; a repeated type is kept as a second
// entry.
std::shared_ptr<gi::MarkListBase> MarkKinds(engine::World& world) {
    auto list = std::make_shared<gi::MarkListBase>();
    // The quest searches mark their targets with "Kill": a crosshair, which also stands an arrow on them.
    for (const auto& kind : LoadInterfaceConfig().Marks) {
        gi::MarkDetails details;
        details.markType = kind.Type;
        details.icon = IconSprite(world, kind.Icon);
        // A crosshair kind is told by this name, not by its picture. "Kill" keeps the bullseye
        // sprite but gets the manager's crosshair name, while "Point" uses "flag-fill" for both.
        details.iconName = kind.Crosshair ? std::string(gi::UIMarkManager::CrosshairIcon) : kind.Icon;
        details.color = kind.Color;
        details.offset = kind.Offset;
        details.hideDistance = kind.HideDistance;
        list->m_Details.push_back(details);
    }
    return list;
}
}  // namespace

void BuildMarks(engine::SceneObject& game) {
    auto& world = game.TheWorld();
    auto& layer = Fill(game, "Marks");
    layer.SetSiblingIndex(0);  // under the controls and the display
    auto& staticView = layer.AddChild("StaticMark");
    MarkView(staticView, true);
    staticView.SetActive(false);

    auto& manager = layer.Add<gi::UIMarkManager>();
    // MarkView has just added a view, so the lookup by base type finds the UIMarkView and is not
    // checked for null.
    manager.m_StaticMark.mark = engine::Ref<gi::UIMarkViewBase>(*staticView.Get<gi::UIMarkViewBase>());
    manager.m_StaticMark.MinDistanceView = 3;
    manager.m_MarksData = MarkKinds(world);
    manager.m_MarkParent = engine::Ref<engine::SceneObject>(layer);
    manager.m_UIMarkSimplePrefab = &DynamicMarkTemplate();
    if (auto* camera = engine::Camera::Main()) manager.m_Camera = engine::Ref<engine::Camera>(*camera);

    auto& services = world.CreateObject("MarkServices");
    services.Add<gi::ArrowSpawner>().m_Prefab = &WorldArrowTemplate();
    auto& follower = world.CreateObject("FollowPlayer");
    auto& follow = follower.Add<gi::FollowPlayer>();
    // The port may be unset or return nothing; the search by tag is then the fallback. If that
    // fails too, the follower is left without a target.
    const auto& body = game::core::GamePorts().Interface.PlayerBody;
    engine::SceneObject* player = body ? body() : nullptr;
    if (!player) player = world.FindWithTag("Player");
    if (player) follow.m_TargetPos = engine::Ref<engine::SceneObject>(*player);
}

}  // namespace content::screens
