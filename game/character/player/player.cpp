// The player's set-up, stats and small services.

#include "game/character/player/player.h"

#include <optional>

#include "engine/base/log.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "game/camera/camera_ports.h"
#include "game/camera/director/camera_manager.h"
#include "game/camera/modes/camera_mode.h"
#include "game/character/body/body_ports.h"
#include "game/character/motor/animation_controller.h"
#include "game/character/ragdoll/ragdoll_status.h"
#include "game/character/ragdoll/ragdoll_wake_uper.h"
#include "game/city/entities/entity_manager.h"
#include "game/core/events/messager.h"
#include "game/core/flow/game_manager.h"
#include "game/core/ports.h"

namespace game::character::player {

using engine::Vec3;
using stats::StatsList;

Player::Player() : velocityFilter(10, 1) {}
Player::~Player() = default;

// Null until Initialization has stored the component, so the callers in this class check the
// result. OnEnable can run before that, and then skips the capsule step.
motor::AnimationController* Player::Motor() const {
    return dynamic_cast<motor::AnimationController*>(animController.Get());
}

void Player::OnStart() {
    Human::OnStart();
    // The number is static and shared by all players, so -1 marks it as not looked up yet.
    if (smallDynamicLayerNumber == -1) smallDynamicLayerNumber = engine::Layers::NameToLayer("SmallDynamic");
    core::Messager::AddListener(core::GameEvent::StaBuffState, *this, &Player::StaBuff);
}

void Player::OnDestroy() {
    core::Messager::RemoveListener(core::GameEvent::StaBuffState, *this, &Player::StaBuff);
    Human::OnDestroy();
}

void Player::OnEnable() {
    Human::OnEnable();
    // Raised on each activation, including when ResetPlayer brings the default body back.
    PlayerEnableEvent.Raise();
    if (auto* motor = Motor()) motor->SetCapsuleToVertical();
}

void Player::OnDisable() { PlayerDisableEvent.Raise(); }

// Can run more than once on the same body, because the player's owner sets it up again after a
// switch. The motor reference and the stats come first, since UpdateStats, UpdateOnFallImpact and
// the jump subscription rely on them.
void Player::Initialization(bool setUpHealth) {
    Human::Initialization(setUpHealth);
    animController = engine::Ref<engine::Component>(Owner().Get<motor::AnimationController>());
    stats.Init();
    UpdateStats(true);
    // The current value and the maximum both come from the stat, so a Health stat of 150 gives 150
    // of 150. The setUpHealth flag goes to Human::Initialization only and does not change this.
    Health.Setup(stats.GetPlayerStat(StatsList::Health), stats.GetPlayerStat(StatsList::Health));
    Health.RegenPerSecond = stats.GetPlayerStat(StatsList::HealthRegeneration);
    city::entities::EntityManager::Instance().RegisterPlayer(*this);
    // A fresh filter with the constructor's arguments drops the samples gathered before this
    // set-up.
    velocityFilter = controls::InputFilter(10, 1);
    if (!rigidbody) rigidbody = engine::Ref<engine::Rigidbody>(Owner().Get<engine::Rigidbody>());
    if (!collider) collider = engine::Ref<engine::Collider>(Owner().Get<engine::Collider>());
    // A missing agent is only logged; the set-up carries on.
    if (auto* agent = Owner().Get<engine::NavMeshAgent>())
        agent->SetEnabled(false);
    else
        engine::log::Error("Can't find agent");
    // Without a director or its camera, cam keeps its earlier value, and LookVector uses the
    // body's forward while cam is empty.
    if (auto* director = camera::CameraManager::Instance(); director && director->QuendaCamera)
        cam = engine::Ref<engine::SceneObject>(&director->QuendaCamera->Owner());
    if (auto* weapons = Weapons()) weapons->Hold();
    UpdateOnFallImpact();
    state = MoveState::Default;
    if (auto* motor = Motor()) {
        // Once: the owner sets a body up again when it comes back from a substitute.
        if (!jumpCostSubscribed) motor->JumpEvent.Add(*this, [this] { ChangeStaminaForJump(); });
        jumpCostSubscribed = true;
        motor->SetPlayerStats();
    }
    FillPorts();
}

// These ports are global, so each set-up replaces the previous body's callbacks. The last body
// initialized is the one the interface and camera see.
void Player::FillPorts() {
    // The end of a ragdoll episode hands the controls back; the ambience measures its distance to
    // the body. The player's owner takes these over when it switches bodies.
    auto& body = body::Ports();
    body.ResetRotation = [](Human& human) {
        // The port accepts any Human, and those that are not a Player are left as they are.
        if (auto* player = dynamic_cast<Player*>(&human)) player->ResetRotation();
    };
    body.SetPlayerEnabled = [](Human& human, bool enabled) { human.SetEnabled(enabled); };
    core::GamePorts().Interface.PlayerBody = [self = engine::Ref<engine::SceneObject>(Owner())] { return self.Get(); };
    // The speed lines follow the body's speed.
    camera::GameCameraPorts().PlayerBodyVelocity = [self = engine::Ref<Player>(*this)]() -> std::optional<Vec3> {
        const Player* player = self.Get();
        // No value, as opposed to zero speed, tells the caller that the body is gone, inactive or
        // has no rigidbody.
        if (!player || !player->Owner().ActiveInHierarchy() || !player->rigidbody) return std::nullopt;
        return player->rigidbody->Velocity();
    };
}

// Copies the stat values into health, fly-sprint cost, defence and the motor. With resetCurrent
// false the current health is kept and only the maximum moves: 60 of 100 with a new stat of 150
// becomes 60 of 150.
void Player::UpdateStats(bool resetCurrent) {
    const float health = stats.GetPlayerStat(StatsList::Health);
    Health.Setup(resetCurrent ? health : Health.Current, health);
    Health.RegenPerSecond = stats.GetPlayerStat(StatsList::HealthRegeneration);
    StaminaPerFlySprint = stats.GetPlayerStat(StatsList::SuperFlySprintStaminaCost);
    Defence.SetValue(damage::DamageType::Bullet, stats.GetPlayerStat(StatsList::BulletsDefence));
    Defence.SetValue(damage::DamageType::Energy, stats.GetPlayerStat(StatsList::EnergyDefence));
    Defence.SetValue(damage::DamageType::Explosion, stats.GetPlayerStat(StatsList::ExplosionsDefence));
    Defence.SetValue(damage::DamageType::MeleeHit, stats.GetPlayerStat(StatsList::MeleeHitDefence));
    // The copy is taken once all four values are written, so StatsDefence returns a complete table
    // even if Defence is changed later.
    statsDefence = Defence;
    statsDefenceSet = true;
    stats.UpdateStats(resetCurrent);
    if (auto* motor = Motor()) motor->UpdatePlayerStats();
}

// The landing handler is chosen when this runs, not at impact. Changing useSuperheroLandings has
// no effect on it until this is called again.
void Player::UpdateOnFallImpact() {
    auto* motor = Motor();
    if (!motor) return;
    if (motor->useSuperheroLandings)
        motor->OnFallImpactCallback = [this](Vec3 velocity) { OnFallImpactSuperhero(velocity); };
    else
        motor->OnFallImpactCallback = [this](Vec3 velocity) { OnFallImpact(velocity); };
}

// Only the Fly default state counts as flying here, and the height must be strictly above MaxHigh.
bool Player::ToHighToFly() const {
    const auto* motor = Motor();
    return IsFlying() && motor && Owner().Position().y > motor->MaxHigh;
}

Vec3 Player::LookVector() const {
    const Vec3 forward = Owner().Forward();
    if (!cam) return forward;
    const Vec3 view = cam->Forward();
    if (glm::dot(view, forward) >= 0) return view;
    // When the camera faces against the body, its view is mirrored across the plane perpendicular
    // to the body's forward, so the result never points behind the body. With forward (0, 0, 1)
    // and view (0.6, 0, -0.8) the dot product is -0.8 and the result is (0.6, 0, 0.8).
    return view - 2 * glm::dot(view, forward) * forward;
}

// Runs on the motor's JumpEvent. StaNoCost is passed along with the change, but the refill delay
// restarts at 1.5 seconds either way.
void Player::ChangeStaminaForJump() {
    stats.stamina.Change(-StaminaPerJump, StaNoCost);
    StaminaRefillDelay = StaminaRefillDelayTimeout;
}

// Changes the default move state only; the current state is not touched here.
void Player::ResetMoveState() {
    defMoveState = MoveState::Default;
    if (auto* motor = Motor()) motor->ResetDrag();
}

// Keeps the heading and clears pitch and roll: angles of (30, 90, 10) become (0, 90, 0).
void Player::ResetRotation() {
    auto& object = Owner();
    object.SetRotation(engine::Euler({0, object.EulerAngles().y, 0}));
}

// While HpMax is set, no change passes, positive or negative. A ragdoll in use has its own Health,
// which gets the same amount so that the two stay in step.
void Player::AddHealth(float amount) {
    if (HpMax) return;
    Health.Change(amount);
    if (auto* ragdoll = CurrentRagdoll())
        if (auto* status = ragdoll->GetInChildren<ragdoll::RagdollStatus>(true)) status->Health.Change(amount);
}

void Player::LostCurrentWeapon() const {
    if (core::GameManager::ShowDebugs) engine::log::Info("Need implement this function in weapon controlle");
}

void Player::ApplyOffset(Vec3 offset) {
    if (Owner().ActiveInHierarchy()) StartRoutine(MoveAtEndOfFrame(offset));
}

engine::Routine Player::MoveAtEndOfFrame(Vec3 offset) {
    // The position is read after the wait, so movement made during the frame is kept and the
    // offset is added on top.
    co_await engine::EndOfFrame{};
    Owner().SetPosition(Owner().Position() + offset);
}

void Player::ShowWeapon() {
    // The holder shows its weapon again once it is built; nothing is hidden without one.
}

}  // namespace game::character::player
