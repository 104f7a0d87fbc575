/*
 * Builds the effects and music rows of the volume screen, each with a slider, a number and a
 * switch. Moving a slider sends the value to the volume keeper, or to SoundManager when the keeper
 * is gone. The number and the slider's position come back the other way: a VolumeReadout on the
 * row listens to SoundManager's change event, so changes made elsewhere show as well. The rows are
 * put together while inactive, because the readout picks its event from its Type as it wakes.
 */
#include "content/sound/volume_controls.h"

#include <cmath>

#include "content/sound/music.h"
#include "content/sound/sound_pictures.h"
#include "content/sound/ui_kit.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/draw/sprite.h"
#include "engine/ui/draw/ui_color.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/toggle.h"
#include "game/core/sound/local_sound_manager.h"
#include "game/core/sound/sound_button_toggle.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/sound/sound_slider_controller.h"

namespace content {
namespace {

using engine::HexColor;
using engine::Vec2;
using game::core::SoundManager;
namespace ui = sound_ui;

/// Keeps a row's slider and percent on the volume whoever changes it (the first-run volumes at
/// start, the switch, the slider itself), without storing anything.
class VolumeReadout final : public engine::Component {
public:
    SoundManager::SoundType Type = SoundManager::SoundType::Sound;
    engine::Ref<engine::Slider> Slider;
    engine::Ref<engine::Text> Percent;

private:
    void OnCreate() override {
        auto& sounds = SoundManager::Instance();
        // Type is read once, here, so it must be set before the object first wakes; a music row
        // left at the default would follow the effects volume.
        auto& channel = Type == SoundManager::SoundType::Music ? sounds.MusicChanged : sounds.SoundChanged;
        channel.Add(*this, [this](float value) { Show(value); });
    }
    // The event tells of later changes, so the volume already in force has to be fetched once.
    void OnStart() override { Show(SoundManager::Instance().GetValueByType(Type)); }
    void Show(float value) {
        // Setting the value with notice would run the slider's own handler, which stores the
        // volume again, and a display must not do that.
        if (auto* slider = Slider.Get()) slider->SetValueWithoutNotify(value);
        // Rounded to a whole number and shown without a sign: 0.456 reads 46.
        if (auto* percent = Percent.Get()) percent->SetText(std::to_string(std::lround(value * 100)));
    }
};

// Across the 920 units, measured from the row's centre, the label takes -372 to -252, the slider
// -220 to 180, the number 205 to 285 and the switch 336 to 436. Widening one part means moving its
// neighbours.
void Row(engine::SceneObject& rows, const char* name, const char* label, std::shared_ptr<const engine::Sprite> icon,
         SoundManager::SoundType type, float y, game::core::LocalSoundManager* volumes, engine::AudioSource& click) {
    const auto cream = HexColor("#F7EEDB"), accent = HexColor("#D9581F");
    auto& row = ui::At(rows, name, {0.5f, 0.5f}, {0, y}, {920, 112});
    auto& card = ui::At(row, "Card", {0.5f, 0.5f}, {0, 0}, {920, 112});
    ui::Paint(card, ui::Rounded(16), HexColor("#2A3A4C")).RaycastTarget = false;
    auto& iconNode = ui::At(row, "Icon", {0, 0.5f}, {24 + 24, 0}, {48, 48});
    ui::Paint(iconNode, std::move(icon), cream, false).RaycastTarget = false;
    // The left edge at -460, an inset of 88 and half the label's width of 120 put its centre at
    // -312. The icon ends 72 from the left edge, which leaves a gap of 16.
    ui::Words(row, "Label", label, "body", 32, cream, {-460 + 88 + 60, 0}, {120, 48}, true);

    // The slider: a dark track, the orange fill, a cream handle with an orange dot.
    auto& sliderNode = ui::At(row, "Slider", {0.5f, 0.5f}, {-20, 0}, {400, 96});
    auto& track = ui::At(sliderNode, "Track", {0.5f, 0.5f}, {0, 0}, {400, 16});
    ui::Paint(track, ui::Rounded(6), HexColor("#0E151E")).RaycastTarget = false;
    auto& fill = track.AddChild("Fill");
    // Anchored to the track's corners with no extra size, so it covers the track until the slider,
    // which gets it as Fill, sets its reach.
    fill.Add<engine::RectTransform>().Place({0, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {0, 0});
    ui::Paint(fill, ui::Rounded(6), accent).RaycastTarget = false;
    // Hung from the strip's left edge; the slider moves it from there, and the dot goes along as
    // its child.
    auto& handle = ui::At(sliderNode, "Handle", {0, 0.5f}, {0, 0}, {52, 52});
    ui::Paint(handle, ui::Disc(), cream, false).RaycastTarget = false;
    auto& dot = ui::At(handle, "Dot", {0.5f, 0.5f}, {0, 0}, {20, 20});
    ui::Paint(dot, ui::Disc(), accent, false).RaycastTarget = false;
    // The whole 400 x 96 strip takes the finger, so the slider pads its hit area as the kit asks.
    ui::Paint(sliderNode, ui::Rounded(6), engine::Vec4(0));
    auto& slider = sliderNode.Add<engine::Slider>();
    slider.Fill = engine::Ref<engine::RectTransform>(fill.Get<engine::RectTransform>());
    slider.Handle = engine::Ref<engine::RectTransform>(handle.Get<engine::RectTransform>());
    sliderNode.Add<game::core::SoundSliderController>().SoundType = type;
    // The menu's volume keeper lives on another object and may go first; the manager is enough then.
    engine::Ref<game::core::LocalSoundManager> volumesRef(volumes);
    // The reference and the type are captured by value, since Row's locals are gone by the time
    // the slider moves. The keeper is looked up at each change, not once.
    slider.OnValueChanged.Add(sliderNode, [volumesRef, type](float value) {
        const bool music = type == SoundManager::SoundType::Music;
        if (auto* keeper = volumesRef.Get())
            music ? keeper->SetMusicVolume(value) : keeper->SetSoundVolume(value);
        else
            music ? SoundManager::Instance().SetMusicValue(value) : SoundManager::Instance().SetSoundValue(value);
    });
    auto& percent = ui::Words(row, "Percent", "", "title", 32, cream, {245, 0}, {80, 48});

    // The switch: a pill that turns orange with its knob on the right and a check when on.
    auto& switchNode = ui::At(row, "Switch", {1, 0.5f}, {-24 - 50, 0}, {100, 96});
    auto& pill = ui::At(switchNode, "Pill", {0.5f, 0.5f}, {0, 0}, {100, 56});
    auto& pillImage = ui::Paint(pill, ui::Rounded(28), HexColor("#0E151E"));
    pillImage.RaycastTarget = false;
    auto& knob = ui::At(pill, "Knob", {0.5f, 0.5f}, {-22, 0}, {46, 46});
    ui::Paint(knob, ui::Disc(), cream, false).RaycastTarget = false;
    auto& check = ui::At(knob, "Check", {0.5f, 0.5f}, {0, 0}, {32, 32});
    auto& checkImage = ui::Paint(check, CheckIcon(), accent, false);
    checkImage.RaycastTarget = false;
    // Clear but open to touch: it makes the whole 100 x 96 area press the switch, where the pill
    // is just 56 high.
    ui::Paint(switchNode, ui::Rounded(6), engine::Vec4(0));
    auto& toggle = switchNode.Add<engine::Toggle>();
    toggle.Checkmark = engine::Ref<engine::Graphic>(checkImage);
    toggle.Knob = engine::Ref<engine::RectTransform>(knob.Get<engine::RectTransform>());
    // At -22 the 46-wide knob spans -45 to -1, which leaves 5 units to the pill's left end, the
    // same as above and below it. The knob is built at this place, so change both together.
    toggle.KnobOff = {-22, 0};
    toggle.KnobOn = {22, 0};
    toggle.TargetGraphic = engine::Ref<engine::Graphic>(pillImage);
    toggle.OnColor = accent;
    toggle.OffColor = HexColor("#0E151E");
    auto& sound = switchNode.Add<game::core::SoundButtonToggle>();
    sound.Type = type;
    sound.ValueSlider = engine::Ref<engine::Slider>(slider);
    engine::Ref<engine::AudioSource> clickRef(click);
    // Capturing `sound` by reference works because it is a component on the switch's own node, not
    // a local of Row. The click source is on another object, so it is held by a reference that is
    // checked at each press.
    toggle.OnValueChanged.Add(sound, [&sound, clickRef](bool on) {
        if (auto* source = clickRef.Get()) source->PlayOneShot(source->Clip());
        sound.ToggleAction(on);
    });

    // Added last, when the slider and the number it shows already exist.
    auto& readout = row.Add<VolumeReadout>();
    readout.Type = type;
    readout.Slider = engine::Ref<engine::Slider>(slider);
    readout.Percent = engine::Ref<engine::Text>(percent);
}

}  // namespace

engine::SceneObject& BuildVolumeControls(engine::SceneObject& parent, game::core::LocalSoundManager* volumes) {
    // The rows stand at 66 and -66 and are 112 high, so there are 20 units between them and the
    // pair fits the 260 with 8 to spare above and below.
    auto& rows = ui::At(parent, "VolumeControls", {0.5f, 0.5f}, {0, 0}, {920, 260});
    // Built inactive, so that every part has its settings before it first wakes.
    rows.SetActive(false);
    BuildPanelClick(rows);
    // BuildPanelClick has just added this source, so it must run first: the pointer is used
    // without a check. Both switches share the one click.
    auto& click = *rows.Get<engine::AudioSource>();
    Row(rows, "Effects", "音效", SpeakerIcon(), SoundManager::SoundType::Sound, 66, volumes, click);
    Row(rows, "Music", "音乐", MusicIcon(), SoundManager::SoundType::Music, -66, volumes, click);
    // Waking comes last: from here the readouts start listening and show the current volumes.
    rows.SetActive(true);
    return rows;
}

}  // namespace content
