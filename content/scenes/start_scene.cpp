#include "content/scenes/start_scene.h"

#include "content/sound/music.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/draw/ui_color.h"
#include "engine/ui/layout/canvas.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/text/text.h"

namespace content {
namespace {
using engine::Vec2;

engine::SceneObject& Node(engine::SceneObject& parent, const char* name, Vec2 anchorMin, Vec2 anchorMax, Vec2 position,
                          Vec2 size) {
    auto& node = parent.AddChild(name);
    node.Add<engine::RectTransform>().Place(anchorMin, anchorMax, {0.5f, 0.5f}, position, size);
    return node;
}

void Words(engine::SceneObject& parent, const char* name, const char* text, const char* font, float size,
           engine::Vec4 color, Vec2 position, Vec2 box) {
    auto& node = Node(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, position, box);
    auto& words = node.Add<engine::Text>();
    words.SetFont(font);
    words.SetFontSize(size);
    words.SetColor(color);
    words.SetAlignment(engine::TextAlign::MiddleCenter);
    words.SetText(text);
    words.RaycastTarget = false;
}
}  // namespace

void BuildStartScene(engine::SceneBuilder& scene) {
    const engine::Vec4 panel = engine::HexColor("#18232F");
    auto& camera = scene.Root("StartCamera").Add<engine::Camera>();
    camera.Clear = engine::CameraClear::Color;
    camera.BackgroundColor = panel;

    auto& screen = scene.Root("StartScreen");
    screen.Add<engine::Canvas>();
    Node(screen, "Backdrop", {0, 0}, {1, 1}, {0, 0}, {0, 0}).Add<engine::Image>().SetColor(panel);
    Words(screen, "Title", "红隼湾", "title", 160, engine::HexColor("#F7EEDB"), {0, 60}, {900, 220});
    Node(screen, "Rule", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -70}, {220, 6})
        .Add<engine::Image>()
        .SetColor(engine::HexColor("#D9581F"));
    Words(screen, "Name", "KESTREL BAY", "title", 44, engine::HexColor("#A9B7C4"), {0, -130}, {900, 70});

    BuildBackgroundMusic(scene);
}

}  // namespace content
