/*
 * Builds the settings panel as a stack of rows, each a node placed at a fixed height on the panel
 * and filled by small helpers for titles, quality buttons, sliders and switches. The helpers wire
 * widgets to game components: a click, slide or flip calls the component on the same row, and that
 * component carries out the choice. Starting values and ranges are set before the listeners are
 * attached, so building the panel is not taken for a choice by the player. The caller gets back
 * bare pointers to nodes that belong to the scene.
 */
#include "content/screens/settings_panel.h"

#include "content/sound/volume_controls.h"

#include "content/screens/screen_kit.h"
#include "content/screens/slider_readout.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/draw/ui_color.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/toggle.h"
#include "game/core/flow/quality_controls.h"
#include "game/missions/hints/training_manager.h"
#include "game/weapons/aim/target_manager.h"

namespace content::screens {
namespace {
using game::core::QualityLvls;

// Row positions count from the panel's centre, so the panel spans x from -520 to 520 and RowLeft
// comes to -520 + 48 = -472.
constexpr float PanelWidth = 1040;
constexpr float RowLeft = -PanelWidth / 2 + 48;

// A faint line, 976 wide, which leaves 32 units free at each side of the panel.
void Divider(engine::SceneObject& panel, float y) {
    auto& line = Centred(panel, "Divider", {0, y}, {PanelWidth - 64, 2});
    line.Add<engine::Image>().SetColor(engine::HexColor("#F7EEDB", 0.10f));
}

// Nodes are placed by their centre, so the 220-wide box is shifted by half its width: RowLeft +
// 110 = -362, which puts its left edge back on RowLeft.
void RowTitle(engine::SceneObject& row, const char* text) {
    Words(row, "Title", text, "body", 32, colour::Cream(), {RowLeft + 110, 0}, {220, 60}, true);
}

// A level button: the chosen look (orange) and the other look (slate) are two faces, one shown.
void QualityChoice(engine::SceneObject& row, const char* name, const char* label, QualityLvls level, float x,
                   bool applyNow) {
    // At 150 wide and spaced 170 apart by the caller, neighbouring buttons keep a gap of 20.
    auto& root = Centred(row, name, {x, 0}, {150, 84});
    auto& off = Fill(root, "Off");
    CardBox(off, engine::HexColor("#3B5068"));
    Words(off, "Label", label, "title", 36, colour::Muted(), {0, 0}, {150, 84});
    auto& on = Fill(root, "On");
    CardBox(on, colour::Accent());
    Words(on, "Label", label, "title", 40, colour::Cream(), {0, 0}, {150, 84});
    // A fully transparent image over the whole root gives the button one surface to be touched on,
    // whichever of the two faces is showing.
    auto& hit = root.Add<engine::Image>();
    hit.SetColor(engine::Vec4(0));
    auto& button = root.Add<engine::Button>();
    button.PressedSink = 4;
    auto& quality = root.Add<game::core::QualityButton>();
    // QualityButton must get its level and both faces here, as it is the part that knows which
    // level is chosen; the click below only calls it.
    quality.ApplyNow = applyNow;
    quality.QualityLvl = level;
    quality.OnStateObject = engine::Ref<engine::SceneObject>(on);
    quality.OffStateObject = engine::Ref<engine::SceneObject>(off);
    // Capturing the local reference binds the component itself, not a local variable, so the
    // handler stays valid after this function returns for as long as the component lives.
    button.OnClick.Add(quality, [&quality] { quality.SetQualityLvl(); });
}

// Lays out slider, number and unit from left to right and returns the slider, so that the caller
// can set its range and listener. The slider covers x -210 to 290, the number 320 to 420 and the
// unit 425 to 485.
engine::Slider& SliderRow(engine::SceneObject& row, const char* unit) {
    auto& slider = MakeSlider(row, "Slider", {40, 0}, 500);
    auto& value = Words(row, "Value", "", "title", 36, colour::Cream(), {370, 0}, {100, 60});
    Words(row, "Unit", unit, "body", 22, colour::Muted(), {455, -4}, {60, 60}, true);
    // The number's text starts empty; the readout copies the slider's value into it from its first
    // frame on, so no caller has to set it.
    auto& readout = row.Add<SliderReadout>();
    readout.Source = engine::Ref<engine::Slider>(slider);
    readout.Shown = engine::Ref<engine::Text>(value);
    return slider;
}

// A switch: a pill that turns orange with its knob on the right when on.
engine::Toggle& Switch(engine::SceneObject& row, const char* name, float x) {
    // The node is 80 high and the pill only 56, which leaves 12 units of extra touch area above
    // and below. Pill and knob ignore the pointer, so touches land on the transparent image of
    // this node, where the toggle sits.
    auto& switchNode = Centred(row, name, {x, 0}, {100, 80});
    auto& pill = Centred(switchNode, "Pill", {0, 0}, {100, 56});
    auto& pillImage = CardBox(pill, engine::HexColor("#0E151E"));
    pillImage.RaycastTarget = false;
    auto& knob = Centred(pill, "Knob", {-22, 0}, {46, 46});
    CardBox(knob, colour::Cream()).RaycastTarget = false;
    auto& hit = switchNode.Add<engine::Image>();
    hit.SetColor(engine::Vec4(0));
    auto& toggle = switchNode.Add<engine::Toggle>();
    toggle.Knob = engine::Ref<engine::RectTransform>(knob.Get<engine::RectTransform>());
    // The knob is 46 wide, so at 22 its right edge is at 45 and stops 5 short of the pill's edge
    // at 50. The height leaves the same 5: (56 - 46) / 2. Resize pill, knob and offsets together.
    toggle.KnobOff = {-22, 0};
    toggle.KnobOn = {22, 0};
    toggle.TargetGraphic = engine::Ref<engine::Graphic>(pillImage);
    toggle.OnColor = colour::Accent();
    toggle.OffColor = engine::HexColor("#0E151E");
    return toggle;
}

// The auto-aim switch (the game's aim takes it as its toggle and shows its choice on it; the
// choice is stored), and beside it the training hints' switch (on again, every hint shows once more).
void AutoAimRow(engine::SceneObject& panel) {
    auto& row = Centred(panel, "AutoAim", {0, -385}, {PanelWidth, 90});
    RowTitle(row, "自动瞄准");
    auto& toggle = Switch(row, "AutoAimToggle", RowLeft + 330);
    // Shows the stored choice without notifying, so that filling in the switch does not store it
    // again.
    toggle.SetIsOnWithoutNotify(game::weapons::TargetManager::StoredAutoAim());
    toggle.OnValueChanged.Add(toggle.Owner(), [](bool on) { game::weapons::TargetManager::ChooseAutoAim(on); });

    // The second pair repeats the first one 500 units to the right: the title moves from 110 to
    // 610 and the switch from 330 to 830.
    Words(row, "HintsTitle", "新手提示", "body", 32, colour::Cream(), {RowLeft + 610, 0}, {220, 60}, true);
    auto& hints = Switch(row, "HintsToggle", RowLeft + 830);
    auto& training = hints.Owner().Add<game::missions::hints::TrainingToggle>();
    hints.OnValueChanged.Add(training, [&training](bool on) { training.ToggleAction(on); });
}
}  // namespace

// The manager in volumes may be null and is passed on untouched to the volume rows. applyNow goes
// to the quality buttons and the view distance.
SettingsPanel BuildSettingsPanel(engine::SceneObject& canvas, bool applyNow, game::core::LocalSoundManager* volumes) {
    SettingsPanel built;
    auto& panel = Centred(canvas, "SettingsPanel", {0, 0}, {PanelWidth, 900});
    PanelBox(panel, 0.94f);
    built.Panel = &panel;

    // Header: the title on the left, the close button on the right, an orange rule below.
    auto& header = Centred(panel, "Header", {0, 390}, {PanelWidth, 120});
    Words(header, "Title", "设置", "title", 48, colour::Cream(), {RowLeft + 90, 0}, {200, 80}, true);
    Words(header, "Subtitle", "画面 · 交通 · 声音", "body", 22, colour::Muted(), {RowLeft + 330, -4}, {300, 50}, true);
    // No handler is attached here; the caller uses the returned pointer to decide what closing
    // does. The right edge, 440 + 48 = 488, lines up with the dividers' ends.
    built.Close = &MakeRoundButton(header, "Close", "x-lg", {PanelWidth / 2 - 80, 0}, 96);
    auto& rule = Centred(panel, "Rule", {0, 328}, {PanelWidth, 3});
    rule.Add<engine::Image>().SetColor(colour::Accent());

    // The first three rows step down by 130, each with its divider 65 below its centre: 240 and
    // 175, 110 and 45, -20 and -85. A new row means moving everything beneath it.
    auto& quality = Centred(panel, "Quality", {0, 240}, {PanelWidth, 110});
    RowTitle(quality, "画质");
    QualityChoice(quality, "Low", "低", QualityLvls::Low, -150, applyNow);
    QualityChoice(quality, "Mid", "中", QualityLvls::Mid, 20, applyNow);
    QualityChoice(quality, "High", "高", QualityLvls::High, 190, applyNow);
    QualityChoice(quality, "Ultra", "极致", QualityLvls::Ultra, 360, applyNow);
    Divider(panel, 175);

    auto& distance = Centred(panel, "FarClip", {0, 110}, {PanelWidth, 110});
    RowTitle(distance, "视距");
    auto& farSlider = SliderRow(distance, "米");
    farSlider.WholeNumbers = true;
    // The range first: setting it later would clamp the value and report that as a choice.
    farSlider.SetRange(game::core::QualityManager::MinFarClipPlane, game::core::QualityManager::MaxFarClipPlane);
    auto& far = distance.Add<game::core::QualitySlider>();
    far.ApplyNow = applyNow;
    farSlider.OnValueChanged.Add(far, [&far](float value) { far.ChangeValue(value); });
    Divider(panel, 45);

    auto& density = Centred(panel, "TrafficDensity", {0, -20}, {PanelWidth, 110});
    RowTitle(density, "交通密度");
    auto& densitySlider = SliderRow(density, "辆");
    densitySlider.WholeNumbers = true;
    // As with the view distance, the range comes before the listener.
    densitySlider.SetRange(game::core::QualityManager::MinCountPedestrians,
                           game::core::QualityManager::MaxCountPedestrians);
    auto& traffic = density.Add<game::core::TrafficDensitySlider>();
    densitySlider.OnValueChanged.Add(traffic, [&traffic](float value) { traffic.ChangeValue(value); });
    Divider(panel, -85);

    // The effects and music volumes, each a row with its slider and switch.
    BuildVolumeControls(Centred(panel, "Volumes", {0, -208}, {PanelWidth, 260}), volumes);
    AutoAimRow(panel);
    return built;
}

}  // namespace content::screens
