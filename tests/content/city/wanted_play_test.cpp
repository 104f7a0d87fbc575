// The wanted stars in the real Game scene: crimes (the developer key M + U) light the HUD's stars,
// and 20 s after the last one they fade, one star in four seconds. Pictures go to
// $KESTREL_PICTURE_DIR (else the temp folder's kestrel-play) as wanted-*.png.

#include <string>

#include "engine/input/input_injector.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/widgets/slider.h"
#include "game/character/damage/faction.h"
#include "game/city/factions/factions_manager.h"
#include "play/playtest.h"

namespace {
using game::character::damage::Faction;
using game::city::factions::FactionsManager;

class WantedPlay : public play::Playtest {
protected:
    /// How many of the HUD's five stars are drawn lit (cream rather than slate).
    int LitStars() {
        int lit = 0;
        for (int i = 1; i <= 5; ++i) {
            auto* star = World().Find("UI/Canvas/Game/Hud/WantedStars/Stars/Star" + std::to_string(i));
            if (star && star->Get<engine::Image>()->Color().x > 0.9f) ++lit;
        }
        return lit;
    }
    void Crimes(int count) {
        Game().Injector().PressKey("M");
        for (int i = 0; i < count; ++i) Tap("U");
        Game().Injector().ReleaseKey("M");
        Frames(1);
    }
};

TEST_F(WantedPlay, CrimesLightTheStarsAndTheyFadeOnceThePoliceCalmDown) {
    Boot("Game", true, true);
    Seconds(2);
    FactionsManager* factions = FactionsManager::InstanceOrNull();
    ASSERT_NE(factions, nullptr);
    ASSERT_TRUE(factions->CopRelationSlider);
    ASSERT_TRUE(factions->CopRelationSubSlider);
    EXPECT_EQ(LitStars(), 0);
    SavePicture("wanted-none");

    Crimes(3);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(factions->GetPlayerRelationsValue(Faction::Police), -3);
    EXPECT_EQ(LitStars(), 1);
    EXPECT_FLOAT_EQ(factions->CopRelationSubSlider->Value(), 3);
    Crimes(7);
    Seconds(0.5);
    EXPECT_EQ(LitStars(), 5);
    EXPECT_FLOAT_EQ(factions->CopRelationSubSlider->Value(), 10);
    SavePicture("wanted-five");
    Crimes(2);  // Hostile already: no more points, but the wait starts again
    EXPECT_FLOAT_EQ(factions->GetPlayerRelationsValue(Faction::Police), -10);

    // Game time runs ten times as fast from here, to keep the test short.
    const double lastCrime = factions->LastCrimeTime();
    engine::Time::SetTimeScale(10);
    while (engine::Time::GameTime() < lastCrime + 19.5) Frames(1);
    EXPECT_EQ(LitStars(), 5);
    while (engine::Time::GameTime() < lastCrime + 25.2) Frames(1);
    engine::Time::SetTimeScale(1);
    Seconds(0.5);
    // Five or six ticks of half a point by now, whatever the phase of the once-a-second check.
    const float police = factions->GetPlayerRelationsValue(Faction::Police);
    EXPECT_GE(police, -7.5f);
    EXPECT_LE(police, -6.5f);
    EXPECT_EQ(LitStars(), FactionsManager::WantedStars(police));
    EXPECT_FLOAT_EQ(factions->CopRelationSlider->Value(), static_cast<float>(FactionsManager::WantedStars(police)));
    SavePicture("wanted-fading");

    engine::Time::SetTimeScale(10);
    while (engine::Time::GameTime() < lastCrime + 45) Frames(1);
    engine::Time::SetTimeScale(1);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(factions->GetPlayerRelationsValue(Faction::Police), 0);
    EXPECT_EQ(LitStars(), 0);
    EXPECT_FLOAT_EQ(factions->CopRelationSubSlider->Value(), 0);
}

}  // namespace
