/*
 * Builds the widgets of the control panels from a few shared sprites and a layout of named places.
 * Node, Placed, Fill and Words make the bare pieces; RoundFace joins them into a button face, and
 * the button functions add components and callbacks to it. Presses leave by two routes: virtual
 * button names go to a ButtonHandler on the same node, and axis values go to a
 * ControlButtonManager owned by the panel. Touches land on one image per control, while the
 * decorations over it are made with blocking off. Child order matters, since later siblings are
 * drawn over earlier ones.
 */
#include "content/controls/controls_kit.h"

#include "engine/input/button_handler.h"
#include "engine/input/input_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/draw/sprite.h"
#include "engine/ui/draw/ui_color.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "game/controls/panels/ability_button.h"
#include "game/controls/widgets/control_button_manager.h"
#include "game/controls/widgets/input_button.h"
#include "game/controls/widgets/joy_pad.h"
#include "game/controls/widgets/joystick.h"
#include "game/controls/widgets/look_controls_switcher.h"
#include "game/controls/widgets/touch_pad.h"

namespace content::controls {
using engine::SceneObject;
using engine::Vec2;
using engine::Vec4;

// The discs and rings are made in white, so one sprite serves many controls and each Fill call
// picks the colour. Ring and Thin differ in their last argument, 5 against 2. The cap brings its
// own dark edge colour.
ControlsKit ControlsKit::Make() {
    ControlsKit kit;
    kit.Layout = LoadTouchLayout();
    kit.Disc = engine::Sprite::Disc("controls disc", Vec4(1), Vec4(1), 128, 0);
    kit.Ring = engine::Sprite::Disc("controls ring", Vec4(0), Vec4(1), 128, 5);
    kit.Thin = engine::Sprite::Disc("controls thin ring", Vec4(0), Vec4(1), 128, 2);
    kit.Cap = engine::Sprite::RoundedBox("controls cap", Vec4(1), engine::HexColor("#0E151E"), 8, 2);
    kit.Icons = GetInIcons::Make();
    return kit;
}

Vec4 Colors::Round() { return engine::HexColor("#18232F", 0.68f); }
Vec4 Colors::Cream() { return engine::HexColor("#F7EEDB"); }
Vec4 Colors::Accent() { return engine::HexColor("#D9581F"); }
// The same hex as Round, without the reduced alpha, so dark words stay solid on light faces and
// caps.
Vec4 Colors::Ink() { return engine::HexColor("#18232F"); }

SceneObject& Node(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 offset, Vec2 size) {
    auto& node = parent.AddChild(name);
    // Both anchors are the same point, so the size is absolute and SizeDelta later reads back as
    // the real width and height. KeyCap, ReloadRing and the button faces rely on that.
    node.Add<engine::RectTransform>().Place(anchor, anchor, {0.5f, 0.5f}, offset, size);
    return node;
}

// The layout's one diameter is used for width and height, which keeps the disc sprites round.
SceneObject& Placed(SceneObject& parent, const ControlsKit& kit, const std::string& name, const std::string& place) {
    const TouchPlacement& at = kit.Layout.At(place);
    return Node(parent, name, at.Anchor, at.Offset, {at.Diameter, at.Diameter});
}

// Pass false in blocks for anything drawn over a control, or it would catch touches meant for the
// face beneath. The image is returned so that a caller can go on to set its type or fill.
engine::Image& Fill(SceneObject& node, const std::shared_ptr<const engine::Sprite>& sprite, Vec4 color, bool blocks) {
    auto& image = node.Add<engine::Image>();
    image.SetSprite(sprite);
    image.SetColor(color);
    image.RaycastTarget = blocks;
    return image;
}

void Words(SceneObject& parent, const std::string& text, float size, Vec4 color, Vec2 offset, Vec2 box,
           const char* font) {
    // The fixed name "Label" matters: ClickButton finds this child by it to change the text
    // colour.
    auto& node = Node(parent, "Label", {0.5f, 0.5f}, offset, box);
    auto& words = node.Add<engine::Text>();
    words.SetFont(font);
    words.SetFontSize(size);
    words.SetColor(color);
    words.SetAlignment(engine::TextAlign::MiddleCenter);
    words.SetText(text);
    words.RaycastTarget = false;
}

void KeyCap(SceneObject& control, const ControlsKit& kit, const std::string& label) {
    if (label.empty()) return;
    // One character gets a square cap of 36; longer labels get 14 per character plus 20, so "LMB"
    // is 62 wide and "Space" is 90. The length is counted in bytes, so a label outside ASCII would
    // get a wider cap.
    const float width = label.size() > 1 ? 14.0f * static_cast<float>(label.size()) + 20 : 36;
    // Half the control's height puts the centre of the cap on its bottom edge: a button 160 high
    // has its cap centred 80 below the middle.
    const float below = control.Get<engine::RectTransform>()->SizeDelta().y * 0.5f;
    auto& cap = Node(control, "Key", {0.5f, 0.5f}, {0, -below}, {width, 36});
    Fill(cap, kit.Cap, Colors::Cream(), false).SetType(engine::ImageType::Sliced);
    Words(cap, label, 20, Colors::Ink(), {0, 0}, {width, 36});
}

// The label is read once, while the panel is being built, so a cap does not follow a later change
// of binding. With no input system the result is empty, and KeyCap then draws nothing.
std::string KeyOf(const std::string& name) {
    engine::InputSystem* input = engine::InputSystem::Current();
    std::string label = input ? input->KeyLabel(name) : std::string();
    // A cap has room for "Shift", not "Left Shift".
    if (label.starts_with("Left ")) label.erase(0, 5);
    return label;
}

namespace {
// The round face, rim and label every button shares.
SceneObject& RoundFace(SceneObject& parent, const ControlsKit& kit, const std::string& name, const std::string& place,
                       const std::string& label, Vec4 face) {
    auto& node = Placed(parent, kit, name, place);
    Fill(node, kit.Disc, face);
    const float d = node.Get<engine::RectTransform>()->SizeDelta().x;
    auto& rim = Node(node, "Rim", {0.5f, 0.5f}, {0, 0}, {d, d});
    Fill(rim, kit.Thin, engine::HexColor("#F7EEDB", 0.45f), false);
    // Faces wider than 150 get the larger font. The words sit 4 above the centre, away from the
    // key cap on the lower edge.
    Words(node, label, d > 150 ? 40 : 28, Colors::Cream(), {0, 4}, {d, 50}, "title");
    return node;
}
}  // namespace

SceneObject& HoldButton(SceneObject& parent, const ControlsKit& kit, const std::string& name, const std::string& place,
                        const std::string& label, std::initializer_list<const char*> buttons, const std::string& key) {
    auto& node = RoundFace(parent, kit, name, place, label, Colors::Round());
    auto& handler = node.Add<engine::ButtonHandler>();
    auto& button = node.Add<engine::Button>();
    auto& ability = node.Add<game::controls::AbilityButton>();
    // The callbacks keep the bare pointer b, not a copy of the text, so callers must pass string
    // literals or other strings that outlive the button. For {"Jump"} a press calls Press("Jump")
    // and letting go calls Release("Jump"). An empty list adds no callbacks.
    for (const char* b : buttons) {
        ability.Names.emplace_back(b);
        button.OnPress.Add(handler, [&handler, b] { handler.Press(b); });
        button.OnRelease.Add(handler, [&handler, b] { handler.Release(b); });
    }
    KeyCap(node, kit, key);
    return node;
}

game::controls::ControlButtonManager& PanelAxis(SceneObject& panel, const char* name) {
    // The node's name gets a suffix, "LeanAxis" for "Lean", while the axis itself is registered
    // under the plain name.
    auto& node = panel.AddChild(std::string(name) + "Axis");
    node.Add<engine::RectTransform>();
    // Named before it first wakes, or it would register its default name.
    node.SetActive(false);
    auto& axis = node.Add<game::controls::ControlButtonManager>();
    axis.AxisName = name;
    node.SetActive(true);
    return axis;
}

SceneObject& AxisButton(SceneObject& parent, const ControlsKit& kit, const std::string& name, const std::string& place,
                        const std::string& label, game::controls::ControlButtonManager& axis, float value,
                        const std::string& key) {
    auto& node = RoundFace(parent, kit, name, place, label, Colors::Round());
    auto& button = node.Add<engine::Button>();
    // The callbacks hold the axis by reference, so it must live as long as the button. Callers get
    // it from PanelAxis on the same panel, which places both in one tree. The release always
    // writes 0, whatever value was pushed.
    button.OnPress.Add(axis, [&axis, value] { axis.SetAxis(value); });
    button.OnRelease.Add(axis, [&axis] { axis.SetAxis(0); });
    KeyCap(node, kit, key);
    return node;
}

SceneObject& ClickButton(SceneObject& parent, const ControlsKit& kit, const std::string& name, const std::string& place,
                         const std::string& label, const char* widgetKey, bool hidden,
                         const std::shared_ptr<const engine::Sprite>& icon) {
    // With an icon the label text is empty, but the Label child is still created, so the lookup
    // below finds it either way.
    auto& node = RoundFace(parent, kit, name, place, icon ? std::string() : label, engine::HexColor("#F7EEDB", 0.92f));
    // A light face takes dark words and pictures.
    node.FindChild("Label")->Get<engine::Text>()->SetColor(Colors::Ink());
    if (icon) {
        const float d = node.Get<engine::RectTransform>()->SizeDelta().x;
        // The picture is 72% of the face wide, and its height follows from the icon's aspect. On a
        // face of 100, an icon with aspect 2 is drawn 72 by 36.
        auto& picture = Node(node, "Icon", {0.5f, 0.5f}, {0, 0}, Vec2(d * 0.72f, d * 0.72f / icon->Aspect()));
        Fill(picture, icon, Colors::Ink(), false);
    }
    node.Add<engine::Button>();
    // No click callback is attached here; the code that owns the action adds its own. The key is
    // the widget's name, and the cap is looked up under that same name.
    node.Add<game::controls::WidgetKey>().Widget = widgetKey;
    KeyCap(node, kit, KeyOf(widgetKey));
    if (hidden) node.SetActive(false);
    return node;
}

SceneObject& ThrottleButton(SceneObject& parent, const ControlsKit& kit, const std::string& name,
                            const std::string& place, const std::string& label,
                            game::controls::ControlButtonManager& manager, float value, const std::string& key) {
    // The sign of the value picks the face: forward throttle is orange, while brake and reverse
    // get the dark one.
    auto& node = RoundFace(parent, kit, name, place, label, value > 0 ? Colors::Accent() : Colors::Round());
    auto& button = node.Add<engine::Button>();
    button.OnPress.Add(manager, [&manager, value] { manager.SetAxis(value); });
    button.OnRelease.Add(manager, [&manager] { manager.SetAxis(0); });
    KeyCap(node, kit, key);
    return node;
}

game::controls::Joystick& MoveStick(SceneObject& parent, const ControlsKit& kit, StickAxes axes,
                                    const std::string& keys) {
    const bool horizontalOnly = axes == StickAxes::Horizontal, verticalOnly = axes == StickAxes::Vertical;
    const TouchPlacement& at = kit.Layout.At("Stick");
    const float d = at.Diameter;
    // The touch area is wider than the ring, so a thumb that lands near the stick still takes it.
    auto& root = Node(parent, "MoveStick", at.Anchor, at.Offset, {d * 1.5f, d * 1.5f});
    Fill(root, kit.Disc, Vec4(1, 1, 1, 0));
    auto& base = Node(root, "Base", {0.5f, 0.5f}, {0, 0}, {d, d});
    Fill(base, kit.Disc, Colors::Round(), false);
    auto& rim = Node(base, "Rim", {0.5f, 0.5f}, {0, 0}, {d + 14, d + 14});
    Fill(rim, kit.Ring, engine::HexColor("#FF8F4D"), false);
    auto& inner = Node(base, "Inner", {0.5f, 0.5f}, {0, 0}, {d * 0.62f, d * 0.62f});
    Fill(inner, kit.Thin, engine::HexColor("#F7EEDB", 0.35f), false);
    const Vec2 arrows[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
    const char* marks[] = {"▲", "▼", "◀", "▶"};
    for (int i = 0; i < 4; ++i) {
        // Marks 0 and 1 are up and down, 2 and 3 left and right. A horizontal stick skips the
        // first pair and a vertical one the second, so the arrows match the axes in use.
        if ((horizontalOnly && i < 2) || (verticalOnly && i >= 2)) continue;
        Words(base, marks[i], 24, engine::HexColor("#F7EEDB", 0.8f), arrows[i] * (d * 0.40f), {40, 40});
    }
    // The thumb hangs under the root and is added after the base, so it is drawn over the ring and
    // can move without dragging the ring along.
    auto& thumb = Node(root, "Thumb", {0.5f, 0.5f}, {0, 0}, {d * 0.4f, d * 0.4f});
    Fill(thumb, kit.Disc, Colors::Cream(), false);
    auto& stick = root.Add<game::controls::Joystick>();
    stick.Base = &base;
    stick.Thumb = &thumb;
    // The cast drops the fraction: d = 220 gives 72.6, stored as 72.
    stick.MovementRange = static_cast<int>(d * 0.33f);
    if (horizontalOnly) stick.axesToUse = game::controls::Joystick::AxisOption::OnlyHorizontal;
    if (verticalOnly) stick.axesToUse = game::controls::Joystick::AxisOption::OnlyVertical;
    // The caps hang under the ring, not under the wider touch area.
    auto& caps = Node(root, "Keys", {0.5f, 0.5f}, {0, -d * 0.5f - 30}, {200, 40});
    const float width = 40;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Centres the row: "WASD" gives x = -60, -20, 20 and 60, and "AD" gives -20 and 20. Each
        // byte of the string becomes a cap, so keys must be plain ASCII.
        auto& cap = Node(caps, "Key", {0.5f, 0.5f},
                         {(static_cast<float>(i) - (static_cast<float>(keys.size()) - 1) * 0.5f) * width, 0}, {36, 36});
        Fill(cap, kit.Cap, Colors::Cream(), false);
        Words(cap, std::string(1, keys[i]), 20, Colors::Ink(), {0, 0}, {36, 36});
    }
    return stick;
}

// Call this before adding the panel's other controls. The pad fills its parent, and as a later
// sibling it would lie over them.
game::controls::TouchPad& LookPad(SceneObject& parent) {
    auto& node = parent.AddChild("LookPad");
    node.Add<engine::RectTransform>().Place({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    node.Add<engine::Image>().SetColor(Vec4(1, 1, 1, 0));
    auto& pad = node.Add<game::controls::TouchPad>();
    pad.HorizontalAxisName = "Horizontal_R";
    pad.VerticalAxisName = "Vertical_R";
    pad.ControlType = game::controls::TouchPad::ControlStyle::Look;
    // The camera presets turn 5 rad (x) and 3.1 rad (y) per screen side of look input, a desktop
    // feel for the caught mouse; a finger on the pad turns 1.6 times that.
    pad.Sensitivity = 1.6f;
    return pad;
}

FireParts FireButton(SceneObject& parent, const ControlsKit& kit, const std::string& label) {
    const TouchPlacement& at = kit.Layout.At("Fire");
    // The aim stick's thumb and base live under an origin at the screen's bottom-right corner.
    auto& origin = Node(parent, "AimOrigin", {1, 0}, {0, 0}, {0, 0});
    // Base and thumb get no image, so they act as unseen markers. They take the button's layout
    // offset but hang under the separate origin, so moving them does not shift the button.
    auto& base = Node(origin, "AimBase", {0.5f, 0.5f}, at.Offset, {10, 10});
    auto& thumb = Node(origin, "AimThumb", {0.5f, 0.5f}, at.Offset, {10, 10});

    auto& node = Placed(parent, kit, "FireButton", "Fire");
    Fill(node, kit.Disc, Colors::Accent());
    const float d = at.Diameter;
    auto& halo = Node(node, "Halo", {0.5f, 0.5f}, {0, 0}, {d + 24, d + 24});
    // The halo is 24 wider than the face and the rim 20 narrower: with d = 200 they measure 224
    // and 180.
    Fill(halo, kit.Ring, Colors::Round(), false);
    auto& rim = Node(node, "Rim", {0.5f, 0.5f}, {0, 0}, {d - 20, d - 20});
    Fill(rim, kit.Thin, engine::HexColor("#F7EEDB", 0.6f), false);
    Words(node, label, 44, Colors::Cream(), {0, 4}, {d, 60}, "title");
    auto& aim = node.Add<game::controls::JoyPad>();
    aim.Thumb = &thumb;
    aim.Base = &base;
    // The same two axis names as the look pad, so aiming and looking feed the same input. That is
    // why the two must not both be on.
    aim.HorizontalAxisName = "Horizontal_R";
    aim.VerticalAxisName = "Vertical_R";
    // Aiming feels like the look pad: the finger's travel over the screen, with a slow drift while
    // it rests away from where it pressed.
    aim.PadControlStyle = game::controls::JoyPad::ControlStyle::Look;
    aim.JoySensitivity = 0.02f;
    aim.Multipler = 1.6f;  // as the look pad
    aim.MovementRange = 80;
    // The aim stick starts disabled, which leaves the look pad in charge until the button is held.
    aim.SetEnabled(false);
    node.Add<engine::ButtonHandler>();
    node.Add<game::controls::LookControlsSwitcher>();
    auto& ability = node.Add<game::controls::AbilityButton>();
    // These names are set directly, and no engine Button or press callback is added as in
    // HoldButton; the switcher component on this node handles the hold.
    ability.Names = {"Aim", "Fire"};
    KeyCap(node, kit, "LMB");
    return {&node, &aim};
}

engine::Image& ReloadRing(SceneObject& fireButton, const ControlsKit& kit) {
    const float d = fireButton.Get<engine::RectTransform>()->SizeDelta().x;
    // The same width as the halo of FireButton, so the orange arc lies exactly over it.
    auto& ring = Node(fireButton, "Reload", {0.5f, 0.5f}, {0, 0}, {d + 24, d + 24});
    auto& image = Fill(ring, kit.Ring, engine::HexColor("#FF8F4D"), false);
    image.SetType(engine::ImageType::Filled);
    image.SetFill(engine::FillMethod::Radial360);
    // A fill of 1 draws the whole ring, so it starts as a full circle.
    image.SetFillAmount(1);
    // Under the label and the key cap, over the halo.
    ring.SetSiblingIndex(1);
    return image;
}

}  // namespace content::controls
