/*
 * Builds one fixed game screen out of canvas objects, giving tests a realistic load of images,
 * labels and buttons. BuildHud makes the canvas and a single set of shared sprites, then adds the
 * groups corner by corner through small helpers that place a node, tint an image on it, label it
 * or add a key cap. The amounts, bars and texts are constants, so two builds with the same texture
 * ask for the same layout. The caller gets plain pointers to a few nodes; the world owns them, and
 * they are good only while those objects live.
 */
#include "tests/engine/ui/hud_screen.h"

#include "engine/scene/world.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/draw/sprite.h"
#include "engine/ui/draw/ui_color.h"
#include "engine/ui/layout/canvas.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"

namespace engine::testing {
namespace {

// One set of shapes for the whole screen, so dozens of images share six sprites. They are mostly
// plain white because the colour comes from each image's tint; only the cap carries a dark second
// colour of its own.
struct Kit {
    std::shared_ptr<const Sprite> Panel = Sprite::RoundedBox("hud panel", Vec4(1), Vec4(1), 20, 0);
    std::shared_ptr<const Sprite> Round = Sprite::RoundedBox("hud round", Vec4(1), Vec4(1), 16, 0);
    std::shared_ptr<const Sprite> Cap = Sprite::RoundedBox("hud cap", Vec4(1), HexColor("#0E151E"), 8, 2);
    std::shared_ptr<const Sprite> Pill = Sprite::RoundedBox("hud pill", Vec4(1), Vec4(1), 30, 0);
    std::shared_ptr<const Sprite> Disc = Sprite::Disc("hud disc", Vec4(1), Vec4(1), 128, 0);
    std::shared_ptr<const Sprite> Ring = Sprite::Disc("hud ring", Vec4(0), Vec4(1), 128, 4);
};

// A node anchored at `anchor` with its centre `offset` from it.
SceneObject& At(SceneObject& parent, const char* name, Vec2 anchor, Vec2 offset, Vec2 size) {
    // Both anchors are the same point and the pivot is the centre, so `size` is absolute. That is
    // why offsets below are written as margin plus half the size: the 240 wide map with a margin
    // of 32 sits at 32 + 120 from the left and -32 - 120 from the top.
    auto& node = parent.AddChild(name);
    node.Add<RectTransform>().Place(anchor, anchor, {0.5f, 0.5f}, offset, size);
    return node;
}

// Boxes stay sliced so they can take any size; discs and rings pass false and are drawn whole. The
// image is returned so that a caller can still change its type or its raycast flag.
Image& Fill(SceneObject& node, const std::shared_ptr<const Sprite>& sprite, Vec4 color, bool sliced = true) {
    auto& image = node.Add<Image>();
    image.SetSprite(sprite);
    image.SetType(sliced ? ImageType::Sliced : ImageType::Simple);
    image.SetColor(color);
    return image;
}

Text& Words(SceneObject& parent, const std::string& text, const char* font, float size, Vec4 color, Vec2 offset,
            Vec2 box, TextAlign align = TextAlign::MiddleCenter, Vec2 anchor = {0.5f, 0.5f}) {
    // On a side anchor the offset is the distance of the text box's near edge.
    if (anchor.x == 0) offset.x += box.x * 0.5f;
    // Mirrors the left case: with offset -40 and a box 80 wide the centre lands at -80, which puts
    // the right edge exactly 40 inside the parent.
    if (anchor.x == 1) offset.x -= box.x * 0.5f;
    auto& node = At(parent, "Text", anchor, offset, box);
    auto& words = node.Add<Text>();
    words.SetFont(font);
    words.SetFontSize(size);
    words.SetColor(color);
    words.SetAlignment(align);
    words.SetText(text);
    // A label must not catch the finger, or it would take the press meant for the button it lies
    // on.
    words.RaycastTarget = false;
    return words;
}

void KeyCap(SceneObject& parent, const Kit& kit, const std::string& key, Vec2 offset) {
    // Longer names widen the cap by 20 per character plus 16: "LMB" gives 76 and "Space" 116,
    // while a single letter keeps the 36 square. The size counts bytes, so this fits ASCII key
    // names only.
    float width = key.size() > 1 ? 20.0f * static_cast<float>(key.size()) + 16 : 36;
    auto& cap = At(parent, "Key", {0.5f, 0.5f}, offset, {width, 36});
    Fill(cap, kit.Cap, HexColor("#F7EEDB"));
    Words(cap, key, "body", 20, HexColor("#18232F"), {0, 0}, {width, 36});
}

// A round action button with a key cap below it.
SceneObject& Action(SceneObject& parent, const Kit& kit, const char* name, const std::string& key, Vec2 anchor,
                    Vec2 offset, float diameter, Vec4 face) {
    auto& node = At(parent, name, anchor, offset, {diameter, diameter});
    Fill(node, kit.Disc, face, false);
    auto& rim = At(node, "Rim", {0.5f, 0.5f}, {0, 0}, {diameter, diameter});
    // The rim covers the whole face, so it is taken out of raycasts and the press reaches the node
    // that has the button.
    Fill(rim, kit.Ring, HexColor("#F7EEDB", 0.5f), false).RaycastTarget = false;
    node.Add<Button>();
    // Half a diameter down puts the middle of the cap on the lower edge of the disc, so the cap
    // straddles it.
    KeyCap(node, kit, key, {0, -diameter * 0.5f});
    return node;
}

}  // namespace

HudParts BuildHud(World& world, UiSystem& ui, unsigned mapTexture) {
    (void)ui;
    Kit kit;
    HudParts parts;
    auto& canvas = world.CreateObject("Hud");
    canvas.Add<Canvas>();
    parts.Canvas = &canvas;
    Vec4 panel = HexColor("#18232F", 0.86f), cream = HexColor("#F7EEDB"), round = HexColor("#18232F", 0.68f);

    // Top left: map, level and bars, quest.
    auto& map = At(canvas, "Map", {0, 1}, {32 + 120, -32 - 120}, {240, 240});
    map.Add<Image>().ShowTexture(mapTexture, true);
    Words(map, "N", "title", 28, cream, {0, 120}, {40, 40});
    parts.Map = &map;
    auto& stats = At(canvas, "Stats", {0, 1}, {300 + 240, -32 - 75}, {480, 150});
    Fill(stats, kit.Panel, panel);
    auto& level = At(stats, "Level", {0, 0.5f}, {80, 0}, {116, 116});
    Image& levelRing = Fill(level, kit.Ring, HexColor("#FF8F4D"), false);
    // Has to follow Fill, which set the type to Simple. The 0.65 matches the third bar and the
    // "650 / 1000" text; change the three together.
    levelRing.SetType(ImageType::Filled);
    levelRing.SetFill(FillMethod::Radial360);
    levelRing.SetFillAmount(0.65f);
    Words(level, "12", "title", 48, cream, {0, 6}, {100, 60});
    const char* bars[] = {"#F04A4F", "#86D765", "#FF8F4D"};
    float fills[] = {0.95f, 0.55f, 0.65f};
    for (int i = 0; i < 3; ++i) {
        // The three tracks sit at 40, 0 and -40 around the panel's middle line, in step with the
        // texts at 40 and -40 on the right.
        auto& track = At(stats, "Track", {0, 0.5f}, {275, 40 - i * 40.0f}, {210, 24});
        Fill(track, kit.Round, HexColor("#0E151E"));
        auto& fill = track.AddChild("Fill");
        // With no size of its own the fill takes its extent from the anchors: 0.55 of a 210 wide
        // track is 115.5, at full height. Resizing the track therefore keeps the proportion.
        fill.Add<RectTransform>().Place({0, 0}, {fills[i], 1}, {0, 0.5f}, {0, 0}, {0, 0});
        Fill(fill, kit.Round, HexColor(bars[i]));
    }
    Words(stats, "390", "title", 28, cream, {-40, 40}, {80, 40}, TextAlign::MiddleRight, {1, 0.5f});
    Words(stats, "650 / 1000", "title", 24, HexColor("#A9B7C4"), {-60, -40}, {140, 40}, TextAlign::MiddleRight,
          {1, 0.5f});
    auto& quest = At(canvas, "Quest", {0, 1}, {300 + 240, -200 - 45}, {480, 90});
    Fill(quest, kit.Panel, panel);
    Words(quest, "码头疑云", "title", 28, HexColor("#FF8F4D"), {-60, 18}, {300, 40}, TextAlign::MiddleLeft);
    Words(quest, "前往旧码头找老周", "body", 28, cream, {-60, -18}, {300, 40}, TextAlign::MiddleLeft);
    Words(quest, "240 m", "title", 32, cream, {-50, 18}, {100, 40}, TextAlign::MiddleRight, {1, 0.5f});

    // Top centre: wanted stars.
    auto& stars = At(canvas, "Wanted", {0.5f, 1}, {0, -32 - 30}, {270, 60});
    Fill(stars, kit.Pill, round);
    for (int i = 0; i < 5; ++i) {
        // Five discs, 50 apart, run from -100 to 100 and so stay centred; the first two are lit
        // and the rest are faint.
        auto& star = At(stars, "Star", {0.5f, 0.5f}, {-100 + i * 50.0f, 0}, {36, 36});
        Fill(star, kit.Disc, i < 2 ? cream : HexColor("#F7EEDB", 0.25f), false);
    }

    // Top right: currencies, pause, menu row, weapon.
    struct Pill {
        const char *amount, *color;
    } pills[] = {{"28,450", "#FFC844"}, {"360", "#4FDDF0"}, {"5", "#BBA0FF"}};
    // The right edge of the next pill, measured from the right side of the screen. It starts at
    // -168, clear of the pause button, whose left edge is at -136.
    float right = -32 - 112 - 24;
    // Runs backwards because pills are laid from right to left, which leaves the array in reading
    // order. The 130 wide pill is centred at -233 and ends at -298; the next one starts at -314,
    // after the gap of 16.
    for (int i = 2; i >= 0; --i) {
        float width = i == 0 ? 220.0f : i == 1 ? 170.0f : 130.0f;
        auto& pill = At(canvas, "Pill", {1, 1}, {right - width * 0.5f, -32 - 35}, {width, 64});
        Fill(pill, kit.Pill, round);
        auto& coin = At(pill, "Coin", {0, 0.5f}, {32, 0}, {40, 40});
        Fill(coin, kit.Disc, HexColor(pills[i].color), false);
        // The text begins 60 from the left, past the coin, and gives up 60 on the right for the
        // plus button: a 220 wide pill leaves it 100.
        Words(pill, pills[i].amount, "title", 32, HexColor(pills[i].color), {60, 0}, {width - 120, 50},
              TextAlign::MiddleLeft, {0, 0.5f});
        auto& plus = At(pill, "Plus", {1, 0.5f}, {-32, 0}, {40, 40});
        Fill(plus, kit.Disc, cream, false);
        Words(plus, "+", "title", 32, HexColor("#18232F"), {0, 2}, {40, 40});
        plus.Add<Button>();
        right -= width + 16;
    }
    auto& pause = At(canvas, "Pause", {1, 1}, {-32 - 56, -32 - 48}, {96, 96});
    Fill(pause, kit.Round, round);
    Words(pause, "II", "title", 44, cream, {0, 0}, {96, 96});
    pause.Add<Button>();
    const char* menu[] = {"增益", "礼包", "转盘", "签到", "升级", "商店"};
    for (int i = 0; i < 6; ++i) {
        // Counted from the right, so the last entry sits at -84 and the first at -684; steps of
        // 120 leave 16 between the 104 wide items. The label also serves as the object's name.
        auto& item = At(canvas, menu[i], {1, 1}, {-32 - 52 - (5 - i) * 120.0f, -150 - 56}, {104, 104});
        Fill(item, kit.Round, i == 5 ? HexColor("#D9581F") : round);
        Words(item, menu[i], "body", 22, cream, {0, -30}, {100, 30});
        item.Add<Button>();
        if (i == 1 || i == 3 || i == 4) {
            auto& badge = At(item, "Badge", {1, 1}, {-6, -6}, {32, 32});
            Fill(badge, kit.Disc, HexColor("#F04A4F"), false);
            Words(badge, i == 4 ? "3" : "!", "title", 22, cream, {0, 0}, {32, 32});
        }
    }
    auto& weapon = At(canvas, "Weapon", {1, 1}, {-32 - 156, -290 - 50}, {312, 100});
    Fill(weapon, kit.Panel, panel);
    Words(weapon, "24", "title", 56, cream, {-40, 8}, {120, 70}, TextAlign::MiddleRight, {1, 0.5f});
    Words(weapon, "/ 180", "title", 24, HexColor("#A9B7C4"), {-40, -32}, {120, 30}, TextAlign::MiddleRight, {1, 0.5f});

    // Bottom left: the move tutorial, the stick, the log.
    auto& tip = At(canvas, "Tip", {0, 0}, {32 + 250, 580}, {500, 140});
    Fill(tip, kit.Panel, panel);
    auto& tipEdge = At(tip, "Edge", {0.5f, 0}, {0, 2}, {500, 4});
    Fill(tipEdge, kit.Round, HexColor("#D9581F"));
    Words(tip, "移动", "title", 40, HexColor("#FF8F4D"), {140, 30}, {300, 50}, TextAlign::MiddleLeft, {0, 0.5f});
    Words(tip, "拖动摇杆，走向目标", "body", 28, cream, {140, -25}, {340, 40}, TextAlign::MiddleLeft, {0, 0.5f});
    // The arrow's lower edge, 420 - 45, meets the top of the stick's rim, 230 + 145: both are at
    // 375. Moving or resizing the stick means moving the arrow too.
    auto& arrow = At(canvas, "Arrow", {0, 0}, {210, 420}, {70, 90});
    Fill(arrow, kit.Round, HexColor("#D9581F"));
    auto& stick = At(canvas, "Stick", {0, 0}, {210, 230}, {276, 276});
    Fill(stick, kit.Disc, round, false);
    auto& stickRim = At(stick, "Rim", {0.5f, 0.5f}, {0, 0}, {290, 290});
    // Rim and thumb are both kept out of raycasts, so a touch on them lands on the stick node
    // itself, the one handed back in `parts`.
    Fill(stickRim, kit.Ring, HexColor("#FF8F4D"), false).RaycastTarget = false;
    auto& thumb = At(stick, "Thumb", {0.5f, 0.5f}, {0, 0}, {110, 110});
    Fill(thumb, kit.Disc, cream, false).RaycastTarget = false;
    parts.Stick = &stick;
    const char* keys[] = {"W", "A", "S", "D"};
    // KeyCap anchors to the centre and returns nothing, so the caps are made first and moved
    // afterwards.
    for (int i = 0; i < 4; ++i) KeyCap(canvas, kit, keys[i], {0, 0});
    for (int i = 0; i < 4; ++i) {
        // Finds the caps as the canvas's last four children. Nothing else may be added to the
        // canvas between the two loops, or the wrong nodes would be moved. The caps land at 150 to
        // 270, centred under the stick at 210, and keep their size.
        auto* cap = canvas.Child(canvas.ChildCount() - 4 + i)->Get<RectTransform>();
        cap->Place({0, 0}, {0, 0}, {0.5f, 0.5f}, {150 + i * 40.0f, 60}, cap->SizeDelta());
    }
    const char* logLines[] = {"步枪弹药 +30", "经验 +40", "金币 +250"};
    for (int i = 0; i < 3; ++i) {
        auto& line = At(canvas, "Log", {0, 0}, {420 + 130, 170 - i * 56.0f}, {260, 46});
        Fill(line, kit.Pill, round);
        Words(line, logLines[i], "body", 22, cream, {30, 0}, {200, 40}, TextAlign::MiddleLeft);
    }

    // Bottom right: fire with the actions in two arcs.
    parts.Fire = &Action(canvas, kit, "Fire", "LMB", {1, 0}, {-176, 196}, 196, HexColor("#D9581F"));
    // From here most x offsets are Fire's own -176 less a distance, so moving Fire means changing
    // that number in these lines as well. The y values are plain heights above the bottom edge.
    parts.Jump = &Action(canvas, kit, "Jump", "Space", {1, 0}, {-176 - 230, 130}, 136, round);
    Action(canvas, kit, "Kick", "R", {1, 0}, {-176 - 220, 330}, 112, round);
    Action(canvas, kit, "Sprint", "Shift", {1, 0}, {-176 - 380, 290}, 112, round);
    Action(canvas, kit, "Crouch", "C", {1, 0}, {-176 - 400, 130}, 112, round);
    Action(canvas, kit, "Rope", "E", {1, 0}, {-176 - 100, 420}, 112, round);
    Action(canvas, kit, "Fly", "Q", {1, 0}, {-90, 420}, 112, round);
    Action(canvas, kit, "GetIn", "F", {1, 0}, {-176 - 360, 480}, 120, cream);

    // The crosshair.
    auto& cross = At(canvas, "Cross", {0.5f, 0.5f}, {0, 0}, {8, 8});
    // The dot lies in the middle of the screen and must not swallow a touch there.
    Fill(cross, kit.Disc, cream, false).RaycastTarget = false;
    return parts;
}

}  // namespace engine::testing
