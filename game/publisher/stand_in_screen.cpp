/*
 * Draws the plugin's cards as scene objects under its owner, and rebuilds the whole set whenever
 * the plugin's card version differs from the one last drawn. OnFrame is the driver: it reads the
 * developer keys, compares versions and calls Rebuild, which clears the old children and lays out
 * one full-size root per card. Presses travel the other way: a button's handler passes the card's
 * id and the chosen answer to the plugin's Press. No card is edited in place, so a change must
 * raise the plugin's version to be seen.
 */
#include "game/publisher/stand_in_screen.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/input/input_system.h"
#include "engine/input/keys.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/draw/sprite.h"
#include "engine/ui/draw/ui_color.h"
#include "engine/ui/layout/canvas.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "game/publisher/stand_in_plugin.h"

namespace game::publisher {
namespace {
using engine::HexColor;
using engine::Vec2;
using engine::Vec4;

Vec4 WithAlpha(Vec4 colour, float alpha) { return {colour.x, colour.y, colour.z, alpha}; }

const Vec4 Cream = HexColor("#F7EEDB");
const Vec4 Muted = HexColor("#A9B7C4");

std::shared_ptr<const engine::Sprite> Box(const char* name, Vec4 fill, Vec4 edge, float radius, float edgeWidth) {
    return engine::Sprite::RoundedBox(name, fill, edge, radius, edgeWidth);
}

// With equal anchors the size is the node's own size. With anchors from {0, 0} to {1, 1} it is a
// difference from the parent's size, so {0, 0} fills the parent exactly.
engine::SceneObject& Node(engine::SceneObject& parent, const char* name, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                          Vec2 position, Vec2 size) {
    auto& node = parent.AddChild(name);
    node.Add<engine::RectTransform>().Place(anchorMin, anchorMax, pivot, position, size);
    return node;
}

engine::SceneObject& Centred(engine::SceneObject& parent, const char* name, Vec2 position, Vec2 size) {
    return Node(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
}

void Panel(engine::SceneObject& node, std::shared_ptr<const engine::Sprite> sprite, float alpha = 1) {
    auto& image = node.Add<engine::Image>();
    image.SetSprite(std::move(sprite));
    image.SetType(engine::ImageType::Sliced);
    image.SetColor({1, 1, 1, alpha});
}

// The text is taken out of raycasts so that a press on a label lands on the image or button behind
// it.
void Words(engine::SceneObject& parent, const char* name, const std::string& text, const char* font, float size,
           Vec4 colour, Vec2 position, Vec2 box) {
    auto& words = Centred(parent, name, position, box).Add<engine::Text>();
    words.SetFont(font);
    words.SetFontSize(size);
    words.SetColor(colour);
    words.SetAlignment(engine::TextAlign::MiddleCenter);
    words.SetText(text);
    words.RaycastTarget = false;
}

struct ButtonLook {
    const char* Face;
    const char* Lip;
    const char* Text;
};
constexpr ButtonLook Reward{"#FFC844", "#A86E0C", "#18232F"};
constexpr ButtonLook Secondary{"#3B5068", "#1F2C3A", "#F7EEDB"};

// The Button sits on the lip, the outer node. The face and the label are both left out of
// raycasts, so the full 320 by 104 lip catches the press.
engine::Button& MakeButton(engine::SceneObject& parent, const char* name, const std::string& label, ButtonLook look,
                           Vec2 position) {
    const Vec2 size{320, 104};
    auto& lip = Centred(parent, name, position, size);
    Panel(lip, Box("stand-in button lip", HexColor(look.Lip), HexColor(look.Lip), 16, 0));
    // The face is 6 units shorter than the lip and raised by 3, so their top edges meet and a 6
    // unit strip of the lip shows below. In a lip from -52 to 52 the face runs from -46 to 52.
    auto& face = Node(lip, "Face", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 3}, {0, -6});
    Panel(face, Box("stand-in button face", HexColor(look.Face), HexColor(look.Face), 16, 0));
    face.Get<engine::Image>()->RaycastTarget = false;
    Words(face, "Label", label, "title", 40, HexColor(look.Text), {0, 0}, size);
    return lip.Add<engine::Button>();
}

// The switch has no default, so a compiler that checks enum switches can point out a kind without
// a label. The last return serves a value outside the cases.
const char* KindLabel(StandInCardKind kind) {
    switch (kind) {
        case StandInCardKind::Video:
            return "激励视频";
        case StandInCardKind::Interstitial:
            return "插屏广告";
        case StandInCardKind::Splash:
            return "开屏广告";
        case StandInCardKind::Banner:
            return "横幅广告";
        case StandInCardKind::Native:
            return "原生广告";
        case StandInCardKind::Icon:
            return "图标广告";
        case StandInCardKind::Board:
            return "信息板";
        case StandInCardKind::MoreGames:
            return "更多游戏";
        case StandInCardKind::Details:
            return "广告详情";
    }
    return "广告";
}

// Kinds are modal unless named here. This must agree with the switch in Rebuild: the kinds named
// here are the ones drawn without a backdrop, and a new kind falls to the default branch, which
// has one.
bool Modal(StandInCardKind kind) {
    return kind != StandInCardKind::Banner && kind != StandInCardKind::Native && kind != StandInCardKind::Icon;
}
}  // namespace

void StandInScreen::Show(std::shared_ptr<StandInPlugin> shown) {
    plugin = std::move(shown);
    // All bits set is a version the plugin is not expected to reach, so the next OnFrame rebuilds
    // even if the new plugin's version equals the one last drawn.
    shownVersion = ~std::uint64_t{0};
}

void StandInScreen::OnFrame() {
    if (!plugin) return;
    // Keys come before the version check, so if one changes the cards the change is drawn in this
    // same frame.
    if (DeveloperKeys) ReadDeveloperKeys();
    if (plugin->CardsVersion() == shownVersion) return;
    // Stored before the rebuild: a version that moved on meanwhile would still differ next frame
    // and be drawn then.
    shownVersion = plugin->CardsVersion();
    Rebuild();
}

void StandInScreen::ReadDeveloperKeys() {
    auto* input = TheWorld().Service<engine::InputSystem>();
    if (!input) return;
    // The names are looked up once, on the first call that finds an input system, and kept for
    // later frames.
    static const engine::Scancode f5 = engine::ScancodeFromName("F5"), f6 = engine::ScancodeFromName("F6"),
                                  f7 = engine::ScancodeFromName("F7"), f8 = engine::ScancodeFromName("F8");
    const auto& keys = input->Raw();
    if (keys.KeyDown(f5)) plugin->SendUnasked("SDKCallQND", "153|0");
    if (keys.KeyDown(f6)) plugin->SendUnasked("SDKCallQND", "902|0");
    if (keys.KeyDown(f7)) plugin->SendUnasked("LoadSuccessed");
    if (keys.KeyDown(f8)) {
        // The flag is flipped before the log line reads it, so the message names the answer now in
        // force: from false it becomes true and reports 802|0.
        plugin->FailInit = !plugin->FailInit;
        engine::log::Info("stand-in: the next \"800\" is answered with {}", plugin->FailInit ? "802|0" : "801|0");
    }
}

void StandInScreen::Rebuild() {
    // The pointers are copied first because destroying a child may alter the list being walked.
    const std::vector<engine::SceneObject*> old(Owner().Children().begin(), Owner().Children().end());
    for (auto* child : old) child->Destroy();
    const Vec4 panel = HexColor("#18232F");
    const Vec4 card = HexColor("#2A3A4C");
    const Vec4 edge = WithAlpha(Cream, 0.16f);
    // The handlers hold the plugin weakly, so a button does not keep it alive, and a press after
    // it is gone does nothing. They carry the card's id rather than a pointer to the card, since
    // the plugin's list may change before the press.
    std::weak_ptr<StandInPlugin> weak = plugin;
    auto press = [this, weak](engine::Button& button, int id, StandInButton which) {
        button.OnClick.Add(*this, [weak, id, which] {
            if (auto shown = weak.lock()) shown->Press(id, which);
        });
    };

    // Cards that sit beside the game first, then those that take the screen, so a modal card and
    // its buttons are never under a banner.
    std::vector<const StandInCard*> ordered;
    // Each pass keeps the plugin's order within its group: Video, Banner, Splash, Icon becomes
    // Banner, Icon, Video, Splash. The pointers refer to the plugin's entries, so that list must
    // stay unchanged until the layout loop ends.
    for (const auto& shown : plugin->Cards())
        if (!Modal(shown.Kind)) ordered.push_back(&shown);
    for (const auto& shown : plugin->Cards())
        if (Modal(shown.Kind)) ordered.push_back(&shown);

    for (const StandInCard* entry : ordered) {
        const StandInCard& shown = *entry;
        const std::string title = fmt::format("{} · {}", KindLabel(shown.Kind), shown.Code);
        auto& root = Node(Owner(), "Card", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        switch (shown.Kind) {
            case StandInCardKind::Banner: {
                // Anchor and pivot are both at the bottom centre, so the strip rests on the lower
                // edge at any screen width.
                auto& strip = Node(root, "Banner", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 0}, {960, 128});
                Panel(strip, Box("stand-in card", card, edge, 16, 2));
                Words(strip, "Label", title, "body", 28, Cream, {0, 0}, {900, 100});
                break;
            }
            case StandInCardKind::Icon: {
                // The pivot is the icon's right edge, so -32 leaves a 32 unit margin to the
                // screen's side, and 120 lifts it above the middle.
                auto& icon = Node(root, "Icon", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-32, 120}, {176, 176});
                Panel(icon, Box("stand-in card", card, edge, 16, 2));
                Words(icon, "Label", title, "body", 22, Cream, {0, 0}, {160, 160});
                break;
            }
            case StandInCardKind::Native: {
                // The plugin's rectangle is in screen pixels from the top left; the canvas is in
                // reference pixels.
                const float scale = Owner().Get<engine::Canvas>()->ScaleFactor();
                // A native card must have its Rect set, for it is read without a check. The four
                // parts are used as left, top, width and height. A scale of zero or less counts as
                // 1, which avoids dividing by zero. At scale 1.5, {300, 150, 600, 300} becomes
                // {200, 100, 400, 200}.
                const Vec4 r = *shown.Rect / (scale > 0 ? scale : 1.0f);
                // Positions grow upwards from the top left anchor while the rectangle's y grows
                // downwards, hence the minus: a top of 100 is placed at -100.
                auto& box = Node(root, "Native", {0, 1}, {0, 1}, {0, 1}, {r.x, -r.y}, {r.z, r.w});
                // The alpha fades the box alone; the label keeps its full colour.
                Panel(box, Box("stand-in card", card, edge, 16, 2), shown.Alpha);
                Words(box, "Label", title, "body", 28, Cream, {0, 0}, {r.z, r.w});
                if (shown.InfoButton) {
                    // The information button: the game measured it apart, in the same pixels.
                    const Vec4 b = *shown.InfoButton / (scale > 0 ? scale : 1.0f);
                    // A child of the root and not of the box, because its rectangle is measured
                    // from the screen's corner too.
                    auto& info = Node(root, "Info", {0, 1}, {0, 1}, {0, 1}, {b.x, -b.y}, {b.z, b.w});
                    Panel(info, Box("stand-in info", HexColor("#3B5068"), WithAlpha(Cream, 0.5f), 8, 2));
                    // The font is half the button's height, held between 12 and 24: a height of 16
                    // gives 12, 30 gives 15 and 60 gives 24.
                    Words(info, "Label", "详情", "body", std::max(12.0f, std::min(24.0f, b.w * 0.5f)), Cream, {0, 0},
                          {b.z, b.w});
                }
                break;
            }
            case StandInCardKind::Video: {
                // A dim backdrop takes every touch meant for the game below.
                Panel(Node(root, "Backdrop", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}),
                      Box("stand-in backdrop", {0, 0, 0, 1}, {0, 0, 0, 1}, 1, 0), 0.45f);
                // Opaque: a video covers what it stands over.
                auto& dialog = Centred(root, "Video", {0, 0}, {880, 560});
                Panel(dialog, Box("stand-in panel", panel, HexColor("#4A5662"), 20, 2));
                Node(dialog, "Accent", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 168}, {120, 6})
                    .Add<engine::Image>()
                    .SetColor(HexColor("#D9581F"));
                Words(dialog, "Title", "激励视频", "title", 48, Cream, {0, 212}, {800, 72});
                auto& screen = Centred(dialog, "Screen", {0, 36}, {784, 232});
                Panel(screen, Box("stand-in card", card, edge, 16, 2));
                Words(screen, "Playing", "视频播放中", "body", 32, Cream, {0, 22}, {740, 56});
                Words(screen, "Slot", fmt::format("广告位 {} · 桌面占位", shown.Code), "body", 22, Muted, {0, -40},
                      {740, 40});
                // The two buttons are 320 wide with centres at -176 and 176, which leaves a gap of
                // 32 between them. Each reports its own answer for the same card id.
                press(MakeButton(dialog, "Finish", "看完领取", Reward, {-176, -186}), shown.Id, StandInButton::Finish);
                press(MakeButton(dialog, "Skip", "跳过", Secondary, {176, -186}), shown.Id, StandInButton::Skip);
                break;
            }
            // Takes interstitials, splashes, boards, more games and details, as well as a kind
            // that has no case of its own. Their one button reports Close.
            default: {
                Panel(Node(root, "Backdrop", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}),
                      Box("stand-in backdrop", {0, 0, 0, 1}, {0, 0, 0, 1}, 1, 0), 0.6f);
                // A splash covers the whole screen at any shape; the others are centred cards.
                const bool whole = shown.Kind == StandInCardKind::Splash;
                // For a splash this size does not set the node, which stretches with the screen;
                // it only gives the text widths and the button's height, as if the screen were
                // 1920 by 1080.
                const Vec2 size = whole ? Vec2{1920, 1080} : Vec2{1100, 640};
                auto& dialog = whole ? Node(root, "Placeholder", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})
                                     : Centred(root, "Placeholder", {0, 0}, size);
                if (whole)
                    dialog.Add<engine::Image>().SetColor(panel);
                else
                    Panel(dialog, Box("stand-in panel", WithAlpha(panel, 0.94f), edge, 20, 2));
                Words(dialog, "Title", title, "title", 48, Cream, {0, 60}, {size.x - 48, 80});
                Words(dialog, "Note", "桌面占位", "body", 28, Muted, {0, -10}, {size.x - 48, 48});
                // The button's centre is 96 above the lower edge: -224 on a card 640 high, -444 on
                // a splash.
                press(MakeButton(dialog, "Close", "关闭", Secondary, {0, -size.y / 2 + 96}), shown.Id,
                      StandInButton::Close);
                break;
            }
        }
    }
}

}  // namespace game::publisher
