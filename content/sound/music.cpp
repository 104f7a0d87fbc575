/*
 * Builds the objects that play music: the persistent player, the menu's tune with its volume
 * keeper and switches, the shop's tune and the panel click. Each function adds components to scene
 * objects and joins them by references. BuildMenuSound belongs before the other two menu pieces:
 * its Music is what BuildShopMusic takes, and its SoundMgr is what BuildPanelClick looks for in
 * the world.
 */
#include "content/sound/music.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/core/sound/audio_system.h"
#include "game/core/sound/background_music.h"
#include "game/core/sound/base_sound_controller.h"
#include "game/core/sound/local_sound_manager.h"
#include "game/core/sound/menu_music_controller.h"
#include "game/core/sound/shop_music_controller.h"
#include "game/core/sound/sound_mgr.h"

namespace content {

void BuildBackgroundMusic(engine::SceneBuilder& scene) {
    auto& object = scene.Root("BackgroundMusic");
    object.Add<engine::AudioSource>();
    auto& music = object.Add<game::core::BackgroundMusic>();
    music.Clips = {engine::AudioClip::Load("NewMusic/Background/LanternWalk"),
                   engine::AudioClip::Load("NewMusic/Background/TeaTerrace")};
    music.TimeQuestClip = engine::AudioClip::Load("NewMusic/Quest/Countdown");
}

MenuSound BuildMenuSound(engine::SceneBuilder& scene, engine::SceneObject* musicPanel) {
    MenuSound made;
    auto& root = scene.Root("MenuSound");
    root.Add<game::core::AudioSystem>();
    made.Volumes = &root.Add<game::core::LocalSoundManager>();

    // The source stays on an object that is always active: a hidden panel would stop it, and a
    // stopped source cannot be resumed where it paused.
    auto& sourceObject = root.AddChild("MenuMusic");
    auto& source = sourceObject.Add<engine::AudioSource>();
    source.Loop = true;
    // The controller sits on the object whose showing and hiding should drive the tune, while the
    // source it works on stays on the child. Without a panel both share the child.
    made.Music = &(musicPanel ? *musicPanel : sourceObject).Add<game::core::MenuMusicController>();
    made.Music->audioClipName = "HarbourMorning";
    made.Music->ThisAudio = engine::Ref<engine::AudioSource>(source);

    auto& switches = root.Add<game::core::SoundMgr>();
    // The same source the controller holds, so the switches and the controller act on one tune.
    switches.musicSource = engine::Ref<engine::AudioSource>(source);
    return made;
}

void BuildShopMusic(engine::SceneObject& shopPanel, game::core::MenuMusicController* menuMusic) {
    auto& source = shopPanel.Add<engine::AudioSource>();
    source.Loop = true;
    auto& shop = shopPanel.Add<game::core::SHopMusicController>();
    shop.ShopClip = engine::AudioClip::Load("NewMusic/Shop/ShopWindow");
    shop.mmc = engine::Ref<game::core::MenuMusicController>(menuMusic);
}

void BuildPanelClick(engine::SceneObject& object) {
    auto& source = object.Add<engine::AudioSource>();
    source.SetClip(engine::AudioClip::Load("Sounds/PanelClick_1"));
    source.IgnorePause = true;  // the pause panel clicks too
    object.Add<game::core::BaseSoundController>().VolumeEffect = 0.6f;
    // The click joins the switches' list only if a SoundMgr is found at this moment; one built
    // later does not learn of this source.
    if (auto* switches = object.TheWorld().FindComponent<game::core::SoundMgr>(true))
        switches->soundSource.emplace_back(source);
}

}  // namespace content
