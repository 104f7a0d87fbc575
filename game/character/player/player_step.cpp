// The player's physics step: the input slots, the height limit, the walk to a door, the
// move-state machine with its camera presets and the motor's input record.

#include <cmath>

#include "engine/base/log.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/camera/director/camera_manager.h"
#include "game/camera/effects/effect_manager.h"
#include "game/camera/effects/rotation_effects.h"
#include "game/camera/modes/camera_mode.h"
#include "game/character/motor/animation_controller.h"
#include "game/character/player/player.h"
#include "game/character/player/player_ports.h"
#include "game/controls/input/input_manager.h"
#include "game/controls/panels/controls.h"

namespace game::character::player {

using controls::InputType;
using engine::Vec2;
using engine::Vec3;
using motor::AnimationController;

namespace {
/// Seconds between two toggles of super-flight while the fly input is held.
constexpr float FlyToggleTime = 0.3f;

// Both aiming states share their presets, and the ranged attack state chooses between them. The
// final return covers a value outside the listed states.
const char* PresetOf(Player::MoveState state, const body::AttackState& attack) {
    switch (state) {
        case Player::MoveState::Default:
            return "Default";
        case Player::MoveState::Crouch:
            return "Crouch";
        case Player::MoveState::Sprint:
            return "Sprint";
        case Player::MoveState::Fly:
            return "SuperFly";
        case Player::MoveState::FlySprint:
            return "SuperFlySprint";
        case Player::MoveState::Aim:
        case Player::MoveState::FlyAim:
            return attack.RangedAttackState != body::AttackState::RangedNone ? "Aim" : "MeleeAim";
    }
    return "Default";
}
}  // namespace

// The order matters: swimming is settled before drowning, inputs are read before stamina edits
// them, the attack state is known before the move state, and the motor's record is built last from
// all of these.
void Player::OnStep() {
    Human::OnStep();
    HeightLimit();
    IsSwiming = CheckSwiming();
    IsDrowning = CheckDrowning();
    // A remote player gets the base step, the height limit and the water checks, but no input,
    // camera or motor record from here.
    if (Remote) return;
    auto* director = camera::CameraManager::Instance();
    // Fetched anew on each step, since the camera's current mode can change; the preset methods
    // below use this reference and skip their work when it is empty.
    mode = engine::Ref<camera::CameraMode>(director ? director->GetCurrentCameraMode() : nullptr);
    // A body set up before the camera rig woke finds the camera here.
    if (!cam && director && director->QuendaCamera)
        cam = engine::Ref<engine::SceneObject>(&director->QuendaCamera->Owner());
    ReadInputs();
    ProceedStamina();
    Health.DoFixedUpdate();
    MoveToCarFunction(inputs.moveInput);
    Footsteps();
    ApplyWalkFactor();
    const bool alive = !IsDead();
    if (!alive && director) director->SetMode(camera::Modes::Type::Dead, false);
    if (inputs.reset) {
        if (director) director->ResetCameraMode();
        Resurrect();
    }
    auto* motor = Motor();
    const bool attack = alive && motor && motor->CanShootInCurrentState() &&
                        controls::InputManager::Instance().GetInput(InputType::Fire, false);
    auto* weapons = Weapons();
    // Gun aim needs a living body that is on the ground or flying, a ranged weapon in hand and no
    // rope shot in progress. UpdateMoveState turns it into an aiming state.
    gunAim = controls::InputManager::Instance().GetInput(InputType::Aim, false) && alive && !inputs.shootRope &&
             motor && (motor->AnimOnGround || defMoveState == MoveState::Fly) && weapons &&
             weapons->HasCurrentWeapon() && weapons->CurrentArchetype() == body::WeaponArchetype::Ranged;
    UpdateCrosshair(attack);
    attackState = UpdateAttackState(attack);
    if (attackState.CanAttack) {
        engine::log::Info("attackState.CanAttack");
        Attack();
    }
    // Kept so that the control panel and the camera preset change only on the step where the state
    // changes. Returning from flight sprint to plain flight counts as a change too.
    const MoveState previous = state;
    UpdateMoveState();
    if (state == MoveState::Fly && previous != MoveState::Fly)
        controls::Controls::SetControlsSubPanel(controls::ControlsType::Character, 1);
    else if (state == MoveState::Default && previous != MoveState::Default)
        controls::Controls::SetControlsSubPanel(controls::ControlsType::Character, 0);
    // Runs before SetStatePreset, so when both want a preset in the same step, the one for the new
    // state wins.
    UpdateNearWallsPreset();
    if (state != previous) SetStatePreset(previous);
    // The aim flag now follows the state actually reached: a sprint outranks aiming in
    // UpdateMoveState, so an aim request made during it is dropped here.
    attackState.Aim = state == MoveState::Aim || state == MoveState::FlyAim;
    Aim(attackState.Aim);
    lookPos = Owner().Position() + LookVector() * 100.0f;
    const bool inVehicle = Ports().InVehicle && Ports().InVehicle();
    // The move state is left alone; only the attack fields are blanked, so the motor's record
    // carries no attack or aim while the player walks to a vehicle, sits in one or swims.
    if (MoveToCar || inVehicle || IsSwiming) {
        attackState.MeleeAttackState = body::AttackState::MeleeNone;
        attackState.RangedAttackState = body::AttackState::RangedNone;
        attackState.Aim = false;
        attackState.CanAttack = false;
    }
    // Zero while flying on the rope, which removes the player's steering from both movement
    // vectors of the motor's record.
    RunMultiplyer = motor && motor->IsRopeFlying() ? 0.0f : 1.0f;
    if ((inputs.shootRope || attackState.Aim) && Ports().SetVehiclesPhysicsActive) Ports().SetVehiclesPhysicsActive();
    BuildAndSendInput(alive);
}

// Motor() is used here without a check, so ToHighToFly may answer true only when there is a motor.
// HideDanger is called on each step below the limit, so its port must accept repeated calls.
void Player::HeightLimit() {
    if (ToHighToFly()) {
        OnHit(damage::DamageType::Instant, nullptr, Motor()->OverHighDamagePerTic * engine::Time::FixedDeltaTime(),
              Vec3(0), Vec3(0), 0);
        if (Ports().ShowDanger) Ports().ShowDanger(TooHighMessage);
    } else if (Ports().HideDanger) {
        Ports().HideDanger();
    }
}

// Every slot is overwritten on each step, so a later change, such as stamina cancelling a sprint,
// lasts for one step only.
void Player::ReadInputs() {
    auto& hub = controls::InputManager::Instance();
    inputs.crouch = hub.GetInput(InputType::Crouch, false);
    inputs.moveInput = hub.GetInput(InputType::Move, Vec2(0));
    inputs.sprint = hub.GetInput(InputType::Sprint, false);
    inputs.reset = hub.GetInput(InputType::Reset, false);
    inputs.jump = hub.GetInput(InputType::Jump, false);
    inputs.shootRope = hub.GetInput(InputType::ShootRope, false);
    inputs.fly = hub.GetInput(InputType::Fly, false);
}

// The length is capped at 1 first, so diagonal input is no faster than straight input. The walk
// button works in reverse under WalkByDefault: holding it gives full speed, and releasing it gives
// half.
void Player::ApplyWalkFactor() {
    if (glm::length(move) > 1) move = glm::normalize(move);
    const bool walk = controls::InputManager::Instance().GetInput(InputType::Walk, false);
    if (WalkByDefault)
        move *= walk ? 1.0f : 0.5f;
    else
        move *= walk ? 0.5f : 1.0f;
}

// Fills `move` in one of two ways: from the stick relative to the camera, or, while MoveToCar is
// set, from the navigation path to the vehicle's door. The second way ends by entering the vehicle
// or by any stick input.
void Player::MoveToCarFunction(Vec2 moveInput) {
    auto* agent = Owner().Get<engine::NavMeshAgent>();
    auto stopWalk = [this, agent] {
        MoveToCar = false;
        if (agent) agent->SetEnabled(false);
    };
    if (!MoveToCar) {
        camForward = cam ? cam->Forward() : Owner().Forward();
        // In flight the camera's pitch is kept, so forward can climb or dive. Otherwise the
        // direction is flattened, and a camera looking straight down would leave a zero vector,
        // which cannot be normalized; a fixed direction replaces it.
        if (defMoveState != MoveState::Fly) {
            camForward.y = 0;
            camForward = glm::length(camForward) > 1e-6f ? glm::normalize(camForward) : Vec3(0, 0, 1);
        }
        const Vec3 right = cam ? cam->Right() : Owner().Right();
        move = moveInput.y * camForward + moveInput.x * right;
        // BuildAndSendInput sends an empty record once this timer reaches its timeout, so ordinary
        // movement depends on this reset.
        MoveToCarTimer = 0;
        if (agent) agent->SetEnabled(false);
        return;
    }
    const auto& ports = Ports();
    // An empty port counts as permission.
    const bool able = !ports.IsAbleToInteractWithVehicle || ports.IsAbleToInteractWithVehicle();
    auto enter = [&] {
        stopWalk();
        if (ports.InteractionWithVehicle) ports.InteractionWithVehicle(*this);
    };
    MoveToCarTimer += engine::Time::FixedDeltaTime();
    // While the vehicle drives faster than the limit, the timeout cannot run out, so the player is
    // not put into a moving vehicle that way. Once it does run out, entry no longer depends on the
    // distance to the door.
    if (ports.VehicleSpeed && ports.VehicleSpeed() > BlocketMoveToCarSpeed) {
        MoveToCarTimer = 0;
    } else if (MoveToCarTimer >= MoveToCarTimeout && able) {
        enter();
        return;
    }
    engine::SceneObject* vehicle = ports.LastVehicle ? ports.LastVehicle() : nullptr;
    const Vec3 at = Owner().Position();
    if (!vehicle || glm::length(vehicle->Position() - at) > RangeToStop) stopWalk();
    if (moveInput != Vec2(0)) {
        stopWalk();
        return;
    }
    // Cleared first, so that without an agent or a door to walk to the body stands still instead
    // of repeating the last direction.
    move = Vec3(0);
    if (!agent || !CarToMove) return;
    const Vec3 door = CarToMove->Position();
    agent->SetEnabled(true);
    agent->SetDestination(door);
    const Vec3 toDoor = door - at;
    // The left side is a squared distance, so DistanceForDoor is in squared units too: a value of
    // 4 lets the player in from 2 units away.
    if (glm::dot(toDoor, toDoor) <= DistanceForDoor && able && !(ports.IsDoorBlocked && ports.IsDoorBlocked(*this))) {
        enter();
        return;
    }
    if (!(ports.VehicleIsCopter && ports.VehicleIsCopter()))
        if (auto* physics = TheWorld().Service<engine::PhysicsWorld>()) {
            engine::RaycastHit hit;
            // Both ends are raised by one unit, so the line is not drawn at foot level. If static
            // scenery stands between body and door, the timer jumps to its timeout: this step's
            // record goes out empty, and the next step enters the vehicle if that is allowed and
            // the vehicle is not too fast.
            if (physics->Linecast(door + engine::VecUp, at + engine::VecUp, hit,
                                  engine::Layers::Mask({"ComplexStaticObject"}), engine::QueryTriggers::Ignore))
                MoveToCarTimer = MoveToCarTimeout;
        }
    Vec3 steer = agent->SteeringTarget() - at;
    if (glm::length(steer) > 1e-6f) steer = glm::normalize(steer);
    // The filter smooths the turns between path corners. Its result need not have unit length, so
    // it is normalized again; its y component carries the world's z.
    velocityFilter.AddSample(steer.x, steer.z);
    const Vec2 smooth = velocityFilter.GetValue();
    move = glm::length(smooth) > 1e-6f ? glm::normalize(Vec3(smooth.x, 0, smooth.y)) : Vec3(0);
}

// The branches are a priority list: sprint, aim, crouch, the flight toggle, then the default
// state. A toggle changes only defMoveState and raises needToSwitchDefMoveState, which shuts out
// the first three until the last branch has copied the new default into `state`.
void Player::UpdateMoveState() {
    auto* motor = Motor();
    const bool onGround = motor && motor->AnimOnGround;
    const bool sprint = inputs.sprint;
    // A held fly button takes sprint out of the running, so flight can be toggled while sprinting.
    // Sprinting in the air without flight gives the default state.
    if (sprint && !inputs.fly && !needToSwitchDefMoveState) {
        state = defMoveState == MoveState::Fly ? MoveState::FlySprint
                : onGround                     ? MoveState::Sprint
                                               : MoveState::Default;
    } else if ((attackState.Aim || gunAim) && !needToSwitchDefMoveState) {
        state = defMoveState == MoveState::Fly ? MoveState::FlyAim : MoveState::Aim;
    } else if (inputs.crouch && !needToSwitchDefMoveState) {
        state = MoveState::Crouch;
    } else if (motor && motor->UseSuperFly && inputs.fly && motor->CanStartSuperFly()) {
        const float now = static_cast<float>(engine::Time::GameTime());
        // If fly is held from 10.0 s, the toggle happens then and can repeat only after 10.3 s,
        // not on each step.
        if (now - moveStateSwitchTime > FlyToggleTime) {
            if (defMoveState == MoveState::Fly) {
                ResetMoveState();
                needToSwitchDefMoveState = true;
            } else if (defMoveState == MoveState::Default) {
                defMoveState = MoveState::Fly;
                needToSwitchDefMoveState = true;
            }
            moveStateSwitchTime = now;
        }
    } else {
        state = defMoveState;
        needToSwitchDefMoveState = false;
    }
}

// The flag makes each preset change happen once, on crossing the boundary. With no motor or camera
// mode it stays as it was, so the change is made up for later.
void Player::UpdateNearWallsPreset() {
    auto* motor = Motor();
    if (!motor || !mode) return;
    if (motor->FlyNearWalls() && !nearWalls) {
        mode->SetCameraConfigMode("SuperFlyNearWalls");
        nearWalls = true;
    } else if (!motor->FlyNearWalls() && nearWalls) {
        mode->SetCameraConfigMode(state == MoveState::FlySprint ? "SuperFlySprint" : "SuperFly");
        nearWalls = false;
    }
}

// OnStep calls this only when the state has changed, so the looping shake is started once on
// entering a sprint and must be stopped on leaving it.
void Player::SetStatePreset(MoveState previous) {
    if (mode) mode->SetCameraConfigMode(PresetOf(state, attackState));
    auto* effects = camera::EffectManager::Instance();
    if (!effects) return;
    if (state == MoveState::Sprint) {
        auto& shake = effects->Create<camera::SprintShake>();
        shake.Loop = true;
        shake.Play();
    }
    if (previous == MoveState::Sprint) StopSprintShake();
}

void Player::StopSprintShake() {
    if (auto* effects = camera::EffectManager::Instance()) effects->Create<camera::SprintShake>().Stop();
}

void Player::UpdateCrosshair(bool attack) const {
    if (Ports().UpdateCrosshair) Ports().UpdateCrosshair(attack);
}

void Player::BuildAndSendInput(bool alive) {
    auto* motor = Motor();
    if (!motor) return;
    AnimationController::Input record;
    // At the timeout the motor still gets a record, but with its default values, so no movement or
    // action from this step reaches it.
    if (MoveToCarTimer < MoveToCarTimeout) {
        record.camMove = move * RunMultiplyer;
        record.inputMove = Vec3(inputs.moveInput * RunMultiplyer, 0);
        record.lookPos = lookPos;
        record.crouch = state == MoveState::Crouch;
        // Jump and sprint are held back during the walk to a vehicle.
        record.jump = inputs.jump && !MoveToCar;
        record.die = !alive;
        record.reset = inputs.reset;
        record.sprint = inputs.sprint && !MoveToCar;
        record.shootRope = inputs.shootRope;
        // Taken from defMoveState rather than `state`, so flight goes on while the player aims or
        // sprints in the air.
        record.fly = defMoveState == MoveState::Fly;
        record.AttackState = attackState;
    }
    motor->Move(record);
}

}  // namespace game::character::player
