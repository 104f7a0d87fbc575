/*
 * Builds the hero's animation controller, and a small separate one for getting up after a fall.
 * HeroAnimatorDefinition declares the parameters, fills a full-body base layer with locomotion,
 * air moves, fighting and vehicles, then adds an arms layer for ranged weapons. Game code steers
 * it by setting the parameters that the transitions test. States and parameters are tied together
 * by name, and some transitions name states that a later function adds, so the definition is
 * complete only when all the steps have run. Where several transitions from a state hold at once
 * the first one added wins, so their order matters.
 */
#include "content/hero/hero_animator.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "content/people/clip_library.h"
#include "content/people/skeleton.h"
#include "game/core/sound/play_sound_on_animation.h"

namespace content::hero {

using engine::ConditionMode;
using engine::Motion;
using engine::Vec2;
using people::PeopleClip;

namespace {

// The conditions and blends below refer to these by the same strings, so a renamed parameter must
// be changed there too.
void AddParameters(engine::AnimatorController& c) {
    for (const char* name : {"Forward", "Turn", "Jump", "JumpLeg", "StrafeDir"}) c.AddFloat(name);
    // These scale the speed of the states that name them in SpeedFrom, so they start at 1; at 0
    // such a state would stand still.
    c.AddFloat("MeleeWeaponAttackSpeed", 1);
    c.AddFloat("ShootSpeed", 1);
    c.AddFloat("GroundedSpeedMultiplier", 1);
    c.AddInt("Melee", -2);
    c.AddInt("MeleeWeaponType", 0);
    // The -1 here and for VehicleType matches nothing: weapons use 0 to 9, vehicles 0, 2 and 5, or
    // 100 more when leaving.
    c.AddInt("RangedWeaponType", -1);
    c.AddInt("VehicleType", -1);
    for (const char* name : {"Crouch", "Strafe", "Sprint", "IsMoving", "DoMelee", "DoSmash", "RangedWeaponShoot",
                             "RangedWeaponRecharge", "JumpOut", "ForceGet", "CharacterLeftFromVehicle", "NearWall",
                             "IsOnWater", "UseSuperheroLandings", "Flying", "IsFlying", "Gliding", "DeadInCar"})
        c.AddBool(name);
    // Starts true because the default state is Grounded, which goes to Airborne as soon as this is
    // false.
    c.AddBool("OnGround", true);
    for (const char* name : {"Reset", "Die", "ClimbLow", "ClimbMedium", "GetIn", "GetOut", "ShootRopeFly",
                             "ShootRopeDrag", "RopeFail", "DoAbility", "ClimbHigh", "StartInCar"})
        c.AddTrigger(name);
}

Motion Single(const char* clip) { return Motion::Single(PeopleClip(clip)); }

// No code plays the landing sounds: their states do.
game::core::PlaySoundTypeOnAnimation Sound(game::core::TypeOfSound type) {
    game::core::PlaySoundTypeOnAnimation behaviour;
    behaviour.soundType = type;
    return behaviour;
}

// The states a body on its feet can be in; most actions start from any of them.
const std::vector<std::string>& OnFoot() {
    // Swimming, falling, vaults, the rope, kicks, smashes and melee moves are added from this
    // list, so a new standing state needs an entry here to have them. The super-flight list in
    // AddAirMoves is written out separately.
    static const std::vector<std::string> states = {"Grounded", "Crouch", "Strafe", "Land", "SuperheroLand"};
    return states;
}
const std::vector<std::string>& InFlight() {
    static const std::vector<std::string> states = {"FlyHover", "FlyMove", "FlySprint", "FlyAim"};
    return states;
}

void AddLocomotion(engine::LayerDefinition& base) {
    // Forward picks the mix: at 0.6 it is halfway between Walk (0.4) and Run (0.8), so the two
    // count equally.
    base.AddState("Grounded", Motion::Blend1D("Forward", {{PeopleClip("Idle"), 0},
                                                          {PeopleClip("Walk"), 0.4f},
                                                          {PeopleClip("Run"), 0.8f},
                                                          {PeopleClip("Sprint"), 1}}))
        .SpeedFrom("GroundedSpeedMultiplier");
    base.AddState("Crouch",
                  Motion::Blend1D("Forward", {{PeopleClip("CrouchIdle"), 0}, {PeopleClip("CrouchWalk"), 0.6f}}));
    // StrafeDir is the first axis and Forward the second, so walking backwards needs a negative
    // Forward.
    base.AddState("Strafe", Motion::Blend2D("StrafeDir", "Forward",
                                            {{PeopleClip("AimIdle"), Vec2(0, 0)},
                                             {PeopleClip("StrafeForward"), Vec2(0, 1)},
                                             {PeopleClip("StrafeBack"), Vec2(0, -1)},
                                             {PeopleClip("StrafeLeft"), Vec2(-1, 0)},
                                             {PeopleClip("StrafeRight"), Vec2(1, 0)}}));
    // Jump runs along the second axis, from 5 rising to -5 falling and -16 for a fast fall. The
    // fast fall has a single clip at JumpLeg 0, so the leading leg stops mattering there.
    base.AddState("Airborne", Motion::Blend2D("JumpLeg", "Jump",
                                              // JumpLeg is positive in the half of the cycle where the
                                              // left foot is planted ahead: the right knee drives up.
                                              {{PeopleClip("JumpRiseRight"), Vec2(1, 5)},
                                               {PeopleClip("JumpRiseLeft"), Vec2(-1, 5)},
                                               {PeopleClip("JumpFallRight"), Vec2(1, -5)},
                                               {PeopleClip("JumpFallLeft"), Vec2(-1, -5)},
                                               {PeopleClip("FallFast"), Vec2(0, -16)}}));
    base.AddState("Land", Single("Land")).AddBehaviour(Sound(game::core::TypeOfSound::NormalLanding));
    base.AddState("SuperheroLand", Single("SuperheroLand")).AddBehaviour(Sound(game::core::TypeOfSound::HardLanding));
    base.AddState("Swim", Motion::Blend1D("Forward", {{PeopleClip("SwimIdle"), 0}, {PeopleClip("Swim"), 0.6f}}));
    base.AddState("WallClimb", Motion::Blend2D("StrafeDir", "Forward",
                                               {{PeopleClip("ClimbIdle"), Vec2(0, 0)},
                                                {PeopleClip("ClimbUp"), Vec2(0, 1)},
                                                {PeopleClip("ClimbDown"), Vec2(0, -1)},
                                                {PeopleClip("ClimbLeft"), Vec2(-1, 0)},
                                                {PeopleClip("ClimbRight"), Vec2(1, 0)}}));

    for (const auto& from : {"Grounded", "Strafe"}) base.AddTransition(from, "Crouch").When("Crouch").Fade(0.2f);
    // The second condition leaves a body that is still aiming to the Strafe transition below;
    // without it, letting go of Crouch would pass through Grounded first.
    base.AddTransition("Crouch", "Grounded").WhenNot("Crouch").WhenNot("Strafe").Fade(0.25f);
    for (const auto& from : {"Grounded", "Crouch"}) base.AddTransition(from, "Strafe").When("Strafe").Fade(0.2f);
    base.AddTransition("Strafe", "Grounded").WhenNot("Strafe").Fade(0.25f);
    // Swim comes before Airborne, since a body in deep water is usually off the ground too and
    // would otherwise start to fall.
    for (const auto& from : OnFoot()) {
        base.AddTransition(from, "Swim").When("IsOnWater").Fade(0.3f);
        base.AddTransition(from, "Airborne").WhenNot("OnGround").Fade(0.15f);
    }
    // Landing: a hard one only from a fast fall with superhero landings on.
    for (const auto& from : {"Airborne", "Glide"}) {
        // Has to come before the plain landing, whose single condition holds here as well. With
        // superhero landings on, Jump at -15 gives the hard landing, while exactly -12 gives the
        // plain one.
        base.AddTransition(from, "SuperheroLand")
            .When("OnGround")
            .When("UseSuperheroLandings")
            .When("Jump", ConditionMode::Less, -12)
            .Fade(0.05f);
        base.AddTransition(from, "Land").When("OnGround").Fade(0.06f);
    }
    // Moving cuts the landing short at 0.3 of the clip; a body that stands still plays it to 0.75.
    // The hard landing works the same way, with 0.7 and 0.9.
    base.AddTransition("Land", "Grounded").When("IsMoving").Exit(0.3f).Fade(0.2f);
    base.AddTransition("Land", "Grounded").Exit(0.75f).Fade(0.2f);
    base.AddTransition("SuperheroLand", "Grounded").When("IsMoving").Exit(0.7f).Fade(0.25f);
    base.AddTransition("SuperheroLand", "Grounded").Exit(0.9f).Fade(0.2f);
    // Added after the landings, so a body with both ground and water under it goes to Land first
    // and reaches Swim from there.
    base.AddTransition("Airborne", "Swim").When("IsOnWater").Fade(0.2f);
    base.AddTransition("Swim", "WallClimb").When("NearWall").Fade(0.2f);
    // This and the next differ in OnGround alone, so one of them fits whenever the water is left.
    base.AddTransition("Swim", "Grounded").WhenNot("IsOnWater").When("OnGround").Fade(0.3f);
    base.AddTransition("Swim", "Airborne").WhenNot("IsOnWater").WhenNot("OnGround").Fade(0.3f);
    for (const auto& from : {"Airborne", "Glide", "RopeFly"})
        base.AddTransition(from, "WallClimb").When("NearWall").Fade(0.15f);
    // Ground is tested before the wall is lost, so a body that climbs down to the floor stands up
    // even while NearWall is still set.
    base.AddTransition("WallClimb", "Grounded").When("OnGround").Fade(0.2f);
    base.AddTransition("WallClimb", "Airborne").WhenNot("NearWall").Fade(0.15f);
}

void AddAirMoves(engine::LayerDefinition& base) {
    base.AddState("VaultLow", Single("VaultLow"));
    base.AddState("VaultMedium", Single("VaultMedium"));
    base.AddState("Glide", Single("Glide"));
    base.AddState("RopeShoot", Single("RopeShoot"));
    base.AddState("RopeFly", Single("RopeFly"));
    base.AddState("RopeDrag", Single("RopeDrag"));
    base.AddState("Fail", Single("RopeFail"));
    base.AddState("FlyHover", Single("FlyHover"));
    base.AddState("FlyMove", Single("FlyMove"));
    base.AddState("FlySprint", Single("FlySprint"));
    base.AddState("FlyAim", Single("FlyAim"));

    for (const auto& from : OnFoot()) {
        base.AddTransition(from, "VaultLow").When("ClimbLow").Fade(0.1f);
        base.AddTransition(from, "VaultMedium").When("ClimbMedium").Fade(0.1f);
    }
    // A vault plays to its end before either of these applies. Apart from them, only the
    // transitions from any state (death, vehicles) can break it off.
    for (const auto& vault : {"VaultLow", "VaultMedium"}) {
        base.AddTransition(vault, "Grounded").When("OnGround").Exit(1).Fade(0.15f);
        base.AddTransition(vault, "Airborne").WhenNot("OnGround").Exit(1).Fade(0.15f);
    }
    base.AddTransition("Airborne", "Glide").When("Gliding").Fade(0.35f);
    // Touching down while gliding is left to the landing transitions in AddLocomotion, hence the
    // OnGround condition.
    base.AddTransition("Glide", "Airborne").WhenNot("Gliding").WhenNot("OnGround").Fade(0.3f);

    // The rope: shot from anywhere but the wall, a vault or the water.
    std::vector<std::string> shooters = OnFoot();
    // RopeFly is in the list so that a new rope can be shot in mid-swing. RopeDrag and Fail are
    // not, so they play out first.
    for (const auto& s : {"Airborne", "Glide", "RopeFly", "FlyHover", "FlyMove", "FlySprint", "FlyAim"})
        shooters.emplace_back(s);
    for (const auto& from : shooters) {
        base.AddTransition(from, "RopeShoot").When("ShootRopeFly").Fade(0.08f);
        base.AddTransition(from, "RopeDrag").When("ShootRopeDrag").Fade(0.1f);
        base.AddTransition(from, "Fail").When("RopeFail").Fade(0.1f);
    }
    // Flying belongs to the rope and IsFlying to super-flight; the two must not be mixed up. If
    // Flying is not set by the end of the shot, the next two transitions return the body to the
    // ground or the air.
    base.AddTransition("RopeShoot", "RopeFly").When("Flying").Fade(0.12f);
    base.AddTransition("RopeShoot", "Grounded").When("OnGround").Exit(1).Fade(0.15f);
    base.AddTransition("RopeShoot", "Airborne").WhenNot("OnGround").Exit(1).Fade(0.15f);
    // Must precede the Airborne transition, which also holds on the ground and would win there.
    base.AddTransition("RopeFly", "Land").WhenNot("Flying").When("OnGround").Fade(0.1f);
    base.AddTransition("RopeFly", "Airborne").WhenNot("Flying").Fade(0.25f);
    for (const auto& ender : {"RopeDrag", "Fail"}) {
        // From the most particular to the most general: hovering, then the ground, and last a
        // transition without a condition besides its exit time, which catches the rest.
        base.AddTransition(ender, "FlyHover").When("IsFlying").Exit(1).Fade(0.2f);
        base.AddTransition(ender, "Grounded").When("OnGround").Exit(1).Fade(0.2f);
        base.AddTransition(ender, "Airborne").Exit(1).Fade(0.2f);
    }

    // Super-flight.
    for (const auto& from : {"Grounded", "Crouch", "Strafe", "Airborne", "Glide", "Land", "SuperheroLand"})
        base.AddTransition(from, "FlyHover").When("IsFlying").Fade(0.3f);
    for (const auto& from : InFlight()) {
        // FlyAim is skipped because it would otherwise restart itself for as long as Strafe is
        // held.
        if (std::string(from) != "FlyAim") base.AddTransition(from, "FlyAim").When("Strafe").Fade(0.2f);
        base.AddTransition(from, "Land").WhenNot("IsFlying").When("OnGround").Fade(0.1f);
        base.AddTransition(from, "Airborne").WhenNot("IsFlying").Fade(0.3f);
    }
    base.AddTransition("FlyAim", "FlyHover").WhenNot("Strafe").Fade(0.25f);
    // These come after the aim and the end of flight, which therefore take precedence. Sprint is
    // reached through FlyMove, and a body that stops sprinting and moving at once goes back
    // through FlyMove too, because that transition is added before the one to FlyHover.
    base.AddTransition("FlyHover", "FlyMove").When("IsMoving").Fade(0.3f);
    base.AddTransition("FlyMove", "FlySprint").When("Sprint").Fade(0.3f);
    base.AddTransition("FlySprint", "FlyMove").WhenNot("Sprint").Fade(0.35f);
    base.AddTransition("FlyMove", "FlyHover").WhenNot("IsMoving").Fade(0.4f);
    base.AddTransition("FlySprint", "FlyHover").WhenNot("IsMoving").Fade(0.4f);
}

void AddFighting(engine::LayerDefinition& base, const HeroAnimatorHooks& hooks) {
    base.AddState("SuperKick", Single("SuperKick"));
    base.AddState("GroundSmash", Single("GroundSmash"));
    base.AddState("Death", Single("Death"));
    for (const auto& from : OnFoot()) {
        base.AddTransition(from, "SuperKick").When("DoAbility").Fade(0.1f);
        base.AddTransition(from, "GroundSmash").When("DoSmash").Fade(0.1f);
    }
    for (const auto& move : {"SuperKick", "GroundSmash"}) base.AddTransition(move, "Grounded").Exit(1).Fade(0.2f);

    // Melee moves start from the feet or from another move (a combo); Melee -1 (a cooldown)
    // matches none of them.
    std::vector<std::string> fighters = OnFoot();
    // Two passes are needed: the first adds a state for each move and collects its name, so that
    // the second can link every move to all the others, including those later in the list.
    for (const auto& move : people::MeleeMoves()) {
        const std::string state = "Melee." + std::string(move.Clip);
        auto& s = base.AddState(state, Motion::Single(PeopleClip(move.Clip))).SpeedFrom("MeleeWeaponAttackSpeed");
        // Lets the caller attach its own behaviour to each melee state; an empty hook is skipped.
        if (hooks.MeleeState) hooks.MeleeState(s);
        fighters.push_back(state);
    }
    for (const auto& move : people::MeleeMoves()) {
        const std::string state = "Melee." + std::string(move.Clip);
        // With three moves, each would be reached from the five standing states and the two other
        // moves: 7 transitions apiece, 21 in all.
        for (const auto& from : fighters) {
            // No move leads to itself, so asking for the one that is playing does not restart it.
            if (from == state) continue;
            const bool combo = from.rfind("Melee.", 0) == 0;
            auto& t = base.AddTransition(from, state)
                          .When("DoMelee")
                          .When("Melee", ConditionMode::Equals, static_cast<float>(move.Value))
                          .Fade(0.1f);
            // A combo waits until 0.55 of the current move has played; from the feet a move starts
            // at once.
            if (combo) t.Exit(0.55f);
        }
        // Ends a move that no combo has taken over. It has no other condition, so it must stay
        // behind the combos.
        base.AddTransition(state, "Grounded").Exit(0.95f).Fade(0.2f);
    }

    // Death from anywhere, back on the feet on Reset.
    base.AddTransition("", "Death").When("Die").Fade(0.15f);
    // Death has no timed way out: the body stays down until Reset is set.
    base.AddTransition("Death", "Grounded").When("Reset").Fade(0.2f);
}

void AddVehicles(engine::LayerDefinition& base) {
    struct Kind {
        const char* Name;
        int Type;
    };
    // The names are prefixes for both states and clips, as in "Car.EnterLeft"; the numbers are
    // compared with VehicleType.
    for (const Kind kind : {Kind{"Car", 0}, Kind{"Motorbike", 2}, Kind{"Copter", 5}}) {
        const std::string k = kind.Name;
        for (const char* clip : {".EnterLeft", ".EnterRight", ".EnterForced", ".Seated", ".ExitLeft", ".ExitRight",
                                 ".ExitForced", ".JumpOut"})
            base.AddState(k + clip, Single((k + clip).c_str()));
        const auto type = static_cast<float>(kind.Type);
        // Leaving is told from entering by the number as well as the trigger: the motorbike is 2
        // on the way in and 102 on the way out. GetOut with VehicleType still at 2 matches
        // nothing.
        const auto leaving = static_cast<float>(kind.Type + 100);
        // An instant entry never plays GetIn, so GetOut must be reachable from wherever the body is.
        // Entries and exits from any state, first match wins: forced, then the left side, then the
        // right; leaving, a jump-out before all.
        struct Way {
            const char* Trigger;
            float Value;
            const char* State;
            const char* Also;
            float Fade;
        };
        // The rows with nullptr have no extra condition, so they must stay last in their group or
        // they would hide the others. For example GetOut at 102 with both JumpOut and ForceGet set
        // plays "Motorbike.JumpOut", and with neither of them nor CharacterLeftFromVehicle it
        // plays "Motorbike.ExitRight".
        const Way ways[] = {{"GetIn", type, ".EnterForced", "ForceGet", 0.1f},
                            {"GetIn", type, ".EnterLeft", "CharacterLeftFromVehicle", 0.1f},
                            {"GetIn", type, ".EnterRight", nullptr, 0.1f},
                            {"GetOut", leaving, ".JumpOut", "JumpOut", 0.05f},
                            {"GetOut", leaving, ".ExitForced", "ForceGet", 0.05f},
                            {"GetOut", leaving, ".ExitLeft", "CharacterLeftFromVehicle", 0.1f},
                            {"GetOut", leaving, ".ExitRight", nullptr, 0.1f}};
        for (const Way& way : ways) {
            auto& t = base.AddTransition("", k + way.State)
                          .When(way.Trigger)
                          .When("VehicleType", ConditionMode::Equals, way.Value)
                          .Fade(way.Fade);
            if (way.Also) t.When(way.Also);
        }
        // Seated gets no transition of its own; the body leaves it through those from any state,
        // that is GetOut, GetIn or Die.
        for (const char* entry : {".EnterLeft", ".EnterRight", ".EnterForced"})
            base.AddTransition(k + entry, k + ".Seated").Exit(1).Fade(0.15f);
        for (const char* exit : {".ExitLeft", ".ExitRight", ".ExitForced", ".JumpOut"}) {
            // The airborne case must come first, because the next transition holds on the ground
            // and off it.
            base.AddTransition(k + exit, "Airborne").WhenNot("OnGround").Exit(1).Fade(0.2f);
            base.AddTransition(k + exit, "Grounded").Exit(1).Fade(0.2f);
        }
    }
}

struct RangedType {
    int Type;
    const char* Name;
};
// Type is the value compared with RangedWeaponType, and Name makes the state names. The clips are
// chosen by RangedFamilyOf instead, so types of one family share their clips.
constexpr RangedType RangedTypes[] = {{0, "Pistol"},       {1, "Revolver"}, {2, "Shotgun"},  {3, "SemiRiffle"},
                                      {4, "AssaultRifle"}, {5, "Launcher"}, {6, "Lasergun"}, {7, "RocketLauncher"},
                                      {8, "Minigun"},      {9, "FireEyes"}};

void AddArms(engine::LayerDefinition& arms, const HeroAnimatorHooks& hooks) {
    // Limits the layer to the spine and what hangs from it, so the legs keep the base layer's
    // motion while the arms aim or shoot.
    arms.Mask = {std::string(people::SpinePath)};
    // The look-at and the hand goals are solved once, after the base layer.
    arms.IkPass = false;
    arms.AddState("Unarmed");
    // Each type has its own aim, shoot and reload states, and no transition crosses from one type
    // to another. Changing weapons thus passes through Unarmed: with Strafe held, going from type
    // 0 to type 2 runs "Aim.Pistol", "Unarmed", "Aim.Shotgun".
    for (const RangedType& r : RangedTypes) {
        const std::string family(people::RangedFamilyOf(r.Type));
        const std::string aim = std::string("Aim.") + r.Name, shoot = std::string("Shoot.") + r.Name,
                          reload = std::string("Reload.") + r.Name;
        arms.AddState(aim, Motion::Single(PeopleClip("Aim." + family)));
        auto& s = arms.AddState(shoot, Motion::Single(PeopleClip("Shoot." + family))).SpeedFrom("ShootSpeed");
        if (hooks.ShootingState) hooks.ShootingState(s);
        arms.AddState(reload, Motion::Single(PeopleClip("Reload." + family)));
        const auto type = static_cast<float>(r.Type);
        for (const std::string& from : {std::string("Unarmed"), aim, shoot}) {
            // Added before the shot, so a reload wins when both flags are set. It can also start
            // in the middle of shooting.
            arms.AddTransition(from, reload)
                .When("RangedWeaponRecharge")
                .When("RangedWeaponType", ConditionMode::Equals, type)
                .Fade(0.15f);
            if (from != shoot)
                arms.AddTransition(from, shoot)
                    .When("RangedWeaponShoot")
                    .When("RangedWeaponType", ConditionMode::Equals, type)
                    .Fade(0.06f);
        }
        // Comes after the reload and the shot, so a weapon fired from Unarmed shoots at once
        // without stopping in the aim.
        arms.AddTransition("Unarmed", aim)
            .When("Strafe")
            .When("RangedWeaponType", ConditionMode::Equals, type)
            .Fade(0.15f);
        // Precedes the way to Unarmed, so a shot that ends without Strafe goes through the aim on
        // its way down.
        arms.AddTransition(shoot, aim).WhenNot("RangedWeaponShoot").Fade(0.1f);
        // A reload is not broken off by a change of weapon: both ways out wait for the end of the
        // clip. Strafe is tested first, and the unconditional one takes the rest.
        arms.AddTransition(reload, aim).When("Strafe").Exit(1).Fade(0.15f);
        arms.AddTransition(reload, "Unarmed").Exit(1).Fade(0.2f);
        for (const std::string& from : {aim, shoot}) {
            arms.AddTransition(from, "Unarmed").WhenNot("Strafe").WhenNot("RangedWeaponShoot").Fade(0.2f);
            // Has no condition on Strafe or the shot, so a changed weapon drops the old pose even
            // while the player keeps aiming or firing.
            arms.AddTransition(from, "Unarmed").When("RangedWeaponType", ConditionMode::NotEqual, type).Fade(0.15f);
        }
    }
}

}  // namespace

// Returns the definition before engine::Finish, so it can still be read or altered;
// BuildHeroAnimator gives the finished handle. The parameters go in first because all the layers
// refer to them.
engine::AnimatorController HeroAnimatorDefinition(const HeroAnimatorHooks& hooks) {
    engine::AnimatorController c;
    c.Name = "Hero";
    AddParameters(c);
    auto& base = c.AddLayer("Base");
    base.IkPass = true;
    AddLocomotion(base);
    AddAirMoves(base);
    AddFighting(base, hooks);
    AddVehicles(base);
    base.DefaultState = "Grounded";
    AddArms(c.AddLayer("Arms"), hooks);
    return c;
}

engine::ControllerHandle BuildHeroAnimator(const HeroAnimatorHooks& hooks) {
    return engine::Finish(HeroAnimatorDefinition(hooks));
}

// The two flags are bools, so they hold until the code that set them clears them. One that is
// still set when its clip ends would start the same clip again from Standing.
engine::ControllerHandle BuildGetUpAnimator() {
    engine::AnimatorController c;
    c.Name = "GetUp";
    c.AddBool("GetUpFromBack");
    c.AddBool("GetUpFromChest");
    auto& base = c.AddLayer("Base");
    // Waiting holds the first lying frame, so the ragdoll's bones blend onto a lying body.
    base.AddState("Lying", Single("GetUpFromBack")).Speed = 0;
    base.AddState("GetUpFromBack", Single("GetUpFromBack"));
    base.AddState("GetUpFromChest", Single("GetUpFromChest"));
    base.AddState("Standing", Single("Idle"));
    // If both flags are set, getting up from the back wins, here and from Standing.
    base.AddTransition("Lying", "GetUpFromBack").When("GetUpFromBack").Fade(0.04f);
    base.AddTransition("Lying", "GetUpFromChest").When("GetUpFromChest").Fade(0.04f);
    // Standing leads back as well, so a body that falls again can get up without the controller
    // returning to Lying.
    base.AddTransition("Standing", "GetUpFromBack").When("GetUpFromBack").Fade(0.04f);
    base.AddTransition("Standing", "GetUpFromChest").When("GetUpFromChest").Fade(0.04f);
    for (const char* getUp : {"GetUpFromBack", "GetUpFromChest"})
        base.AddTransition(getUp, "Standing").Exit(1).Fade(0.25f);
    return engine::Finish(std::move(c));
}

// The clip's own length, without the 0.25 fade into Standing that follows it.
float GetUpFromBackLength() { return PeopleClip("GetUpFromBack")->Length; }
float GetUpFromChestLength() { return PeopleClip("GetUpFromChest")->Length; }

}  // namespace content::hero
