// The panel switcher of a canvas.

#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "flow_fixture.h"
#include "game/core/flow/menu_panel_manager.h"

using namespace game::core;

namespace {

class FlowPanels : public flow_test::FlowFixture {
protected:
    // FirstOpen is set before the frame runs, because the switcher opens it when it starts. Each
    // test therefore begins with main current, shown and with its Open bool true.
    FlowPanels() {
        engine::AnimatorController made;
        made.AddBool("Open");
        made.AddLayer("Base").AddState("Idle");
        controller = engine::Finish(std::move(made));
        canvas = &world.CreateObject("Canvas");
        main = &Panel("Main");
        settings = &Panel("Settings");
        shop = &Panel("Shop");
        switcher = &canvas->Add<MenuPanelManager>();
        switcher->FirstOpen = engine::Ref<engine::Animator>(*main);
        Frame();
    }
    engine::Animator& Panel(const char* name) {
        auto& object = canvas->AddChild(name);
        // Hidden from the outset, so a panel that a test finds shown was shown by the switcher.
        object.SetActive(false);
        auto& animator = object.Add<engine::Animator>();
        animator.SetController(controller);
        return animator;
    }
    // Shown and Open are independent: one reads the object's active flag, the other the animator's
    // parameter. After SwitchPanel(*shop) the shop is shown while its Open is false.
    static bool Shown(engine::Animator& panel) { return panel.Owner().ActiveSelf(); }
    static bool Open(engine::Animator& panel) { return panel.GetBool("Open"); }

    // Built before the constructor body runs, so the system exists when Panel adds the first
    // animator.
    engine::AnimationSystem animation{world};
    engine::ControllerHandle controller;
    engine::SceneObject* canvas = nullptr;
    engine::Animator *main = nullptr, *settings = nullptr, *shop = nullptr;
    MenuPanelManager* switcher = nullptr;
};

TEST_F(FlowPanels, TheFirstPanelOpensAtStartAndOpeningAnotherClosesIt) {
    EXPECT_EQ(switcher->GetCurrentPanel(), main);
    EXPECT_TRUE(Shown(*main));
    EXPECT_TRUE(Open(*main));
    switcher->OpenPanel(*settings);
    EXPECT_FALSE(Shown(*main));
    EXPECT_FALSE(Open(*main));
    EXPECT_TRUE(Shown(*settings));
    EXPECT_TRUE(Open(*settings));
    switcher->OpenPanel(*settings);  // already current: nothing changes
    EXPECT_TRUE(Shown(*settings));
    EXPECT_EQ(switcher->GetCurrentPanel(), settings);
}

// SwitchPanel on a panel that is not current goes to it; on the current one it goes back to
// FirstOpen. Here the path is main, shop, main. Unlike OpenPanel, it does not set Open on the
// panel it shows.
TEST_F(FlowPanels, SwitchingTogglesWithTheFirstPanelAndLeavesOpenFalse) {
    switcher->SwitchPanel(*shop);
    EXPECT_EQ(switcher->GetCurrentPanel(), shop);
    EXPECT_TRUE(Shown(*shop));
    EXPECT_FALSE(Open(*shop)) << "kept as it always was: shown in its closed state";
    EXPECT_FALSE(Shown(*main));

    switcher->SwitchPanel(*shop);
    EXPECT_EQ(switcher->GetCurrentPanel(), main);
    EXPECT_TRUE(Shown(*main));
    EXPECT_FALSE(Open(*main));
    EXPECT_FALSE(Shown(*shop));

    // Switching to the first panel itself hides it and shows it again; it stays current.
    switcher->SwitchPanel(*main);
    EXPECT_EQ(switcher->GetCurrentPanel(), main);
    EXPECT_TRUE(Shown(*main));
}

// OpenPanel on the current panel changes nothing, but SwitchPanel still runs its close step: Open
// goes from true to false, and the panel ends up shown because it is also the one to return to.
TEST_F(FlowPanels, SwitchingToTheOpenFirstPanelClosesItsBoolButKeepsItShown) {
    ASSERT_TRUE(Open(*main));
    switcher->SwitchPanel(*main);
    EXPECT_FALSE(Open(*main));
    EXPECT_TRUE(Shown(*main));
    EXPECT_EQ(switcher->GetCurrentPanel(), main);
}

TEST_F(FlowPanels, TheClickPlaysOnARealSwitchOnly) {
    engine::AudioSettings silent;
    silent.Output = engine::AudioOutput::Silent;
    engine::AudioSystem audio(world, silent);
    const std::vector<float> samples(4410, 0.1f);
    // The source joins the switcher's own object after the switcher has started, so the test holds
    // only if the source is looked up later than at start.
    auto& click = canvas->Add<engine::AudioSource>();
    // 4410 mono samples at 44100 Hz make a clip of 0.1 s.
    click.SetClip(engine::AudioClip::FromSamples("click", samples, 1, 44100));
    switcher->OpenPanel(*settings);
    EXPECT_TRUE(click.IsPlaying());
    click.Stop();
    // Settings is already current, so the click stopped above must not start again.
    switcher->OpenPanel(*settings);
    EXPECT_FALSE(click.IsPlaying());
    click.SetEnabled(false);
    // Settings is current, so this really switches back to main; the silence comes from the
    // disabled source, not from a skipped switch.
    switcher->SwitchPanel(*settings);
    EXPECT_FALSE(click.IsPlaying()) << "a disabled source stays silent";
}

TEST_F(FlowPanels, AManagerWithoutAFirstPanelWaitsForTheFirstSwitch) {
    // This object has neither a FirstOpen nor an audio source, so starting and switching must both
    // cope with the missing reference.
    auto& bare = world.CreateObject("Bare").Add<MenuPanelManager>();
    Frame();
    EXPECT_EQ(bare.GetCurrentPanel(), nullptr);
    bare.SwitchPanel(*shop);  // nothing to close, and no switch sound to play
    EXPECT_EQ(bare.GetCurrentPanel(), shop);
    EXPECT_TRUE(Shown(*shop));
}

}  // namespace
