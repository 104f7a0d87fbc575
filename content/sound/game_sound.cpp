/*
 * Sets up the sound side of a scene: the manager for point sounds, the ambience areas, and the
 * radio with its stations and on-screen panel. BuildGameSound is the entry point and runs the
 * other builders in turn, creating the radio before its panel because the panel's parts are handed
 * to it. Nothing is played here; the objects are only configured, and the radio and its panel are
 * returned as pointers to scene objects.
 */
#include "content/sound/game_sound.h"

#include "content/sound/sound_objects.h"
#include "content/sound/sound_pictures.h"
#include "content/sound/ui_kit.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/world.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/draw/sprite.h"
#include "engine/ui/draw/ui_color.h"
#include "engine/ui/layout/canvas.h"
#include "engine/ui/text/text.h"
#include "game/core/sound/ambient_sound_point.h"
#include "game/core/sound/point_sound_manager.h"
#include "game/core/sound/radio_manager.h"

namespace content {
namespace {

using engine::HexColor;
using engine::Vec2;
using game::core::AmbientSoundPoint;
using game::core::RadioManager;
namespace ui = sound_ui;

// Both the flat and the 3D template have to be set along with the clip list, since the manager
// gets its sources and sounds from here alone.
void BuildPointSounds(engine::SceneBuilder& scene) {
    auto& manager = scene.Root("PointSoundManager").Add<game::core::PointSoundManager>();
    manager.pointSound = &PointSoundTemplate();
    manager.SamplePointSound3D = &PointSound3DTemplate();
    manager.Volume = 0.9f;
    manager.AudioClips = PointSoundConfigs();
}

// Tracks are kept as names only, so building a station loads none of its music. The list is taken
// by value and moved into the station.
RadioManager::RadioStation Station(const char* name, const char* logo, std::vector<std::string> tracks) {
    RadioManager::RadioStation station;
    station.Name = name;
    station.LogoSprite = StationLogo(logo);
    station.AudioClipNames = std::move(tracks);
    return station;
}

// Top centre, under the wanted stars: the station's logo and name, with the key that changes it.
engine::SceneObject& BuildRadioPanel(engine::SceneObject& canvas, RadioManager& radio) {
    const auto cream = HexColor("#F7EEDB"), muted = HexColor("#A9B7C4");
    auto& panel = ui::At(canvas, "RadioPanel", {0.5f, 1}, {0, -32 - 60 - 16 - 56}, {460, 112});
    ui::Paint(panel, ui::Rounded(20), HexColor("#18232F", 0.86f));
    // The box has a transparent fill and a white rim 2 wide, so only the rim shows, tinted by the
    // image's colour. It covers the whole panel and therefore must not take the pointer.
    auto& edge = ui::At(panel, "Edge", {0.5f, 0.5f}, {0, 0}, {460, 112});
    ui::Paint(edge, engine::Sprite::RoundedBox("sound panel edge", engine::Vec4(0), engine::Vec4(1), 20, 2),
              HexColor("#F7EEDB", 0.16f))
        .RaycastTarget = false;
    // Anchored to the panel's left edge: 24 of padding plus half the logo's 80. In centre
    // coordinates it runs from -206 to -126.
    auto& logo = ui::At(panel, "Logo", {0, 0.5f}, {24 + 40, 0}, {80, 80});
    // There is no sprite yet, as the picture depends on the station. Keeping the aspect stops
    // logos that are not square from being stretched.
    auto& logoImage = ui::Paint(logo, nullptr, engine::Vec4(1), false);
    logoImage.SetPreserveAspect(true);
    logoImage.RaycastTarget = false;
    // The text column starts 16 after the logo: x = -110 from the centre.
    auto& icon = ui::At(panel, "RadioIcon", {0.5f, 0.5f}, {-110 + 14, 22}, {28, 28});
    ui::Paint(icon, RadioIcon(), HexColor("#FF8F4D"), false).RaycastTarget = false;
    // Positions are box centres, so half the width is added to the wanted left edge: -74 + 110 =
    // 36. That edge is 8 past the icon, which ends at -82.
    ui::Words(panel, "Caption", "车载电台", "body", 22, muted, {-74 + 110, 22}, {220, 30}, true);
    auto& name = ui::Words(panel, "StationName", "", "title", 36, cream, {-110 + 120, -18}, {240, 46}, true);
    // Anchored to the right edge, while the caption below it is anchored to the centre; both end
    // up at x = 176, since 230 - 24 - 30 is the same point.
    auto& key = ui::At(panel, "Key", {1, 0.5f}, {-24 - 30, 10}, {44, 36});
    ui::Paint(key, engine::Sprite::RoundedBox("sound key cap", engine::Vec4(1), HexColor("#0E151E"), 8, 2), cream);
    ui::Words(key, "Letter", "R", "body", 20, HexColor("#18232F"), {0, 0}, {44, 36});
    ui::Words(panel, "SwitchCaption", "换台", "body", 22, muted, {230 - 24 - 30, -26}, {80, 28});
    // Starts hidden. The radio receives the panel together with the two parts that change with the
    // station, the logo and the name.
    panel.SetActive(false);
    radio.RadioPanel = engine::Ref<engine::SceneObject>(panel);
    radio.RadioLogoImage = engine::Ref<engine::Image>(logoImage);
    radio.RadioNameText = engine::Ref<engine::Text>(name);
    return panel;
}

// Makes one ambience area with a single looping sound. The name in loop serves twice, as the
// point's name and as the file under Sounds/Ambience/, so it has to match an existing clip.
AmbientSoundPoint& Area(engine::SceneObject& parent, const char* name, engine::Vec3 at,
                        AmbientSoundPoint::ZoneType zone, float distance, const char* loop, float maxVolume) {
    auto& object = parent.AddChild(name);
    object.SetPosition(at);
    auto& area = object.Add<AmbientSoundPoint>();
    area.CurrZoneType = zone;
    area.SwitchingDistance = distance;
    area.AmbiantPointPrefab = &AmbienceSourceTemplate();
    AmbientSoundPoint::AmbientPoint point;
    point.Name = loop;
    point.AmbientSound = engine::AudioClip::Load(std::string("Sounds/Ambience/") + loop);
    // The lower volume is the same for all areas, so maxVolume should stay above 0.05; the calls
    // below pass 0.45 to 0.7.
    point.MinVolume = 0.05f;
    point.MaxVolume = maxVolume;
    area.AmbientPoints = {point};
    return area;
}

void BuildAmbience(engine::SceneBuilder& scene) {
    auto& root = scene.Root("Ambience");
    // An empty holder node. Its name comes from the constant in AmbientSoundPoint, so the two
    // cannot drift apart.
    root.AddChild(AmbientSoundPoint::PointsParetName);
    // The harbour is a box along the quay (80 m is its sources' hearing distance); the pier's end inside it takes over
    // with the open sea.
    auto& harbour =
        Area(root, "Harbour", {-320, 0, -260}, AmbientSoundPoint::ZoneType::Box, 80, "HarbourWaves_1", 0.5f);
    // Area takes no box size, so a box zone needs this extra step; the sphere zones do without it.
    harbour.BoxRect = {140, 30, 90};
    // A child of the harbour's object, unlike the other areas, which hang directly from the root.
    Area(harbour.Owner(), "PierEnd", {-370, 0, -310}, AmbientSoundPoint::ZoneType::Sphere, 25, "HarbourWaves_2", 0.7f);
    Area(root, "OldTownMarket", {120, 0, 60}, AmbientSoundPoint::ZoneType::Sphere, 45, "CityHum_1", 0.45f);
    Area(root, "ParkLake", {260, 0, -140}, AmbientSoundPoint::ZoneType::Sphere, 60, "ParkBirds_1", 0.5f);
}

}  // namespace

// A null hud is allowed: the radio panel then gets a canvas of its own, with sort order 5, so a
// scene without the game's interface can still show it.
GameSound BuildGameSound(engine::SceneBuilder& scene, engine::SceneObject* hud) {
    GameSound made;
    BuildPointSounds(scene);
    BuildAmbience(scene);

    auto& radio = scene.Root("RadioManager").Add<RadioManager>();
    // The first station has three tracks and the other two have one each.
    radio.Stations = {Station("海港摇滚台", "rock", {"RockDockside", "RockNightShift", "RockHighTide"}),
                      Station("红灯笼爵士", "lounge", {"LoungeLantern"}), Station("霓虹湾电台", "neon", {"NeonRing"})};
    engine::SceneObject* canvas = hud;
    if (!canvas) {
        canvas = &scene.Root("RadioCanvas");
        canvas->Add<engine::Canvas>().SortOrder = 5;
    }
    made.Radio = &radio;
    made.RadioPanel = &BuildRadioPanel(*canvas, radio);
    return made;
}

}  // namespace content
