/*
 * Builds the hero's controller and the get-up controller in code and checks them without the game
 * scene, first as data and then by playing them. The data tests compare the parameter table and
 * walk the transition graph. The playing tests put a controller on a skeleton in a small stage,
 * write parameters as the game would, run the stage for a stretch of seconds and read the name of
 * the current state. Those stretches are tuned to blend and clip lengths, so retiming a clip or
 * transition can move a check into another state. Steps within a test build on the state the
 * previous step left.
 */
#include "content/hero/hero_animator.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>

#include "content/people/skeleton.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_event_receiver.h"
#include "tests/engine/animation/figure.h"

using engine::ParameterType;

namespace {

// Lookup goes by name, so the order of the parameters is free, but name and type must both match.
// A parameter that the game writes and the controller lacks shows up here by name.
TEST(HeroAnimator, HasEveryParameterTheMotorWrites) {
    const auto controller = content::hero::BuildHeroAnimator();
    struct Expected {
        const char* Name;
        ParameterType Type;
    };
    const Expected expected[] = {
        {"Forward", ParameterType::Float},
        {"Turn", ParameterType::Float},
        {"Jump", ParameterType::Float},
        {"JumpLeg", ParameterType::Float},
        {"StrafeDir", ParameterType::Float},
        {"MeleeWeaponAttackSpeed", ParameterType::Float},
        {"ShootSpeed", ParameterType::Float},
        {"GroundedSpeedMultiplier", ParameterType::Float},
        {"Melee", ParameterType::Int},
        {"MeleeWeaponType", ParameterType::Int},
        {"RangedWeaponType", ParameterType::Int},
        {"VehicleType", ParameterType::Int},
        {"Crouch", ParameterType::Bool},
        {"OnGround", ParameterType::Bool},
        {"Strafe", ParameterType::Bool},
        {"Sprint", ParameterType::Bool},
        {"IsMoving", ParameterType::Bool},
        {"DoMelee", ParameterType::Bool},
        {"DoSmash", ParameterType::Bool},
        {"RangedWeaponShoot", ParameterType::Bool},
        {"RangedWeaponRecharge", ParameterType::Bool},
        {"JumpOut", ParameterType::Bool},
        {"ForceGet", ParameterType::Bool},
        {"CharacterLeftFromVehicle", ParameterType::Bool},
        {"NearWall", ParameterType::Bool},
        {"IsOnWater", ParameterType::Bool},
        {"UseSuperheroLandings", ParameterType::Bool},
        {"Flying", ParameterType::Bool},
        {"IsFlying", ParameterType::Bool},
        {"Gliding", ParameterType::Bool},
        {"DeadInCar", ParameterType::Bool},
        {"Reset", ParameterType::Trigger},
        {"Die", ParameterType::Trigger},
        {"ClimbLow", ParameterType::Trigger},
        {"ClimbMedium", ParameterType::Trigger},
        {"GetIn", ParameterType::Trigger},
        {"GetOut", ParameterType::Trigger},
        {"ShootRopeFly", ParameterType::Trigger},
        {"ShootRopeDrag", ParameterType::Trigger},
        {"RopeFail", ParameterType::Trigger},
        {"DoAbility", ParameterType::Trigger},
        {"ClimbHigh", ParameterType::Trigger},
        {"StartInCar", ParameterType::Trigger},
    };
    // The table holds 43 different names, so the equal count together with the lookups below means
    // that the controller has exactly these parameters. Adding one to the controller needs a new
    // row and a new count.
    EXPECT_EQ(controller->Parameters.size(), 43u);
    for (const Expected& e : expected) {
        const int index = controller->ParameterIndex(e.Name);
        // Stops the test on a missing name, since the index is used as a subscript next and a
        // negative one would turn into a huge number.
        ASSERT_GE(index, 0) << e.Name;
        EXPECT_EQ(controller->Parameters[static_cast<std::size_t>(index)].Type, e.Type) << e.Name;
    }
    // A factor of 1 leaves things unscaled until something writes the parameter.
    EXPECT_FLOAT_EQ(
        controller->Parameters[static_cast<std::size_t>(controller->ParameterIndex("GroundedSpeedMultiplier"))]
            .DefaultFloat,
        1);
}

// Every state of every layer can be reached from the layer's start by some transition.
TEST(HeroAnimator, EveryStateIsReachable) {
    for (const auto& controller : {content::hero::BuildHeroAnimator(), content::hero::BuildGetUpAnimator()}) {
        for (const auto& layer : controller->Layers) {
            // Breadth-first walk from the layer's default state. The set doubles as the visited
            // list: a state is queued only when its insertion is new, so loops in the graph end
            // the walk instead of repeating it.
            std::set<int> reached{layer.DefaultIndex};
            std::deque<int> open{layer.DefaultIndex};
            while (!open.empty()) {
                const int at = open.front();
                open.pop_front();
                // A negative FromIndex marks a transition that can start from any state, so its
                // target counts as reached from the first round. Conditions are not examined: this
                // proves that a path exists, not that the parameters can open it.
                for (const auto& t : layer.Transitions)
                    if ((t.FromIndex == at || t.FromIndex < 0) && reached.insert(t.ToIndex).second)
                        open.push_back(t.ToIndex);
            }
            for (std::size_t i = 0; i < layer.States.size(); ++i)
                EXPECT_TRUE(reached.count(static_cast<int>(i))) << controller->Name << " " << layer.States[i].Name;
        }
    }
    // These names must exist exactly as spelt on the base layer, since states are looked up by the
    // hash of their name.
    const auto hero = content::hero::BuildHeroAnimator();
    for (const char* name : {"Grounded", "RopeDrag", "Fail"})
        EXPECT_GE(hero->StateIndex(0, engine::AnimatorHash(name)), 0) << name;
}

// Counts the calls that clips make through their events while they play. The counts are never
// reset, so a test reads the total since its Hero was built.
class TweakCounter final : public engine::Component {
public:
    int Tweaks = 0, Smashes = 0;

private:
    void OnCreate() override {
        // Bound on creation, before the test runs the stage, so no event of a clip can come too
        // early to be counted.
        auto& receiver = engine::ClipEventReceiver::On(Owner());
        receiver.Bind(*this, "StartTweak", std::function<void()>([this] { ++Tweaks; }));
        receiver.Bind(*this, "Smash", std::function<void()>([this] { ++Smashes; }));
    }
};

// The order of the members matters: they are initialised from top to bottom, the body needs the
// stage's world, and both components need the body. Destruction runs the other way, so the stage
// goes last. Each Hero has its own stage, and nothing carries over from one to the next.
struct Hero {
    animation_test::Stage stage;
    engine::SceneObject& body = stage.world.CreateObject("Hero");
    TweakCounter& events = body.Add<TweakCounter>();
    engine::Animator& animator = body.Add<engine::Animator>();

    explicit Hero(engine::ControllerHandle controller) {
        // The bones are put under the body first, then the animator gets the skeleton that
        // describes them, and the controller comes last.
        content::people::BuildSkeleton(body);
        animator.SetSkeleton(content::people::PeopleSkeleton());
        animator.SetController(std::move(controller));
    }
    // Reads the base layer only; the arms' layer has to be asked for by its index.
    std::string State() const { return std::string(animator.CurrentStateName()); }
};

TEST(HeroAnimator, RootMotionGivesTheGroundSpeeds) {
    // Pairs of Forward value and expected speed in metres per second. The body moves only through
    // the animation's root motion here, so the distance covered measures the clips and their
    // blending.
    for (auto [forward, speed] : {std::pair{0.4f, 2.0f}, {0.8f, 5.0f}, {1.0f, 8.0f}}) {
        Hero hero(content::hero::BuildHeroAnimator());
        hero.animator.SetFloat("Forward", forward);
        // The first second lets the blend settle and is left out of the measurement. With Forward
        // at 0.8 the next two seconds should cover about 10 m, which gives 5 m/s; the tolerance is
        // 5 percent, here 0.25.
        hero.stage.Run(1);
        const float before = hero.body.Position().z;
        hero.stage.Run(2);
        EXPECT_NEAR((hero.body.Position().z - before) / 2, speed, speed * 0.05f) << forward;
        EXPECT_EQ(hero.State(), "Grounded");
    }
}

// One hero goes through the whole chain. Each block must end in the state the next one starts
// from, mostly Grounded, so a failure early on can cause others further down.
TEST(HeroAnimator, StatesFollowTheMotorsParameters) {
    Hero hero(content::hero::BuildHeroAnimator());
    hero.stage.Run(0.1f);
    EXPECT_EQ(hero.State(), "Grounded");
    // A jump and its landing.
    hero.animator.SetBool("OnGround", false);
    hero.animator.SetFloat("Jump", 5);
    hero.stage.Run(0.4f);
    EXPECT_EQ(hero.State(), "Airborne");
    hero.animator.SetBool("OnGround", true);
    // Short on purpose: the landing must be caught while it still plays. The longer run after it
    // lets the state end by itself.
    hero.stage.Run(0.1f);
    EXPECT_EQ(hero.State(), "Land");
    hero.stage.Run(1);
    EXPECT_EQ(hero.State(), "Grounded");
    // A melee cooldown (-1) plays nothing; a move plays once and returns.
    hero.animator.SetBool("DoMelee", true);
    // DoMelee is already on here, so the negative number alone has to hold the move back. Changing
    // it to 3 then starts the punch without touching the flag.
    hero.animator.SetInteger("Melee", -1);
    hero.stage.Run(0.3f);
    EXPECT_EQ(hero.State(), "Grounded");
    hero.animator.SetInteger("Melee", 3);
    hero.stage.Run(0.2f);
    EXPECT_EQ(hero.State(), "Melee.PunchRight1");
    // Cleared while the punch is still playing, which must not cut it short, and which leaves no
    // request standing once it is over.
    hero.animator.SetBool("DoMelee", false);
    hero.stage.Run(1);
    EXPECT_EQ(hero.State(), "Grounded");
    // Rope drag and a failed shot end by themselves.
    for (const char* trigger : {"ShootRopeDrag", "RopeFail"}) {
        hero.animator.SetTrigger(trigger);
        hero.stage.Run(0.2f);
        EXPECT_TRUE(hero.State() == "RopeDrag" || hero.State() == "Fail") << trigger;
        // Nothing is reset by hand after the trigger: the state has to find its own way back
        // within this time.
        hero.stage.Run(1.5f);
        EXPECT_EQ(hero.State(), "Grounded") << trigger;
    }
    // The smash calls back at its impact.
    hero.animator.SetBool("DoSmash", true);
    hero.stage.Run(0.2f);
    // The stage does not run between clearing the flag and reading the state, so the smash is seen
    // in progress. Exactly one call is expected over the full 1.7 seconds, neither a missed nor a
    // repeated impact.
    hero.animator.SetBool("DoSmash", false);
    EXPECT_EQ(hero.State(), "GroundSmash");
    hero.stage.Run(1.5f);
    EXPECT_EQ(hero.events.Smashes, 1);
    // Into a car from its left and out again.
    hero.animator.SetInteger("VehicleType", 0);
    // Vehicle type and side are written before the trigger, so that they already hold when the
    // transition is chosen.
    hero.animator.SetBool("CharacterLeftFromVehicle", true);
    hero.animator.SetTrigger("GetIn");
    hero.stage.Run(0.2f);
    EXPECT_EQ(hero.State(), "Car.EnterLeft");
    hero.stage.Run(2);
    EXPECT_EQ(hero.State(), "Car.Seated");
    // The only event of this kind since the hero was built, so it must have come from getting into
    // the car.
    EXPECT_EQ(hero.events.Tweaks, 1);
    // The type changes while the hero is seated, and the exit must still be the car's own. JumpOut
    // picks the leap and is cleared once it is under way.
    hero.animator.SetInteger("VehicleType", 100);
    hero.animator.SetBool("JumpOut", true);
    hero.animator.SetTrigger("GetOut");
    hero.stage.Run(0.2f);
    EXPECT_EQ(hero.State(), "Car.JumpOut");
    hero.animator.SetBool("JumpOut", false);
    hero.stage.Run(1.5f);
    EXPECT_EQ(hero.State(), "Grounded");
    // Death from anything, back on Reset.
    hero.animator.SetTrigger("Die");
    hero.stage.Run(0.2f);
    EXPECT_EQ(hero.State(), "Death");
    hero.animator.SetTrigger("Reset");
    hero.stage.Run(0.4f);
    EXPECT_EQ(hero.State(), "Grounded");
}

TEST(HeroAnimator, ArmsAimShootAndReloadEachWeapon) {
    Hero hero(content::hero::BuildHeroAnimator());
    // The layers run side by side: the body can be in Strafe while the arms aim, shoot or reload.
    // The arms' states therefore need this index.
    const int arms = hero.animator.LayerIndex("Arms");
    // Type 4 selects the assault rifle's set of states, as the names below confirm.
    hero.animator.SetInteger("RangedWeaponType", 4);
    hero.animator.SetBool("Strafe", true);
    hero.stage.Run(0.4f);
    EXPECT_EQ(hero.State(), "Strafe");
    EXPECT_EQ(hero.animator.CurrentStateName(arms), "Aim.AssaultRifle");
    hero.animator.SetBool("RangedWeaponShoot", true);
    hero.stage.Run(0.3f);
    EXPECT_EQ(hero.animator.CurrentStateName(arms), "Shoot.AssaultRifle");
    hero.animator.SetBool("RangedWeaponShoot", false);
    // Both flags change with no time between them, so the arms go from shooting to reloading
    // without a step with neither flag set.
    hero.animator.SetBool("RangedWeaponRecharge", true);
    hero.stage.Run(0.3f);
    EXPECT_EQ(hero.animator.CurrentStateName(arms), "Reload.AssaultRifle");
    hero.animator.SetBool("RangedWeaponRecharge", false);
    hero.animator.SetBool("Strafe", false);
    // The weapon type stays at 4, so it is the dropped flags that bring the arms back to Unarmed,
    // once the reload has had time to finish.
    hero.stage.Run(2.5f);
    EXPECT_EQ(hero.animator.CurrentStateName(arms), "Unarmed");
}

TEST(GetUpAnimator, LiesDownAtOnceAndPlaysToTheEnd) {
    // Each name serves twice: as the bool that asks for the clip and as the state that plays it.
    for (const char* side : {"GetUpFromBack", "GetUpFromChest"}) {
        Hero ragdoll(content::hero::BuildGetUpAnimator());
        ragdoll.stage.Run(0.1f);
        EXPECT_EQ(ragdoll.State(), "Lying");
        ragdoll.animator.SetBool(side, true);
        // So short that only an immediate cut passes: the new state must be current and no blend
        // may still be running.
        ragdoll.stage.Run(0.06f);
        EXPECT_EQ(ragdoll.State(), side);
        EXPECT_FALSE(ragdoll.animator.IsInTransition());
        ragdoll.stage.Run(0.5f);
        // The flag drops after about 0.56 s, and at about 1.16 s the clip must still play. At
        // about 2.66 s both clips, 2.0 s and 1.8 s long, are over and the state is Standing.
        ragdoll.animator.SetBool(side, false);
        ragdoll.stage.Run(0.6f);
        EXPECT_EQ(ragdoll.State(), side);
        ragdoll.stage.Run(1.5f);
        EXPECT_EQ(ragdoll.State(), "Standing");
    }
    EXPECT_FLOAT_EQ(content::hero::GetUpFromBackLength(), 2.0f);
    EXPECT_FLOAT_EQ(content::hero::GetUpFromChestLength(), 1.8f);
}

}  // namespace
