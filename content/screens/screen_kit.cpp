/*
 * Holds the palette and the building blocks that the screens are made of. Node adds a child with a
 * placed rectangle; Centred and Fill are Node with fixed anchors, and the boxes, words, icons,
 * buttons and sliders are put together from these. The widget makers return references to
 * components that the scene owns. Rounded sprites, the icon library and the panel controller are
 * made on first use and kept in function statics, so later calls on any screen share them.
 */
#include "content/screens/screen_kit.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <random>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene_object.h"
#include "engine/store/resources.h"
#include "engine/ui/draw/icon_sheet.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/draw/sprite.h"
#include "engine/ui/draw/ui_color.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/slider.h"

namespace content::screens {

namespace colour {
engine::Vec4 Panel(float alpha) { return engine::HexColor("#18232F", alpha); }
engine::Vec4 Card() { return engine::HexColor("#2A3A4C"); }
engine::Vec4 Track() { return engine::HexColor("#0E151E"); }
engine::Vec4 Cream() { return engine::HexColor("#F7EEDB"); }
engine::Vec4 Muted() { return engine::HexColor("#A9B7C4"); }
engine::Vec4 Accent() { return engine::HexColor("#D9581F"); }
engine::Vec4 AccentText() { return engine::HexColor("#FF8F4D"); }
engine::Vec4 Money() { return engine::HexColor("#FFC844"); }
engine::Vec4 GemBlue() { return engine::HexColor("#4FDDF0"); }
engine::Vec4 Health() { return engine::HexColor("#F04A4F"); }
engine::Vec4 Stamina() { return engine::HexColor("#86D765"); }
}  // namespace colour

namespace {
// Rounded boxes are drawn white and tinted, so one sprite per radius serves every colour.
std::shared_ptr<const engine::Sprite> RoundSprite(float radius, bool edged) {
    // The key holds the radius cut to a whole number, so 21 and 21.5 share one sprite, drawn with
    // whichever radius was asked for first.
    static std::map<std::pair<int, bool>, std::shared_ptr<const engine::Sprite>> made;
    // A missing key gets an empty pointer, and since this is a reference into the map, the
    // assignment below also stores the new sprite.
    auto& sprite = made[{static_cast<int>(radius), edged}];
    if (!sprite) {
        const engine::Vec4 white(1);
        // The cream edge at 16% over the panel's own colour reads as a faint light rim.
        const engine::Vec4 edge = edged ? engine::Vec4(1.0f, 0.97f, 0.90f, 1) : white;
        sprite = engine::Sprite::RoundedBox(
            "screen-round-" + std::to_string(static_cast<int>(radius)) + (edged ? "-edged" : ""), white, edge, radius,
            edged ? 2.0f : 0.0f);
    }
    return sprite;
}

// Colours of one button style: the moving face, the darker lip beneath it, and the label together
// with its icon.
struct ButtonLook {
    engine::Vec4 Face, Lip, Text;
};

// Styles other than Primary and Reward get the slate look at the end. The orange and yellow faces
// repeat the values of Accent and Money, so a change to the palette has to be made here too.
ButtonLook LookOf(ButtonStyle style) {
    if (style == ButtonStyle::Primary)
        return {engine::HexColor("#D9581F"), engine::HexColor("#8F3510"), colour::Cream()};
    if (style == ButtonStyle::Reward)
        return {engine::HexColor("#FFC844"), engine::HexColor("#A86E0C"), engine::HexColor("#18232F")};
    return {engine::HexColor("#3B5068"), engine::HexColor("#1F2C3A"), colour::Cream()};
}
/// A label's width before any font is at hand: a Chinese character is as wide as the size, others
/// a little over half of it.
float EstimatedWidth(const std::string& text, float size) {
    float width = 0;
    for (std::size_t i = 0; i < text.size();) {
        // The first byte of a UTF-8 character tells its length: below 0x80 one byte, below 0xE0
        // two, below 0xF0 three, otherwise four. Each turn moves on by at least one byte, so the
        // loop ends on any input.
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // Characters of three or more bytes count as full width. At size 38, "地图" gives 2 * 38 =
        // 76, while two Latin letters give about 42.6.
        width += length >= 3 ? size : size * 0.56f;
        i += length;
    }
    return width;
}

/// The press click: the canvas's click source, unless it is sounding already (a panel switch).
void ClickOnPress(engine::Button& button) {
    // The source is looked up at each press, not when the button is built, so it may be added to a
    // parent later. Without a source or a clip the press is silent.
    button.OnPress.Add(button, [&button] {
        auto* source = button.Owner().GetInParent<engine::AudioSource>();
        if (source && source->Clip() && !source->IsPlaying()) source->Play();
    });
}

/// The sheets are read once for the whole run, so a second scene's screens find them at once.
engine::SpriteLibrary& IconLibrary() {
    static engine::SpriteLibrary library;
    // The initialiser runs once, on the first call, and fills the library declared just above it.
    // A sheet that is not found is skipped and the others still load.
    static const bool loaded = [] {
        for (const char* sheet :
             {"Icons/screens.png", "Icons/widgets.png", "Icons/hud.png", "Icons/missions/missions.png"})
            if (auto path = engine::resources::Find(sheet)) engine::LoadIconSheet(library, path->string(), 1);
        return true;
    }();
    (void)loaded;
    return library;
}
}  // namespace

// The world is not used, as the library is shared by the whole run. MakeRoundButton relies on an
// empty result to tell that a sign is not an icon.
std::shared_ptr<const engine::Sprite> IconSprite(engine::World&, const std::string& icon) {
    return IconLibrary().Find(icon);
}

engine::Image& IconImage(engine::SceneObject& parent, const std::string& name, const std::string& icon,
                         engine::Vec2 position, float size, engine::Vec4 tint) {
    auto& node = Centred(parent, name, position, {size, size});
    auto& image = node.Add<engine::Image>();
    image.SetSprite(IconSprite(parent.TheWorld(), icon));
    image.SetPreserveAspect(true);
    image.SetColor(tint);
    // Icons lie on top of buttons and panels, so they must not take the pointer from them.
    image.RaycastTarget = false;
    return image;
}

// The pivot is always the middle. Position is therefore the offset of the node's centre, and where
// the anchors are apart, size is added to the stretch between them: {0, -6} over a full stretch
// means the parent's width and 6 less than its height.
engine::SceneObject& Node(engine::SceneObject& parent, const std::string& name, engine::Vec2 anchorMin,
                          engine::Vec2 anchorMax, engine::Vec2 position, engine::Vec2 size) {
    auto& node = parent.AddChild(name);
    node.Add<engine::RectTransform>().Place(anchorMin, anchorMax, {0.5f, 0.5f}, position, size);
    return node;
}

engine::SceneObject& Centred(engine::SceneObject& parent, const std::string& name, engine::Vec2 position,
                             engine::Vec2 size) {
    return Node(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
}

engine::SceneObject& Fill(engine::SceneObject& parent, const std::string& name) {
    return Node(parent, name, {0, 0}, {1, 1}, {0, 0}, {0, 0});
}

engine::Image& PanelBox(engine::SceneObject& node, float alpha) {
    auto& image = node.Add<engine::Image>();
    image.SetSprite(RoundSprite(20, true));
    // Sliced drawing keeps the corners at their radius while the middle stretches, so one small
    // sprite fits boxes of any size.
    image.SetType(engine::ImageType::Sliced);
    image.SetColor(colour::Panel(alpha));
    return image;
}

// Leaves RaycastTarget as it is, so callers switch it off on the returned image where the box is
// only decoration.
engine::Image& CardBox(engine::SceneObject& node, engine::Vec4 tint, float radius) {
    auto& image = node.Add<engine::Image>();
    image.SetSprite(RoundSprite(radius, false));
    image.SetType(engine::ImageType::Sliced);
    image.SetColor(tint);
    return image;
}

engine::Text& Words(engine::SceneObject& parent, const std::string& name, const std::string& text,
                    const std::string& font, float size, engine::Vec4 tint, engine::Vec2 position, engine::Vec2 box,
                    bool left) {
    auto& node = Centred(parent, name, position, box);
    auto& words = node.Add<engine::Text>();
    words.SetFont(font);
    words.SetFontSize(size);
    words.SetColor(tint);
    words.SetAlignment(left ? engine::TextAlign::MiddleLeft : engine::TextAlign::MiddleCenter);
    words.SetText(text);
    words.RaycastTarget = false;
    return words;
}

// The root carries the button and an invisible hit image; lip, face, label and icon are its
// descendants. With an icon, the label is first made at full width, measured, and then placed
// again beside the icon.
engine::Button& MakeButton(engine::SceneObject& parent, const std::string& name, const std::string& label,
                           ButtonStyle style, engine::Vec2 position, engine::Vec2 size, const std::string& icon) {
    const ButtonLook look = LookOf(style);
    auto& root = Centred(parent, name, position, size);
    // The lip shows 6 units under the face; the face sinks onto it when pressed.
    auto& lip = Node(root, "Lip", {0, 0}, {1, 1}, {0, -3}, {0, -6});
    CardBox(lip, look.Lip).RaycastTarget = false;
    auto& face = Node(root, "Face", {0, 0}, {1, 1}, {0, 3}, {0, -6});
    auto& faceImage = CardBox(face, look.Face);
    // The icon leads the label; together they sit centred on the face.
    const float fontSize = std::min(40.0f, size.y * 0.38f);
    // Both sizes follow the height up to a cap: a height of 100 gives a font of 38 and an icon of
    // 50, while 112 reaches the caps of 40 and 52.
    const float iconSize = std::min(52.0f, size.y * 0.5f);
    if (!icon.empty()) {
        auto& words = Words(face, "Label", label, "title", fontSize, look.Text, {0, 0}, {size.x - 24, size.y - 12});
        float measured = words.PreferredWidth();
        // No usable measure means the font is not at hand yet, so the width is estimated from the
        // text.
        if (measured <= 0) measured = EstimatedWidth(label, fontSize);
        // Long labels are capped so that 20 units stay free on each side: a 312 by 100 button
        // allows 312 - 40 - 50 - 12 = 210.
        const float labelWidth = std::min(measured, size.x - 40 - iconSize - 12);
        // For a label of 76 and an icon of 50 the total is 138, from -69 to 69. The icon's centre
        // is then at -44 and the label's at 31, with 12 between them.
        const float total = iconSize + 12 + labelWidth;
        IconImage(face, "Icon", icon, {-total * 0.5f + iconSize * 0.5f, 0}, iconSize, look.Text);
        auto* rect = words.Owner().Get<engine::RectTransform>();
        rect->SetAnchoredPosition({-total * 0.5f + iconSize + 12 + labelWidth * 0.5f, 0});
        rect->SetSizeDelta({labelWidth + 4, size.y - 12});
    } else {
        Words(face, "Label", label, "title", fontSize, look.Text, {0, 0}, {size.x - 24, size.y - 12});
    }
    // Fully transparent but as large as the root, so the area that takes the press stays put while
    // the face moves.
    auto& hit = root.Add<engine::Image>();
    hit.SetColor(engine::Vec4(0));
    auto& button = root.Add<engine::Button>();
    button.TargetGraphic = engine::Ref<engine::Graphic>(faceImage);
    button.Face = engine::Ref<engine::SceneObject>(face);
    ClickOnPress(button);
    return button;
}

// The sign is tried as an icon name first and written out as text if there is no such icon. This
// button has no lip; its face fills the root.
engine::Button& MakeRoundButton(engine::SceneObject& parent, const std::string& name, const std::string& sign,
                                engine::Vec2 position, float diameter) {
    auto& root = Centred(parent, name, position, {diameter, diameter});
    auto& face = Fill(root, "Face");
    auto& faceImage = CardBox(face, engine::HexColor("#3B5068"), diameter * 0.5f - 1);
    if (IconSprite(parent.TheWorld(), sign))
        IconImage(face, "Sign", sign, {0, 0}, diameter * 0.6f, colour::Cream());
    else
        Words(face, "Sign", sign, "body", diameter * 0.45f, colour::Cream(), {0, 2}, {diameter, diameter});
    auto& hit = root.Add<engine::Image>();
    hit.SetColor(engine::Vec4(0));
    auto& button = root.Add<engine::Button>();
    button.TargetGraphic = engine::Ref<engine::Graphic>(faceImage);
    button.Face = engine::Ref<engine::SceneObject>(face);
    ClickOnPress(button);
    return button;
}

engine::Slider& MakeSlider(engine::SceneObject& parent, const std::string& name, engine::Vec2 position, float width) {
    // The root is 96 high although the track is only 14, which gives the pointer a taller area.
    // The transparent image takes the hits, and the visible parts are not raycast targets.
    auto& root = Centred(parent, name, position, {width, 96});
    auto& hit = root.Add<engine::Image>();
    hit.SetColor(engine::Vec4(0));
    auto& track = Node(root, "Track", {0, 0.5f}, {1, 0.5f}, {0, 0}, {0, 14});
    CardBox(track, colour::Track(), 6).RaycastTarget = false;
    auto& fillArea = Node(root, "FillArea", {0, 0.5f}, {1, 0.5f}, {0, 0}, {0, 14});
    auto& fill = Node(fillArea, "Fill", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    CardBox(fill, colour::Accent(), 6).RaycastTarget = false;
    // The area is 44 narrower than the root, 22 on each side, so a 44 wide handle centred on
    // either end still lies within the slider.
    auto& handleArea = Node(root, "HandleArea", {0, 0}, {1, 1}, {0, 0}, {-44, 0});
    // Stretched over the height of 96 and reduced by 52, the handle is 44 high, a square that the
    // radius of 21 makes almost a circle.
    auto& handle = Node(handleArea, "Handle", {0, 0}, {0, 1}, {0, 0}, {44, -52});
    engine::Image& knob = CardBox(handle, colour::Cream(), 21);
    knob.RaycastTarget = false;
    auto& dot = Centred(handle, "Dot", {0, 0}, {16, 16});
    CardBox(dot, colour::Accent(), 7).RaycastTarget = false;
    auto& slider = root.Add<engine::Slider>();
    slider.Fill = engine::Ref<engine::RectTransform>(*fill.Get<engine::RectTransform>());
    slider.Handle = engine::Ref<engine::RectTransform>(*handle.Get<engine::RectTransform>());
    slider.TargetGraphic = engine::Ref<engine::Graphic>(knob);
    return slider;
}

engine::Animator& PanelAnimator(engine::SceneObject& panel) {
    static const engine::ControllerHandle controller = [] {
        auto pop = engine::AnimationClip("PanelOpen", 0.16f);
        pop.Track("").Scale(0, engine::Vec3(0.94f, 0.94f, 1)).Scale(0.16f, engine::Vec3(1));
        // The closed clip holds full scale, so clearing "Open" plays no shrinking, and a panel
        // stopped in this state keeps its normal size.
        auto rest = engine::AnimationClip("PanelClosed", 0.1f);
        rest.Track("").Scale(0, engine::Vec3(1));
        const auto opened = engine::Share(std::move(pop));
        const auto closed = engine::Share(std::move(rest));
        engine::AnimatorController made;
        made.Name = "Panel";
        made.AddBool("Open");
        auto& base = made.AddLayer("Base");
        base.AddState("Closed", engine::Motion::Single(closed));
        base.AddState("Opened", engine::Motion::Single(opened));
        base.AddTransition("Closed", "Opened").When("Open");
        base.AddTransition("Opened", "Closed").WhenNot("Open");
        return engine::Finish(std::move(made));
    }();
    auto& animator = panel.Add<engine::Animator>();
    // Panels open while the game is paused too.
    animator.UpdateMode = engine::AnimatorUpdateMode::UnscaledTime;
    animator.SetController(controller);
    return animator;
}

}  // namespace content::screens
