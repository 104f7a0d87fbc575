#include "content/screens/map_screen.h"

#include "content/screens/hud.h"
#include "content/screens/screen_kit.h"
#include "engine/base/log.h"
#include "engine/physics/layers.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/store/resources.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/draw/sprite.h"
#include "engine/ui/draw/ui_color.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "game/core/ports.h"
#include "game/interface/map/map_touches.h"
#include "game/interface/map/mark_for_mini_map.h"
#include "game/interface/map/mini_map.h"

namespace content::screens {
namespace gi = game::interface;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

namespace {
// The map rig lies far under the city, so no game camera ever meets its plane.
constexpr float RigDepth = -300;

struct Frame {
    float MinX = -500, MinZ = -500, Size = 1000;
};

/// The baked picture's frame (how world x and z land on it), from the header beside it.
Frame ReadFrame() {
    Frame frame;
    const std::string* text = engine::resources::Text("city/map.json");
    if (!text) return frame;
    auto number = [text](const char* key, float fallback) {
        const auto at = text->find(std::string("\"") + key + "\":");
        if (at == std::string::npos) return fallback;
        return std::stof(text->substr(at + std::string(key).size() + 3));
    };
    try {
        frame.MinX = number("minX", frame.MinX);
        frame.MinZ = number("minZ", frame.MinZ);
        frame.Size = number("size", frame.Size);
    } catch (const std::exception&) {
        engine::log::Error("city/map.json: the map frame cannot be read; the map keeps the island's square");
    }
    return frame;
}

std::shared_ptr<engine::Texture> MapPicture() {
    if (auto path = engine::resources::Find("city/map.png")) return engine::Texture::Load(path->string());
    engine::log::Error("city/map.png is missing: the map shows a plain sea");
    return nullptr;
}

/// A map mark: an icon (and an arrow at the edge while out of range) over `object`.
gi::MarkForMiniMap& Mark(engine::SceneObject& object, const std::string& icon, Vec4 tint, float scale) {
    auto& mark = object.Add<gi::MarkForMiniMap>();
    mark.IconImage = IconSprite(object.TheWorld(), icon);
    mark.Color = tint;
    mark.IconScale = scale;
    return mark;
}
}  // namespace

gi::MiniMap& BuildMiniMap(engine::SceneObject& canvas, const Hud& hud) {
    auto& world = canvas.TheWorld();
    const Frame frame = ReadFrame();
    auto& space = world.CreateObject("MapWorldSpace");
    space.SetPosition({frame.MinX + frame.Size * 0.5f, RigDepth, frame.MinZ + frame.Size * 0.5f});
    auto& area = space.Add<gi::WorldSpaceForMiniMap>();
    area.Size = {frame.Size, frame.Size};

    auto& rig = world.CreateObject("MiniMapRig");
    auto& eye = rig.AddChild("MiniMapCamera");
    eye.SetLocalPosition({0, RigDepth + 200, 0});
    eye.SetLocalEulerAngles({90, 0, 0});
    auto& camera = eye.Add<engine::Camera>();
    camera.Depth = -10;
    camera.Clear = engine::CameraClear::Color;
    camera.BackgroundColor = engine::HexColor("#2F8AA4");
    camera.NearClip = 1;
    camera.FarClip = 400;
    camera.Fog = false;
    // Flat map and icons cast nothing: without this the sun's shadow map would be drawn again for
    // the map's view every frame, and again for the game camera's after it.
    camera.Shadows = false;

    // The city's marks over the map and the player's own.
    auto& userMark = world.CreateObject("UserMark");
    Mark(userMark, "geo-alt-fill", engine::HexColor("#D9581F"), 26).ArrowImage = IconSprite(world, "caret-up-fill");
    userMark.SetActive(false);
    auto& playerMark = world.CreateObject("PlayerMark");
    Mark(playerMark, "caret-up-fill", engine::HexColor("#F7EEDB"), 24).SortLayer = 2;

    // Everything on the map layer must stay off the game camera.
    if (auto* main = engine::Camera::Main()) main->CullingMask &= ~engine::Layers::Bit(gi::MiniMap::MMLayer);

    auto& map = rig.Add<gi::MiniMap>();
    map.MiniMapCamera = engine::Ref<engine::Camera>(camera);
    map.WorldSpace = engine::Ref<gi::WorldSpaceForMiniMap>(area);
    map.MapTexture = MapPicture();
    // An opaque plane: a see-through one is blended over the map camera's clear colour at every
    // pixel of its picture, which on software GL costs more than the rest of the map together.
    map.tintColor = engine::Vec4(1);
    map.UserMark = engine::Ref<engine::SceneObject>(userMark);
    map.PlayerMark = engine::Ref<engine::SceneObject>(playerMark);
    if (hud.PlayerIcon)
        map.PlayerIcon = engine::Ref<engine::RectTransform>(*hud.PlayerIcon->Get<engine::RectTransform>());
    if (hud.ViewCone)
        map.VisibleAreaImage = engine::Ref<engine::RectTransform>(*hud.ViewCone->Get<engine::RectTransform>());
    if (hud.RoundMap) map.MapImages.emplace_back(*hud.RoundMap->Get<engine::Image>());
    if (auto* main = engine::Camera::Main()) map.GameCamera = engine::Ref<engine::SceneObject>(main->Owner());
    map.ResetTarget();
    return map;
}

engine::SceneObject& BuildFullMapPage(engine::SceneObject& pages, gi::MiniMap& map) {
    auto& page = Fill(pages, "Map");
    auto& frame = Node(page, "Frame", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {860, 860});
    PanelBox(frame, 0.94f).RaycastTarget = false;
    auto& square = Node(frame, "MainRect", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {820, 820});
    auto& picture = square.Add<engine::Image>();
    picture.SetColor(Vec4(1));
    map.MapImages.emplace_back(picture);
    auto& pad = square.Add<gi::TouchPadForUserMark>();
    pad.MainRect = engine::Ref<engine::RectTransform>(*square.Get<engine::RectTransform>());
    square.Add<gi::ZoomPinch>();
    square.Add<gi::MapDragPad>();

    // Beside the square: zoom buttons for the mouse alone, and how to use the map.
    auto& tools = Node(page, "Tools", {0.5f, 0.5f}, {0.5f, 0.5f}, {520, 0}, {140, 400});
    auto& zoomIn = MakeRoundButton(tools, "ZoomIn", "zoom-in", {0, 90}, 112);
    auto& zoomOut = MakeRoundButton(tools, "ZoomOut", "zoom-out", {0, -40}, 112);
    engine::Ref<gi::MiniMap> held(map);
    zoomIn.OnClick.Add(map, [held] {
        if (held) held->FullMapStep(0, 0, -10);
    });
    zoomOut.OnClick.Add(map, [held] {
        if (held) held->FullMapStep(0, 0, 10);
    });
    auto& hint = Node(page, "Hint", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -470}, {860, 50});
    Words(hint, "Text", "拖动平移 · 滚轮或双指缩放 · 长按设置标记", "body", 24, colour::Muted(), {0, 0}, {860, 50});
    return page;
}

}  // namespace content::screens
