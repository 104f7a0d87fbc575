/*
 * Lays out the heads-up display and supplies the motion its log lines and bars need. BuildHud
 * creates the nodes, attaches display components, many of which hold references to their texts and
 * sliders, and returns plain pointers to the few parts that other screens wire up. Many positions
 * are written as sums of margins, sizes and gaps, so resizing one group means changing the sums of
 * its neighbours. The log line template and the blink controller are built once, on first use, and
 * shared from then on.
 */
#include "content/screens/hud.h"

#include "content/progression/power_up_hud.h"
#include "content/screens/combo_hud.h"
#include "content/screens/interface_config.h"
#include "content/screens/rope_crosshair.h"
#include "content/screens/screen_kit.h"
#include "content/screens/wanted_stars.h"
#include "content/weapons/weapon_hud.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/clip.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/draw/sprite.h"
#include "engine/ui/draw/ui_color.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/slider.h"
#include "game/core/profile/player_info_manager.h"
#include "game/interface/displays/danger_indicator.h"
#include "game/interface/displays/player_info_display.h"
#include "game/interface/displays/stat_bar.h"
#include "game/interface/log/in_game_log_manager.h"

namespace content::screens {
namespace gi = game::interface;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

namespace {
/// A line of the log: a pill with its text that eases up one slot each time a newer line shows
/// below it, so shown lines never overlap.
class LogLineMotion final : public engine::Component {
public:
    // The height of one step in the log: a pill is 44 units tall, which leaves a gap of 8.
    static constexpr float Slot = 52;

private:
    // The time of showing decides a line's rank among its siblings, so a line that is hidden and
    // shown again counts as new.
    void OnEnable() override { shownAt = engine::Time::GameTime(); }
    // Each line works out its own place by counting the visible siblings shown after it, with no
    // central layout. When a newer line hides, the count drops and the line eases back down.
    void OnFrame() override {
        auto* rect = Get<engine::RectTransform>();
        auto* parent = Owner().Parent();
        if (!rect || !parent) return;
        int newer = 0;
        for (auto* sibling : parent->Children())
            if (sibling != &Owner() && sibling->ActiveSelf())
                if (auto* line = sibling->Get<LogLineMotion>(); line && line->shownAt > shownAt) ++newer;
        Vec2 at = rect->AnchoredPosition();
        // The base height is read on the first frame rather than in OnEnable, so a position set
        // after the line was enabled still counts. From then on this component drives the height,
        // and moving the line from outside does not change its base.
        if (!placed) {
            base = at.y;
            placed = true;
        }
        // With two newer lines showing, the target lies 104 units above the base.
        const float target = base + static_cast<float>(newer) * Slot;
        // Covers a share of the remaining distance each frame: at 60 frames a second that is a
        // fifth, so a 52-unit step begins with about 10. The cap at 1 keeps a frame longer than a
        // twelfth of a second from overshooting the target.
        at.y += (target - at.y) * std::min(1.0f, engine::Time::DeltaTime() * 12);
        rect->SetAnchoredPosition(at);
    }
    // A line that is shown again must take its base afresh, or it would ease back to the place of
    // its previous showing.
    void OnDisable() override { placed = false; }

    double shownAt = 0;
    float base = 0;
    bool placed = false;
};

// The static keeps the template alive for the rest of the run, which matters because the log
// manager is given its address.
const engine::Template& LogLineTemplate() {
    static const engine::Template line("LogLine", [](engine::SceneObject& root) {
        root.Add<engine::RectTransform>().Place({0, 0}, {0, 0}, {0, 0.5f}, {0, 0}, {420, 44});
        CardBox(root, colour::Panel(0.8f), 22).RaycastTarget = false;
        // Stretched over the pill but 36 units narrower, so the text keeps 18 clear at each
        // rounded end.
        auto& label = Node(root, "Label", {0, 0}, {1, 1}, {0, 0}, {-36, 0});
        auto& words = label.Add<engine::Text>();
        words.SetFont("body");
        words.SetFontSize(26);
        words.SetAlignment(engine::TextAlign::MiddleLeft);
        words.SetOutline(2, colour::Track());
        words.RaycastTarget = false;
        root.Add<LogLineMotion>();
    });
    return line;
}

// The controller shared by the glows of the stat bars. Setting the Blink trigger plays one
// 0.3-second swell, which peaks at 0.1 seconds with half as much height again and hardly any extra
// width. Then the glow rests at its normal size.
engine::ControllerHandle BlinkController() {
    static const engine::ControllerHandle controller = [] {
        auto flash = engine::AnimationClip("Blink", 0.3f);
        flash.Track("").Scale(0, Vec3(1)).Scale(0.1f, Vec3(1.04f, 1.5f, 1)).Scale(0.3f, Vec3(1));
        auto rest = engine::AnimationClip("Idle", 0.1f);
        rest.Track("").Scale(0, Vec3(1));
        engine::AnimatorController made;
        made.Name = "StatBlink";
        made.AddTrigger("Blink");
        auto& base = made.AddLayer("Base");
        base.AddState("Idle", engine::Motion::Single(engine::Share(std::move(rest))));
        base.AddState("Blink", engine::Motion::Single(engine::Share(std::move(flash))));
        base.AddTransition("", "Blink").When("Blink");
        // The way back has no trigger: it waits for the end of the clip, so the swell plays out
        // before the glow rests.
        auto& back = base.AddTransition("Blink", "Idle");
        back.HasExitTime = true;
        back.ExitTime = 1;
        return engine::Finish(std::move(made));
    }();
    return controller;
}

/// A bar of `width`: track, fill in its colour, a glow that pulses on a change, an icon in front.
engine::Slider& StatSlider(engine::SceneObject& parent, const std::string& name, const std::string& icon, Vec4 tint,
                           Vec2 position, float width) {
    auto& root = Node(parent, name, {0, 0.5f}, {0, 0.5f}, position, {width, 22});
    // The icon is a sibling of the bar, so it must share the bar's anchors for the sum to hold.
    // For health, at 316 with a width of 236, it lands on 174, 24 units before the bar's left end
    // at 198. The stamina and experience bars give 174 too, so the three icons form a column; keep
    // that when changing a position or a width.
    IconImage(parent, name + "Icon", icon, {position.x - width * 0.5f - 24, position.y}, 30, tint)
        .Owner()
        .Get<engine::RectTransform>()
        ->SetAnchors({0, 0.5f}, {0, 0.5f});
    // The glow is a child of its own, so the swell scales it without stretching the track or the
    // fill.
    auto& glow = Fill(root, "Glow");
    CardBox(glow, Vec4(tint.x, tint.y, tint.z, 0.35f), 8).RaycastTarget = false;
    glow.Add<engine::Animator>().SetController(BlinkController());
    auto& track = Fill(root, "Track");
    CardBox(track, colour::Track(), 6).RaycastTarget = false;
    auto& area = Fill(root, "FillArea");
    auto& fill = Fill(area, "Fill");
    CardBox(fill, tint, 6).RaycastTarget = false;
    auto& slider = root.Add<engine::Slider>();
    slider.Fill = engine::Ref<engine::RectTransform>(*fill.Get<engine::RectTransform>());
    slider.SetInteractable(false);
    slider.SetRange(0, 1);
    slider.SetValueWithoutNotify(1);
    return slider;
}

/// A currency pill: its icon, the number, and the counter display that keeps it.
void CurrencyPill(engine::SceneObject& parent, const std::string& name, const std::string& icon, Vec4 tint,
                  game::core::PlayerInfoType counter, Vec2 position) {
    auto& pill = Node(parent, name, {1, 1}, {1, 1}, position, {260, 72});
    CardBox(pill, colour::Panel(0.86f), 36).RaycastTarget = false;
    IconImage(pill, "Icon", icon, {-94, 0}, 44, tint);
    auto& number = Words(pill, "Value", "0", "title", 34, tint, {24, 0}, {180, 60}, true);
    auto& display = pill.Add<gi::PlayerIntInfoDisplay>();
    display.InfoType = counter;
    display.TextLink = engine::Ref<engine::Text>(number);
}
}  // namespace

// Builds the groups from the corners inwards and returns pointers that own nothing: the objects
// belong to the scene, and the pointers are good for as long as those objects live.
Hud BuildHud(engine::SceneObject& game) {
    Hud built;
    auto& hud = Fill(game, "Hud");
    built.Root = &hud;

    // Top left: the round map (its picture comes from the map camera) with north marked.
    auto& mapHolder = Node(hud, "MiniMap", {0, 1}, {0, 1}, {32 + 120, -32 - 120}, {240, 240});
    auto& ring = Fill(mapHolder, "Ring");
    ring.Add<engine::Image>().SetSprite(engine::Sprite::Disc("hud-map-ring", Vec4(1), Vec4(1), 240, 6));
    ring.Get<engine::Image>()->SetColor(colour::Panel(0.86f));
    // The picture is inset by 6 units on each side, as wide as the ring's rim. The view cone's 228
    // units match the same inner circle, so the three sizes change together.
    auto& picture = Node(mapHolder, "RoundMap", {0, 0}, {1, 1}, {0, 0}, {-12, -12});
    picture.Add<engine::Image>().SetColor(Vec4(1));
    built.RoundMap = &picture;
    // The map turns the holder with the camera; the wedge inside is centred on the holder's up.
    auto& cone = Centred(mapHolder, "ViewCone", {0, 0}, {228, 228});
    auto& wedge = Fill(cone, "Wedge");
    // The wedge covers 60 of 360 degrees, and this turn by half of that spreads it evenly to both
    // sides of up. A wider wedge needs both numbers changed.
    wedge.Get<engine::RectTransform>()->SetZRotation(30);
    auto& coneImage = wedge.Add<engine::Image>();
    coneImage.SetSprite(engine::Sprite::Disc("hud-map-cone", Vec4(1), Vec4(1), 228, 0));
    coneImage.SetColor(Vec4(1, 1, 1, 0.18f));
    coneImage.SetFill(engine::FillMethod::Radial360);
    coneImage.SetFillAmount(60.0f / 360.0f);
    coneImage.RaycastTarget = false;
    // The outer holder is handed out, not the wedge, so setting the holder's rotation leaves the
    // wedge's own 30 degrees intact.
    built.ViewCone = &cone;
    auto& player = IconImage(mapHolder, "PlayerIcon", "caret-up-fill", {0, 0}, 40, colour::Cream());
    built.PlayerIcon = &player.Owner();
    // Sits on the rim, 120 units above the centre. It hangs on the map holder and not on the cone,
    // so turning the cone leaves the letter in place.
    auto& north = Centred(mapHolder, "North", {0, 120}, {40, 40});
    CardBox(north, colour::Track(), 20).RaycastTarget = false;
    Words(north, "N", "N", "title", 26, colour::Cream(), {0, 0}, {40, 40});
    // A fully clear image: it shows nothing but gives the button an area that can be touched.
    auto& mapHit = mapHolder.Add<engine::Image>();
    mapHit.SetColor(Vec4(0));
    built.MapButton = &mapHolder.Add<engine::Button>();

    // Beside it: the level ring, health, stamina and experience.
    auto& status = Node(hud, "Status", {0, 1}, {0, 1}, {32 + 240 + 16 + 230, -32 - 80}, {460, 160});
    PanelBox(status, 0.86f).RaycastTarget = false;
    auto& level = Node(status, "Level", {0, 0.5f}, {0, 0.5f}, {80, 6}, {116, 116});
    level.Add<engine::Image>().SetSprite(
        engine::Sprite::Disc("hud-level-ring", colour::Track(), colour::AccentText(), 116, 7));
    level.Get<engine::Image>()->RaycastTarget = false;
    auto& levelNumber = Words(level, "Value", "1", "title", 48, colour::Cream(), {0, 8}, {100, 60});
    Words(level, "Lv", "Lv", "title", 22, colour::Muted(), {0, -30}, {60, 30});
    auto& levelDisplay = level.Add<gi::PlayerIntInfoDisplay>();
    levelDisplay.InfoType = game::core::PlayerInfoType::LvL;
    levelDisplay.TextLink = engine::Ref<engine::Text>(levelNumber);

    auto& health = StatSlider(status, "HPStatBar", "heart-fill", colour::Health(), {316, 46}, 236);
    auto& healthBar = health.Owner().Add<gi::StatBar>();
    healthBar.DoSetColor = true;
    healthBar.BarColor = colour::Health();
    auto& healthText = Words(status, "HPText", "100", "title", 26, colour::Cream(), {410, 46}, {80, 40});
    // The 410 is measured from the panel's left edge, like the bar's position, so the number needs
    // the same anchors. It then spans 370 to 450 and lies over the bar's right end.
    healthText.Owner().Get<engine::RectTransform>()->SetAnchors({0, 0.5f}, {0, 0.5f});
    healthText.Owner().Add<gi::StatText>();
    auto& stamina = StatSlider(status, "StaminaStatBar", "lightning-charge-fill", colour::Stamina(), {316, 2}, 236);
    auto& staminaBar = stamina.Owner().Add<gi::StatBar>();
    staminaBar.DoSetColor = true;
    staminaBar.BarColor = colour::Stamina();

    auto& xp = StatSlider(status, "Experience", "star-fill", colour::AccentText(), {290, -44}, 184);
    // Experience gets a slimmer bar than the 22 units StatSlider gives; the track and fill are
    // stretched over the bar and follow its height.
    xp.Owner().Get<engine::RectTransform>()->SetSizeDelta({184, 12});
    auto& xpText = Words(status, "ExperienceText", "0/0", "title", 22, colour::Muted(), {410, -44}, {120, 30});
    xpText.Owner().Get<engine::RectTransform>()->SetAnchors({0, 0.5f}, {0, 0.5f});
    auto& xpDisplay = status.Add<gi::PlayerExperienceDisplay>();
    xpDisplay.SliderLink = engine::Ref<engine::Slider>(xp);
    xpDisplay.TextLink = engine::Ref<engine::Text>(xpText);

    // Top right: gems, money, then the pause.
    built.Pause = &MakeRoundButton(hud, "PauseButton", "pause-fill", {0, 0}, 112);
    built.Pause->Owner().Get<engine::RectTransform>()->Place({1, 1}, {1, 1}, {0.5f, 0.5f}, {-32 - 56, -32 - 56},
                                                             {112, 112});
    // The pill is 260 wide and centred 290 from the right edge, so it ends 160 from that edge, 16
    // short of the pause button. Money repeats the sum with one more pill and gap, which gives
    // 566.
    CurrencyPill(hud, "Gems", "gem", colour::GemBlue(), game::core::PlayerInfoType::Gems,
                 {-32 - 112 - 16 - 130, -32 - 56});
    CurrencyPill(hud, "Money", "coin", colour::Money(), game::core::PlayerInfoType::Money,
                 {-32 - 112 - 16 - 260 - 16 - 130, -32 - 56});

    // The upgrade button shows while points are left to spend.
    auto& upgrade =
        MakeButton(hud, "UpgradeButton", "升级", ButtonStyle::Primary, {0, 0}, {200, 96}, "arrow-up-circle-fill");
    // Lines up with the pause button's right edge, 32 from the side, and starts 16 below it: the
    // centre lies 208 down and half the height is 48.
    upgrade.Owner().Get<engine::RectTransform>()->Place({1, 1}, {1, 1}, {0.5f, 0.5f}, {-32 - 100, -32 - 112 - 16 - 48},
                                                        {200, 96});
    upgrade.Owner().Add<gi::LevelUpedButton>();

    // The middle of the view: the rope's crosshair.
    BuildRopeCrosshair(hud);

    // Top centre: the wanted stars, and under them the danger banner.
    BuildWantedStars(hud);
    auto& danger = Node(hud, "Danger", {0.5f, 1}, {0.5f, 1}, {0, -360}, {760, 80});
    auto& dangerPanel = Fill(danger, "Panel");
    CardBox(dangerPanel, engine::HexColor("#F04A4F", 0.9f), 40).RaycastTarget = false;
    IconImage(dangerPanel, "Icon", "exclamation-triangle-fill", {-330, 0}, 44, colour::Cream());
    auto& dangerText = Words(dangerPanel, "Text", "", "title", 34, colour::Cream(), {30, 0}, {640, 64});
    // The indicator sits on the outer node and gets the panel by reference, so hiding the panel
    // does not switch off the component that has to show it again.
    auto& indicator = danger.Add<gi::DangerIndicator>();
    indicator.Panel = engine::Ref<engine::SceneObject>(dangerPanel);
    indicator.Text = engine::Ref<engine::Text>(dangerText);
    indicator.MinAlpha = 0.45f;

    // Bottom left, right of the stick: the message log, newest line lowest.
    auto& log = Node(hud, "Log", {0, 0}, {0, 0}, {400 + 220, 40 + 110}, {440, 220});
    auto& start = Node(log, "Start", {0, 0}, {0, 0}, {0, 24}, {10, 10});
    // The same pivot as a log line's. A line placed here has its left edge at the log's left side
    // and spans 2 to 46 in height; older lines then rise to 76, 128 and 180.
    start.Get<engine::RectTransform>()->SetPivot({0, 0.5f});
    auto& manager = log.Add<gi::InGameLogManager>();
    manager.TextSample = &LogLineTemplate();
    manager.InGameLogPanel = engine::Ref<engine::SceneObject>(log);
    manager.StartTextPosition = engine::Ref<engine::RectTransform>(*start.Get<engine::RectTransform>());
    // Loading does not fail on a missing or malformed file but yields the defaults, so the log
    // gets its three values either way.
    const InterfaceConfig& tuning = LoadInterfaceConfig();
    manager.StartedShowTime = tuning.StartedShowTime;
    manager.MessageLifeTime = tuning.MessageLifeTime;
    manager.MaxMessageCount = tuning.MaxMessageCount;

    // The kill combos' meter and the running buffs.
    BuildComboHud(hud);
    // The running power-ups, under the buffs.
    progression::BuildPowerUpHud(hud);
    // The crosshair, the weapon in hand and its ammunition.
    weapons::BuildWeaponHud(hud);
    return built;
}

}  // namespace content::screens
