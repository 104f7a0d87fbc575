// Weak references across their target's destruction.

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/base/ref.h"

namespace {
class Thing final : public engine::Object {
public:
    void Kill() { MarkDestroyed(); }
};
}  // namespace

TEST(BaseRef, OneIdentityBeforeAndAfterDestruction) {
    // A Ref taken after the engine destroyed an object (its memory still alive to the end of the
    // call) must be the same key as one taken before, and must not outlive the object's handle.
    auto thing = std::make_unique<Thing>();
    engine::Ref<Thing> before(*thing);
    std::set<engine::Ref<Thing>> keys{before};
    thing->Kill();
    {
        engine::Ref<Thing> after(*thing);
        EXPECT_FALSE(after);
        EXPECT_EQ(after, before);
        EXPECT_TRUE(keys.contains(after));
        EXPECT_EQ(std::hash<engine::Ref<Thing>>()(after), std::hash<engine::Ref<Thing>>()(before));
    }
    engine::Ref<Thing> last(*thing);  // the only Ref left when the memory goes
    thing.reset();
    EXPECT_FALSE(last);
    EXPECT_EQ(last, before);
}

TEST(BaseRef, AnObjectFirstSeenDeadReadsNone) {
    Thing thing;
    thing.Kill();
    engine::Ref<Thing> ref(thing);
    EXPECT_TRUE(ref.IsNone());
    EXPECT_THROW(*ref, engine::NoneRefError);
}
