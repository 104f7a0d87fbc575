// The combat effects' tuning file: values read over the defaults, faults named by file, entry and
// field, and the game's own file read whole.

#include <gtest/gtest.h>

#include <string>

#include "content/effects/effects_tuning.h"
#include "engine/base/error.h"
#include "engine/store/resources.h"

using content::effects::ParseEffectsTuning;

namespace {

// The first half checks merging: each section names one field, and the neighbouring field that was
// left out still has to hold a value. The second half checks that bad input throws instead of
// being replaced by a default.
TEST(EffectsTuning, ValuesOverlayTheDefaultsAndFaultsNameTheField) {
    const auto tuning = ParseEffectsTuning(R"({"RagdollExplosion": {"MaxDamage": 150}, "FireArea": {"TicPeriod": 1}})",
                                           "resources/effects/combat_effects.json");
    EXPECT_EQ(tuning.RagdollExplosion.MaxDamage, 150);
    EXPECT_EQ(tuning.RagdollExplosion.ExplosionRange, 10) << "a field left out keeps its default";
    EXPECT_EQ(tuning.FireArea.TicPeriod, 1);

    struct Case {
        const char* text;
        const char* names;
    };
    // Each text is valid JSON with one fault: a range of zero, a string where a number belongs, an
    // array where an object belongs. In the last case the entry itself is wrong, so Look stands as
    // both entry and field in the expected message.
    for (const Case c : {Case{R"({"Explosion": {"ExplosionRange": 0}})", "Explosion: \"ExplosionRange\""},
                         Case{R"({"FireArea": {"DamagePerTic": "lots"}})", "FireArea: \"DamagePerTic\""},
                         Case{R"({"Look": []})", "Look: \"Look\""}}) {
        try {
            ParseEffectsTuning(c.text, "resources/effects/combat_effects.json");
            // Reached only when the parser did not throw. The failure is not fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << c.text << " was taken";
        } catch (const std::exception& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("resources/effects/combat_effects.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.names), std::string::npos) << message;
        }
    }
}

TEST(EffectsTuning, TheGameFileReads) {
    // The lookup path is relative to the resource root, while the path given to the parser is only
    // the label for its messages.
    const std::string* text = engine::resources::Text("effects/combat_effects.json");
    ASSERT_NE(text, nullptr);
    const auto tuning = ParseEffectsTuning(*text, "resources/effects/combat_effects.json");
    // These numbers are pinned to the game's file, so retuning the ragdoll blast there means
    // changing them here.
    EXPECT_EQ(tuning.RagdollExplosion.MaxDamage, 100);
    EXPECT_EQ(tuning.RagdollExplosion.ExplosionRange, 10);
}

}  // namespace
