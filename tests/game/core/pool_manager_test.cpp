// The object pool: growth, loans, returns, callbacks and the delayed return of one loan.

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "engine/scene/world.h"
#include "game/core/objects/initable.h"
#include "game/core/objects/pool_manager.h"

using game::core::PoolManager;

namespace {
// The pool makes the cars itself, so they cannot be handed the fixture and write through this
// pointer instead. PoolTest points it at its lines, which must happen before the first loan
// because making a copy already calls OnEnable.
std::vector<std::string>* journal = nullptr;

class Car final : public engine::Component, public game::core::IInitable {
public:
    void Init() override { journal->push_back("init"); }
    void DeInit() override { journal->push_back("deinit"); }

private:
    void OnEnable() override { journal->push_back("enable"); }
    void OnDisable() override { journal->push_back("disable"); }
};

// Two callbacks that write different letters, so the journal shows in which order they ran and how
// often.
class Watcher final : public engine::Component {
public:
    void First(engine::SceneObject&) { journal->push_back("A"); }
    void Second(engine::SceneObject&) { journal->push_back("B"); }
};

// Built once and shared by all tests. Its name is the key the pool goes by: "Car" in VacantCount
// and GetConfig, "Car_Pool" in the hierarchy.
const engine::Template& CarTemplate() {
    static const engine::Template car{"Car", [](engine::SceneObject& root) { root.Add<Car>(); }};
    return car;
}

class PoolTest : public ::testing::Test {
protected:
    PoolTest() {
        engine::ResetProcessState();
        engine::log::SetConsole(false);
        journal = &lines;
        listener = engine::log::AddListener([this](engine::log::Level level, std::string_view text) {
            if (level >= engine::log::Level::Warning) warnings.emplace_back(text);
        });
        // Created last, so that the listener above already hears whatever the pool logs while it
        // is set up.
        pool = &world.CreateObject("PoolManager").Add<PoolManager>();
    }
    ~PoolTest() override {
        engine::log::RemoveListener(listener);
        engine::log::SetConsole(true);
    }
    void Seconds(double seconds) {
        // Adding 0.5 rounds to the nearest frame: 2.0 s gives 120.5, cut to 120. Without it a
        // product just under a whole number would lose a frame.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            clock.Advance(1.0 / 60);
            world.RunFrame(1.0f / 60);
        }
    }
    std::vector<std::string> lines, warnings;
    int listener = 0;
    // Declared before the world, which is built from it and is destroyed first.
    engine::SimulatedClock clock;
    engine::World world{clock};
    PoolManager* pool = nullptr;
};
}  // namespace

TEST_F(PoolTest, FirstLoanMakesTwoCopiesAndQueuesARefillWhenDry) {
    engine::SceneObject& car = pool->GetFromPool(CarTemplate(), {3, 0, 4}, engine::IdentityQuat());
    EXPECT_EQ(pool->TotalItemsCount, 2);
    EXPECT_EQ(pool->VacantCount("Car"), 1);
    EXPECT_NE(world.Find("PoolManager/Car_Pool"), nullptr);
    EXPECT_EQ(car.Parent(), nullptr);
    EXPECT_FLOAT_EQ(car.Position().z, 4.0f);
    // Every copy was enabled and disabled once when made; the loan enables, then inits.
    EXPECT_EQ(lines, (std::vector<std::string>{"enable", "disable", "enable", "disable", "enable", "init"}));

    pool->GetFromPool(CarTemplate());  // the last vacant copy: a refill of 3 is queued
    EXPECT_EQ(pool->PendingFillRequests(), 1);
    // The three queued copies need 3 x 0.6 = 1.8 s, so 2 s is enough, and the total goes from 2 to
    // 5.
    Seconds(2.0);  // one copy per 0.6 s
    EXPECT_EQ(pool->TotalItemsCount, 5);
    EXPECT_EQ(pool->PendingFillRequests(), 0);
}

TEST_F(PoolTest, ReturnsAnswerForLentVacantAndStrangeObjects) {
    engine::SceneObject& car = pool->GetFromPool(CarTemplate());
    engine::SceneObject& stranger = world.CreateObject("Stranger");
    EXPECT_FALSE(pool->ReturnToPool(&stranger));
    EXPECT_FALSE(pool->ReturnToPool(static_cast<engine::SceneObject*>(nullptr)));
    // Forgets the lines of making and lending the copies, so that what follows shows the return
    // alone.
    lines.clear();
    EXPECT_TRUE(pool->ReturnToPool(&car));
    EXPECT_EQ(lines, (std::vector<std::string>{"disable", "deinit"}));
    EXPECT_TRUE(pool->ReturnToPool(&car));  // vacant now: true, nothing happens
    EXPECT_EQ(lines.size(), 2u);
    EXPECT_EQ(pool->ItemInUseCount, 0);
    // PrefabOf answers only while an object is lent, which is why other tests use it to ask
    // whether a loan is still open.
    EXPECT_EQ(pool->PrefabOf(&car), nullptr);
}

TEST_F(PoolTest, AtTheMaximumALoanWarnsAndFails) {
    pool->InitPoolingPrefab(CarTemplate(), 1);
    // Both allowed copies are lent by the next two calls, so the third finds none vacant and may
    // not make another.
    pool->GetConfig("Car")->MaximumCount = 2;
    pool->GetFromPool(CarTemplate());
    pool->GetFromPool(CarTemplate());
    EXPECT_THROW(
        {
            try {
                pool->GetFromPool(CarTemplate());
            } catch (const engine::Error& e) {
                EXPECT_STREQ(e.what(), "No such pool named Car");
                // Thrown again so that EXPECT_THROW sees it too; the inner catch is there only to
                // check the text.
                throw;
            }
        },
        engine::Error);
    // An ASSERT, because back() on an empty vector is undefined.
    ASSERT_FALSE(warnings.empty());
    EXPECT_EQ(warnings.back(), "PoolManager: pool, named Car exceed maximum object count 2");
}

TEST_F(PoolTest, BeforeReturnCallbacksRunLastFirstOnceAndRefuseDuplicates) {
    auto& watcher = world.CreateObject("W").Add<Watcher>();
    engine::SceneObject& car = pool->GetFromPool(CarTemplate());
    EXPECT_TRUE(pool->AddBeforeReturnEvent(&car, watcher, &Watcher::First));
    EXPECT_TRUE(pool->AddBeforeReturnEvent(&car, watcher, &Watcher::Second));
    // Registering the same method again answers true but adds nothing: B appears once below.
    EXPECT_TRUE(pool->AddBeforeReturnEvent(&car, watcher, &Watcher::Second));
    lines.clear();
    pool->ReturnToPool(&car);
    EXPECT_EQ(lines, (std::vector<std::string>{"B", "A", "disable", "deinit"}));
    EXPECT_FALSE(pool->AddBeforeReturnEvent(&car, watcher, &Watcher::First));  // not lent
    // This lends the same car again, now with no callbacks: the return used up the earlier ones.
    // Had another copy been lent, returning car would leave the journal empty.
    pool->GetFromPool(CarTemplate());
    lines.clear();
    pool->ReturnToPool(&car);
    EXPECT_EQ(lines, (std::vector<std::string>{"disable", "deinit"}));
}

TEST_F(PoolTest, ADelayedReturnBelongsToItsOwnLoan) {
    engine::SceneObject& car = pool->GetFromPool(CarTemplate());
    EXPECT_TRUE(pool->ReturnToPoolWithDelay(&car, 1.0f));
    pool->ReturnToPool(&car);  // back early...
    engine::SceneObject& again = pool->GetFromPool(CarTemplate());
    ASSERT_EQ(&again, &car);  // ...and lent to someone else
    // Runs past the 1 s asked for in the first loan, so that a request still alive would have
    // taken the car back by now.
    Seconds(1.5);
    EXPECT_NE(pool->PrefabOf(&car), nullptr);  // the new borrower keeps it
    EXPECT_TRUE(pool->ReturnToPoolWithDelay(&car, 0.5f));
    Seconds(1.0);
    EXPECT_EQ(pool->PrefabOf(&car), nullptr);
}

TEST_F(PoolTest, TemplatesOfOneNameShareAPool) {
    static const engine::Template other{"Car", [](engine::SceneObject& root) { root.AddChild("Other"); }};
    pool->GetFromPool(CarTemplate());
    // This template would build an object with a child and no Car, so finding a Car proves that
    // the copy came from the pool made for the first one.
    engine::SceneObject& copy = pool->GetFromPool(other);
    EXPECT_NE(copy.Get<Car>(), nullptr);  // the first template is copied for both
}
