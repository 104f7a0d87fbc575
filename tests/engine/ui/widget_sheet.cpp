/*
 * Builds a sample screen showing the interface's widgets: palette, buttons, settings, type sizes,
 * tabs, toasts, dialogue and a confirmation box. MakeKit prepares the shared sprites, and small
 * helpers place nodes and dress them with images and text. BuildWidgetSheet writes the layout for
 * 1920x1080, measured mostly from the top left, and ends by moving the canvas's direct children to
 * the anchors that suit their place. It hands back pointers to the nodes callers work with later.
 */
#include "tests/engine/ui/widget_sheet.h"

#include <filesystem>

#include "engine/scene/world.h"
#include "engine/ui/draw/icon_sheet.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/draw/sprite.h"
#include "engine/ui/draw/ui_color.h"
#include "engine/ui/layout/canvas.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/toggle.h"

namespace engine::testing {
namespace {

// The shapes of the sheet, held by shared pointers so that one sprite serves many images. Most are
// plain white and get their colour from the image; Panel carries its own colours and is shown with
// white.
struct Kit {
    std::shared_ptr<const Sprite> Panel, Card, Round16, Round8, Pill, Disc, Ring;
    SpriteLibrary Icons;  // the baked widget icons, when the build has made them
    // A button's icon; the plain disc where the sheet is not baked.
    std::shared_ptr<const Sprite> Icon(const std::string& name) const {
        // The fallback needs Disc to be set, as MakeKit does, or a missing icon would give a null
        // sprite.
        auto icon = Icons.Find(name);
        return icon ? icon : Disc;
    }
};

// The build bakes the icon sheet beside the programs: build/<preset>/resources/Icons.
std::string WidgetIconSheet() {
    std::error_code error;
    // The error_code overload does not throw. If the link can't be read the path is empty, and the
    // result becomes the relative ../resources/Icons/widgets.png, which MakeKit checks for before
    // loading.
    auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return (program.parent_path() / ".." / "resources" / "Icons" / "widgets.png").string();
}

Kit MakeKit() {
    Kit kit;
    kit.Panel = Sprite::RoundedBox("panel", HexColor("#18232F", 0.86f), HexColor("#F7EEDB", 0.16f), 20, 2);
    kit.Card = Sprite::RoundedBox("card", Vec4(1), Vec4(1), 16, 0);
    kit.Round16 = Sprite::RoundedBox("round16", Vec4(1), Vec4(1), 16, 0);
    kit.Round8 = Sprite::RoundedBox("round8", Vec4(1), Vec4(1), 8, 0);
    kit.Pill = Sprite::RoundedBox("pill", Vec4(1), Vec4(1), 36, 0);
    kit.Disc = Sprite::Disc("disc", Vec4(1), Vec4(1), 64, 0);
    kit.Ring = Sprite::Disc("ring", Vec4(0), Vec4(1), 128, 10);
    // Without the sheet Icons stays empty: Icon() then gives the disc, and the tabs leave their
    // pictures out.
    if (std::filesystem::exists(WidgetIconSheet())) LoadIconSheet(kit.Icons, WidgetIconSheet(), 2);
    return kit;
}

// One anchor serves as both minimum and maximum, so size is the real size whatever the parent
// measures. With the anchor {0, 1} and the default pivot, position runs from the parent's top left
// to the node's top left, and y is negative going down: {32, -124} is 32 right and 124 below.
SceneObject& Place(SceneObject& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot = {0, 1}) {
    auto& node = parent.AddChild(name);
    node.Add<RectTransform>().Place(anchor, anchor, pivot, position, size);
    return node;
}

// Sliced suits boxes stretched to many sizes, as it keeps their corners unstretched. The image is
// returned so that callers showing icons and discs can switch it to Simple.
Image& Box(SceneObject& node, const std::shared_ptr<const Sprite>& sprite, Vec4 color) {
    auto& image = node.Add<Image>();
    image.SetSprite(sprite);
    image.SetType(ImageType::Sliced);
    image.SetColor(color);
    return image;
}

Text& Label(SceneObject& parent, const std::string& text, const char* font, float size, Vec4 color, Vec2 position,
            Vec2 box, TextAlign align = TextAlign::MiddleLeft) {
    // The box hangs from the parent's top left whatever the alignment, which only moves the text
    // inside the box. To centre a caption, callers pass a box as large as the parent.
    auto& node = Place(parent, "Label", {0, 1}, position, box);
    auto& label = node.Add<Text>();
    label.SetFont(font);
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetAlignment(align);
    label.SetText(text);
    // Keeps captions out of hit testing, so that the control under the text is the one hit.
    label.RaycastTarget = false;
    return label;
}

// The title only names the node and draws nothing. Callers add the visible caption themselves.
SceneObject& Panel(SceneObject& canvas, const Kit& kit, const char* title, Vec2 position, Vec2 size) {
    auto& panel = Place(canvas, title, {0, 1}, position, size);
    Box(panel, kit.Panel, Vec4(1));
    return panel;
}

void Heading(SceneObject& canvas, const Kit& kit, const std::string& title, Vec2 position) {
    // The bar sits 10 below the given position and the text starts 18 to its right, so position is
    // the top left of the whole heading.
    auto& bar = Place(canvas, "Bar", {0, 1}, position + Vec2(0, -10), {6, 30});
    Box(bar, kit.Round8, HexColor("#D9581F"));
    Label(canvas, title, "title", 32, HexColor("#F7EEDB"), position + Vec2(18, 0), {400, 50});
}

// A button with a lip under its face; the face sinks 6 when pressed.
Button& LipButton(SceneObject& parent, const Kit& kit, const std::string& text, const char* icon, Vec4 face, Vec4 lip,
                  Vec4 ink, Vec2 position, Vec2 size, int state) {
    auto& root = Place(parent, text.c_str(), {0, 1}, position, size);
    auto& lipNode = Place(root, "Lip", {0, 1}, {0, -6}, size);
    // State is 0 for normal, 1 for held and 2 for disabled. The lip is made before the face, so
    // the face lies over it and leaves 6 units showing below.
    Box(lipNode, kit.Round16, state == 2 ? HexColor("#232B34") : lip);
    auto& faceNode = Place(root, "Face", {0, 1}, {0, 0}, size);
    Image& faceImage = Box(faceNode, kit.Round16, face);
    // Icon and text are set out from the middle of the face. For a width of 200 the icon covers 10
    // to 50 and the text starts at 60; for 210 both move 5 to the right.
    auto& dot = Place(faceNode, "Icon", {0, 0.5f}, {size.x * 0.5f - 90, 0}, {40, 40}, {0, 0.5f});
    Box(dot, kit.Icon(icon), ink).SetType(ImageType::Simple);
    Label(faceNode, text, "title", 40, ink, {size.x * 0.5f - 40, 0}, {160, size.y});
    auto& button = root.Add<Button>();
    // The button recolours this image alone. That is why the lip picks its own grey when disabled
    // and the caller passes a grey ink.
    button.TargetGraphic = faceImage;
    button.Face = faceNode;
    button.DisabledColor = HexColor("#2B343F");
    if (state == 1) {
        PointerEventData press;
        press.PointerId = 99;
        // No release follows here, so the button stays down for as long as nothing else lets it
        // go.
        button.OnPointerDown(press);  // shown held, for the picture
    }
    if (state == 2) button.SetInteractable(false);
    return button;
}

}  // namespace

// The world owns the nodes, and the returned pointers hold only while those nodes live.
// Coordinates are canvas units for 1920x1080; the loop at the end keeps that picture unchanged and
// decides how groups spread on other ratios.
SheetParts BuildWidgetSheet(World& world, UiSystem& ui) {
    Kit kit = MakeKit();
    SheetParts parts;
    auto& canvasObject = world.CreateObject("Sheet");
    canvasObject.Add<Canvas>();
    parts.Canvas = &canvasObject;
    auto& background = Place(canvasObject, "Background", {0.5f, 0.5f}, {0, 0}, {0, 0}, {0.5f, 0.5f});
    // With the anchors on opposite corners and no extra size, the rectangle equals the canvas at
    // any screen size. The final loop leaves it alone for the same reason.
    background.Get<RectTransform>()->SetAnchors({0, 0}, {1, 1});
    background.Add<Image>().SetColor(HexColor("#1B2836"));

    // Title and palette.
    auto& mark = Place(canvasObject, "Mark", {0, 1}, {40, -30}, {80, 80});
    Box(mark, kit.Disc, HexColor("#D9581F")).SetType(ImageType::Simple);
    Label(canvasObject, "红隼湾", "title", 64, HexColor("#F7EEDB"), {140, -20}, {240, 100});
    Label(canvasObject, "界面组件", "title", 36, HexColor("#A9B7C4"), {350, -40}, {240, 80});
    // The hex digits carry no hash because the same string is also drawn as the caption under the
    // colour's name.
    const char* swatches[][2] = {{"面板", "18232F"},   {"卡片", "2A3A4C"}, {"文字", "F7EEDB"},
                                 {"强调", "D9581F"},   {"金币", "FFC844"}, {"宝石", "4FDDF0"},
                                 {"视频券", "BBA0FF"}, {"生命", "F04A4F"}, {"体力", "86D765"}};
    for (int i = 0; i < 9; ++i) {
        // The last chip starts at 560 + 8 * 148 = 1744 and its captions end at 1910, just inside
        // 1920. A tenth colour would not fit in this row.
        float x = 560 + i * 148.0f;
        auto& chip = Place(canvasObject, "Chip", {0, 1}, {x, -36}, {56, 56});
        Box(chip, kit.Round8, HexColor(swatches[i][1]));
        Label(canvasObject, swatches[i][0], "body", 22, HexColor("#F7EEDB"), {x + 66, -32}, {100, 30});
        Label(canvasObject, swatches[i][1], "body", 18, HexColor("#A9B7C4"), {x + 66, -62}, {100, 28});
    }

    // Buttons in their three states.
    auto& buttons = Panel(canvasObject, kit, "Buttons", {32, -124}, {760, 440});
    Label(buttons, "按钮", "title", 32, HexColor("#F7EEDB"), {30, -10}, {200, 50});
    const char* states[] = {"常态", "按下", "禁用"};
    // The column number doubles as the state given to LipButton below, so the captions must keep
    // the order normal, held, disabled.
    for (int s = 0; s < 3; ++s)
        Label(buttons, states[s], "body", 22, HexColor("#F7EEDB"), {100 + s * 220.0f, -50}, {200, 40},
              TextAlign::MiddleCenter);
    struct Kind {
        const char *name, *text, *icon, *face, *lip, *ink;
    } kinds[] = {{"主要", "确定", "check-circle-fill", "#D9581F", "#8F3510", "#F7EEDB"},
                 {"次要", "返回", "arrow-left-circle-fill", "#3B5068", "#1F2C3A", "#F7EEDB"},
                 {"奖励", "领取", "play-btn-fill", "#FFC844", "#A86E0C", "#18232F"}};
    for (int k = 0; k < 3; ++k) {
        // Rows start at -100, -210 and -320. A button is 84 high with 6 of lip, so the last row
        // ends at -410 inside the panel's 440.
        float y = -100 - k * 110.0f;
        Label(buttons, kinds[k].name, "body", 22, HexColor("#F7EEDB"), {24, y - 20}, {80, 50});
        for (int s = 0; s < 3; ++s) {
            Vec4 ink = s == 2 ? HexColor("#7C8894") : HexColor(kinds[k].ink);
            LipButton(buttons, kit, kinds[k].text, kinds[k].icon, HexColor(kinds[k].face), HexColor(kinds[k].lip), ink,
                      {100 + s * 220.0f, y}, {200, 84}, s);
        }
    }

    // Settings: panel title, two toggles and a slider.
    auto& settings = Panel(canvasObject, kit, "Settings", {816, -124}, {560, 440});
    auto& header = Place(settings, "Header", {0, 1}, {0, 0}, {560, 100});
    Box(header, kit.Round16, HexColor("#2A3A4C"));
    Label(settings, "设置", "title", 48, HexColor("#F7EEDB"), {90, -10}, {160, 80});
    auto& gear = Place(settings, "Gear", {0, 1}, {24, -28}, {44, 44});
    Box(gear, kit.Icon("gear-fill"), HexColor("#D9581F")).SetType(ImageType::Simple);
    Label(settings, "面板 · 开关 · 滑条", "body", 22, HexColor("#A9B7C4"), {210, -30}, {260, 40});
    // The line starts where the 100 high header ends, so moving one means moving the other.
    auto& accentLine = Place(settings, "Line", {0, 1}, {0, -100}, {560, 3});
    accentLine.Add<Image>().SetColor(HexColor("#D9581F"));
    const char* rows[] = {"音效", "音乐"};
    for (int r = 0; r < 2; ++r) {
        float y = -130 - r * 110.0f;
        Label(settings, rows[r], "body", 32, HexColor("#F7EEDB"), {80, y - 10}, {200, 60});
        auto& rowIcon = Place(settings, "RowIcon", {0, 1}, {24, y - 22}, {36, 36});
        Box(rowIcon, kit.Icon(r == 0 ? "volume-up-fill" : "music-note"), HexColor("#F7EEDB"))
            .SetType(ImageType::Simple);
        auto& track = Place(settings, "Toggle", {0, 1}, {410, y - 10}, {120, 64});
        Image& trackImage = Box(track, kit.Pill, HexColor("#0E151E"));
        // The knob is 52 wide with its pivot at the centre, and its places count from the track's
        // left end. Off at 34 covers 8 to 60 and on at 86 covers 60 to 112, which leaves 8 at
        // either end of the 120 track.
        auto& knob = Place(track, "Knob", {0, 0.5f}, {0, 0}, {52, 52}, {0.5f, 0.5f});
        Box(knob, kit.Disc, HexColor("#F7EEDB")).SetType(ImageType::Simple);
        auto& toggle = track.Add<Toggle>();
        toggle.TargetGraphic = trackImage;
        toggle.Knob = *knob.Get<RectTransform>();
        toggle.KnobOff = {34, 0};
        toggle.KnobOn = {86, 0};
        toggle.OnColor = HexColor("#D9581F");
        toggle.OffColor = HexColor("#0E151E");
        // Comes after the knob, its two places and the colours are set, so the toggle has them
        // when its state is applied. The first row starts on and the second off.
        toggle.SetIsOnWithoutNotify(r == 0);
        if (r == 0) parts.SoundToggle = &track;
    }
    Label(settings, "视距", "body", 32, HexColor("#F7EEDB"), {80, -350}, {200, 60});
    auto& eye = Place(settings, "RowIcon", {0, 1}, {24, -362}, {36, 36});
    Box(eye, kit.Icon("eye-fill"), HexColor("#F7EEDB")).SetType(ImageType::Simple);
    auto& sliderNode = Place(settings, "Slider", {0, 1}, {170, -366}, {260, 28});
    Box(sliderNode, kit.Round8, HexColor("#0E151E"));
    auto& fill = Place(sliderNode, "Fill", {0, 0}, {0, 0}, {0, 0}, {0, 0.5f});
    // Replaces the placement just made, since Place above can give only a single anchor. Anchors
    // from 0 to 0.6 with no extra size make the fill 60 percent of the track, 156 of 260 units, at
    // its full height.
    fill.Get<RectTransform>()->Place({0, 0}, {0.6f, 1}, {0, 0.5f}, {0, 0}, {0, 0});
    Box(fill, kit.Round8, HexColor("#D9581F"));
    auto& handle = Place(sliderNode, "Handle", {0.6f, 0.5f}, {0, 0}, {56, 56}, {0.5f, 0.5f});
    Box(handle, kit.Disc, HexColor("#F7EEDB")).SetType(ImageType::Simple);
    auto& slider = sliderNode.Add<Slider>();
    slider.Fill = *fill.Get<RectTransform>();
    slider.Handle = *handle.Get<RectTransform>();
    slider.WholeNumbers = true;
    // The range goes in before the value, so that 460 is measured against 100 to 650: 360 / 550,
    // about 0.65 of the way.
    slider.SetRange(100, 650);
    slider.SetValueWithoutNotify(460);
    parts.Slider = &sliderNode;
    // This is fixed text that nothing here ties to the slider, so it has to be changed together
    // with the value above.
    Label(settings, "460", "title", 36, HexColor("#F7EEDB"), {460, -350}, {80, 60}, TextAlign::MiddleRight);

    // Type sizes.
    auto& type = Panel(canvasObject, kit, "Type", {1400, -124}, {488, 440});
    Heading(type, kit, "字号", {24, -14});
    struct Size {
        int size;
        const char *font, *text;
    } sizes[] = {{64, "title", "大标题"},      {48, "title", "面板标题"},        {40, "title", "按钮文字"},
                 {32, "title", "数值 28,450"}, {28, "body", "正文：前往旧码头"}, {22, "body", "注释与消息记录"},
                 {20, "body", "E  Shift"}};
    // Each row takes 1.3 times its type size plus a gap of 4. The seven sizes add up to 254, so
    // the rows use about 358 units and end near -418, inside the panel's 440.
    float y = -64;
    for (auto& s : sizes) {
        Label(type, std::to_string(s.size), "body", 20, HexColor("#A9B7C4"), {24, y}, {40, s.size * 1.3f});
        Label(type, s.text, s.font, static_cast<float>(s.size), HexColor("#F7EEDB"), {80, y}, {400, s.size * 1.3f});
        y -= s.size * 1.3f + 4;
    }
    auto& outlinedBack = Place(type, "Sky", {0, 1}, {300, -380}, {170, 48});
    // A light backing, so that the dark outline around the letters can be seen.
    Box(outlinedBack, kit.Round8, HexColor("#8CC4E8"));
    Text& outlined =
        Label(outlinedBack, "描边文字", "body", 28, HexColor("#F7EEDB"), {0, 0}, {170, 48}, TextAlign::MiddleCenter);
    outlined.SetOutline(3, HexColor("#0E151E"));

    // Tabs.
    Heading(canvasObject, kit, "页签", {32, -580});
    auto& tabs = Place(canvasObject, "Tabs", {0, 1}, {32, -630}, {760, 110});
    Box(tabs, kit.Round16, HexColor("#0E151E", 0.8f));
    // The group positions the tabs, so they are created at {0, 0}. Four tabs of 186 fill 760 less
    // the padding of 8 on each side, and 94 is likewise 110 less 16.
    tabs.Add<HorizontalLayoutGroup>().SetPadding({8, 8, 8, 8});
    const char* tabNames[] = {"体能", "武器", "驾驶", "Lv 15"};
    const char* tabIcons[] = {"person-fill", "bullseye", "car-front-fill", "lock-fill"};
    for (int t = 0; t < 4; ++t) {
        auto& tab = Place(tabs, tabNames[t], {0, 1}, {0, 0}, {186, 94});
        // Only the first tab is shown as selected. The others get a fully transparent box, and the
        // strip shows through.
        Box(tab, kit.Round16, t == 0 ? HexColor("#D9581F") : Vec4(0));
        const Vec4 ink = t == 3 ? HexColor("#7C8894") : HexColor("#F7EEDB");
        // Asks the library directly instead of kit.Icon, so a missing picture leaves just the
        // caption and no disc.
        if (auto picture = kit.Icons.Find(tabIcons[t])) {
            auto& tabIcon = Place(tab, "Icon", {0, 0.5f}, {28, 0}, {36, 36}, {0, 0.5f});
            Box(tabIcon, picture, ink).SetType(ImageType::Simple);
        }
        Label(tab, tabNames[t], "title", 36, ink, {44, 0}, {130, 94}, TextAlign::MiddleCenter);
        if (t == 1) {
            // The badge is centred 30 left of and 4 below the tab's top right corner. Being 36
            // high, it rises 14 above the tab.
            auto& badge = Place(tab, "Badge", {1, 1}, {-30, -4}, {36, 36}, {0.5f, 0.5f});
            Box(badge, kit.Disc, HexColor("#F04A4F")).SetType(ImageType::Simple);
            Label(badge, "3", "title", 26, HexColor("#F7EEDB"), {0, 0}, {36, 36}, TextAlign::MiddleCenter);
        }
    }

    // Toasts.
    Heading(canvasObject, kit, "提示条", {816, -580});
    struct Toast {
        const char *text, *edge;
    } toasts[] = {{"购买成功，已放入车库", "#86D765"}, {"金币不足，还差 <color=#FFC844>3,550</color>", "#F04A4F"}};
    for (int t = 0; t < 2; ++t) {
        auto& pill = Place(canvasObject, "Toast", {0, 1}, {816, -630 - t * 76.0f}, {560, 64});
        Box(pill, kit.Pill, HexColor(toasts[t].edge));
        // The coloured edge is the outer pill showing around a smaller one: 554x58 set in by 3
        // leaves 3 units on each side of 560x64.
        auto& inner = Place(pill, "Inner", {0, 1}, {3, -3}, {554, 58});
        Box(inner, kit.Pill, HexColor("#18232F"));
        auto& icon = Place(inner, "Icon", {0, 0.5f}, {20, 0}, {36, 36}, {0, 0.5f});
        Box(icon, kit.Icon(t == 0 ? "check-circle-fill" : "exclamation-triangle-fill"), HexColor(toasts[t].edge))
            .SetType(ImageType::Simple);
        Label(inner, toasts[t].text, "body", 28, HexColor("#F7EEDB"), {70, 0}, {470, 58});
    }

    // Dialogue with a coloured place name.
    Heading(canvasObject, kit, "对话框", {32, -760});
    auto& dialog = Panel(canvasObject, kit, "Dialog", {32, -860}, {1344, 180});
    // A child of the canvas and not of the dialogue panel, with its top 28 units above the
    // panel's. Its place must be changed by hand if the panel moves.
    auto& portrait = Place(canvasObject, "Portrait", {0, 1}, {56, -832}, {184, 196});
    Box(portrait, kit.Round16, HexColor("#D9581F"));
    auto& face = Place(portrait, "Face", {0, 1}, {4, -4}, {176, 188});
    Box(face, kit.Round16, HexColor("#3B5068"));
    auto& nameTag = Place(canvasObject, "Name", {0, 1}, {270, -830}, {140, 52});
    Box(nameTag, kit.Round8, HexColor("#D9581F"));
    Label(nameTag, "老周", "title", 32, HexColor("#F7EEDB"), {0, 0}, {140, 52}, TextAlign::MiddleCenter);
    // The text starts at 32 + 240 = 272 on the canvas, which is 32 clear of the portrait's right
    // edge at 240. The colour tag tints the place name alone.
    Text& line = Label(dialog, "你总算来了。那批货今晚就要离港，先去<color=#FF8F4D>旧码头</color>看看，别惊动巡警。",
                       "body", 32, HexColor("#F7EEDB"), {240, -40}, {760, 120}, TextAlign::UpperLeft);
    line.SetLineSpacing(1.3f);
    auto& next = Place(dialog, "Next", {1, 0.5f}, {-110, 0}, {96, 96}, {0.5f, 0.5f});
    Box(next, kit.Disc, HexColor("#2A3A4C")).SetType(ImageType::Simple);
    auto& arrow = Place(next, "Arrow", {0.5f, 0.5f}, {4, 0}, {40, 40}, {0.5f, 0.5f});
    Box(arrow, kit.Icon("caret-right-fill"), HexColor("#FF8F4D")).SetType(ImageType::Simple);
    next.Add<Button>();

    // Confirmation box with a timer ring.
    Heading(canvasObject, kit, "确认框", {1400, -580});
    auto& confirm = Panel(canvasObject, kit, "Confirm", {1400, -630}, {488, 410});
    Label(confirm, "兑换金币?", "title", 48, HexColor("#F7EEDB"), {0, -20}, {488, 80}, TextAlign::MiddleCenter);
    auto& card = Place(confirm, "Card", {0, 1}, {24, -110}, {440, 120});
    Box(card, kit.Card, HexColor("#0E151E", 0.8f));
    Label(card, "50  →  5,000", "title", 44, HexColor("#FFC844"), {0, 0}, {440, 120}, TextAlign::MiddleCenter);
    Label(confirm, "用 50 宝石换取 5,000 金币", "body", 28, HexColor("#A9B7C4"), {0, -240}, {488, 50},
          TextAlign::MiddleCenter);
    // Two buttons of 210 with a gap of 20 leave a margin of 24 on both sides of the 488 wide box.
    LipButton(confirm, kit, "取消", "x-circle-fill", HexColor("#3B5068"), HexColor("#1F2C3A"), HexColor("#F7EEDB"),
              {24, -300}, {210, 84}, 0);
    LipButton(confirm, kit, "确定", "check-circle-fill", HexColor("#D9581F"), HexColor("#8F3510"), HexColor("#F7EEDB"),
              {254, -300}, {210, 84}, 0);
    // The pivot is the centre, so (1850, -600) is the middle of the ring. It hangs on the canvas
    // and ends just above the box, which starts at -630.
    auto& ring = Place(canvasObject, "Ring", {0, 1}, {1850, -600}, {56, 56}, {0.5f, 0.5f});
    Image& ringImage = ring.Add<Image>();
    ringImage.SetSprite(kit.Ring);
    ringImage.SetColor(HexColor("#FF8F4D"));
    ringImage.SetType(ImageType::Filled);
    ringImage.SetFill(FillMethod::Radial360);
    // A radial fill of 0.7 draws 252 of the 360 degrees, as a timer partly run down would look.
    ringImage.SetFillAmount(0.7f);
    parts.Ring = &ring;

    // Pin each group to its side, as the game's screens do: the right column and the palette to
    // the top right, the middle column to the top centre, the dialogue to the bottom left.
    std::vector<SceneObject*> nodes(canvasObject.Children().begin(), canvasObject.Children().end());
    // Only the canvas's direct children are moved. What lies inside a panel is placed against the
    // panel and goes along with it.
    for (SceneObject* node : nodes) {
        auto* rect = node->Get<RectTransform>();
        // The arithmetic below holds for a single anchor point, so stretched rectangles are passed
        // over.
        if (node->Name() == "Background" || rect->AnchorMin() != rect->AnchorMax()) continue;
        Vec2 p = rect->AnchoredPosition();
        Vec2 old = rect->AnchorMin();
        // Undoes the anchor, so that nodes are sorted by where they stand on the 1920x1080 layout.
        // For the buttons panel, (32, -124) + (0, 1080) - (0, 1080) gives (32, -124) again.
        Vec2 corner = p + old * Vec2(1920, 1080) - Vec2(0, 1080);  // from the top left
        Vec2 anchor = old;
        // The order of the tests matters: palette entries from x 800 on would also pass the middle
        // column's test, and the row would be split between two anchors. Nodes that match none
        // keep their top left anchor.
        if (corner.y <= -750)
            anchor = {0, 0};
        else if (corner.x >= 1390 || (corner.y > -110 && corner.x >= 540))
            anchor = {1, 1};
        else if (corner.x >= 800)
            anchor = {0.5f, 1};
        rect->SetAnchors(anchor, anchor);
        // Makes up for the moved anchor, so nothing shifts at 1920x1080. The confirmation box goes
        // from (1400, -630) at the top left to (1400 - 1920, -630) = (-520, -630) at the top
        // right, and the dialogue from (32, -860) to (32, 220) at the bottom left.
        rect->SetAnchoredPosition(p + (old - anchor) * Vec2(1920, 1080));
    }
    ui.Sprites().Add(kit.Panel);
    return parts;
}

}  // namespace engine::testing
