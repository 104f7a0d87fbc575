/*
 * Tracks which body is the player and answers other systems about it. On creation SetDefualtPlayer
 * registers the manager, fills the body ports, finds the scene's player and records it twice: as
 * the active set, and as the default set that ResetPlayer later restores. TakeCompanions writes
 * the active set and serves SwitchPlayer too. The aiming and sight queries read the active set, so
 * they follow a switch without being told of it.
 */
#include "game/character/owner/player_manager.h"

#include <algorithm>

#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "game/camera/director/camera_manager.h"
#include "game/camera/modes/camera_mode.h"
#include "game/character/body/body_ports.h"
#include "game/character/motor/animation_controller.h"
#include "game/character/owner/owner_ports.h"
#include "game/character/owner/player_die_manager.h"
#include "game/character/owner/player_initializer.h"
#include "game/character/player/player.h"
#include "game/character/ragdoll/ragdoll_status.h"
#include "game/character/ragdoll/ragdoll_wake_uper.h"
#include "game/character/setup/player_setuper.h"
#include "game/core/objects/registered_instance.h"

namespace game::character::owner {

// The lookup in the world runs only while nothing is registered, and its result is stored for
// later calls. Returns nullptr when there is no current world or it holds no manager.
PlayerManager* PlayerManager::Instance() {
    auto& registered = core::RegisteredInstance<PlayerManager>();
    if (!registered)
        if (auto* world = engine::World::CurrentOrNull())
            if (auto* found = world->FindComponent<PlayerManager>(true))
                registered = engine::Ref<PlayerManager>(*found);
    return registered.Get();
}

void PlayerManager::OnCreate() { SetDefualtPlayer(); }

void PlayerManager::OnDestroy() {
    auto& registered = core::RegisteredInstance<PlayerManager>();
    // Only the registered manager clears the registration and the ports; another instance being
    // destroyed must not cut off the one in use.
    if (registered.Get() != this) return;
    registered = nullptr;
    auto& ports = body::Ports();
    ports.PlayerRagdoll = nullptr;
    ports.GetSpecificRagdoll = nullptr;
}

// Rewrites the whole active set from one body, so the references never mix two bodies. A companion
// the body lacks becomes null.
void PlayerManager::TakeCompanions(engine::SceneObject& body) {
    Player = engine::Ref<player::Player>(body.Get<player::Player>());
    AnimationController = engine::Ref<motor::AnimationController>(body.Get<motor::AnimationController>());
    // Cleared first: a body without a weapon holder would otherwise keep the previous body's. The
    // cast is needed because the player returns a WeaponHolder pointer while the field stores a
    // Component.
    WeaponController = nullptr;
    if (auto* player = Player.Get())
        if (auto* weapons = dynamic_cast<engine::Component*>(player->WeaponController()))
            WeaponController = engine::Ref<engine::Component>(*weapons);
    const auto& stuff = Ports().StuffHelperOf;
    CurrentStuffHelper = engine::Ref<engine::Component>(stuff ? stuff(body) : nullptr);
    currPlayerInstance = engine::Ref<engine::SceneObject>(body);
}

void PlayerManager::SetDefualtPlayer() {
    // Registration and ports come before the search, so a scene without a player still has a
    // reachable manager; its ports then return no player ragdoll.
    core::RegisteredInstance<PlayerManager>() = engine::Ref<PlayerManager>(*this);
    FillPorts();
    auto* found = TheWorld().FindComponent<player::Player>(true);
    if (!found) return;
    engine::SceneObject& body = found->Owner();
    TakeCompanions(body);
    // The default set is copied from the active one just taken, and ResetPlayer copies it back the
    // other way.
    defaulPlayer = Player;
    defaultAnimationController = AnimationController;
    defaultWeaponController = WeaponController;
    defaultStuffHelper = CurrentStuffHelper;
    defaultPlayerInstance = engine::Ref<engine::SceneObject>(body);

    // The ragdoll is made only when none exists, so running this set-up again does not add a
    // second one. It is parented to the manager's object, not to the body, and so does not go
    // inactive with the body.
    if (!playerRagdollInstance && found->RagdollTemplate) {
        auto& ragdoll = TheWorld().Instantiate(*found->RagdollTemplate, &Owner());
        defaultRagdollInstance = playerRagdollInstance = engine::Ref<engine::SceneObject>(ragdoll);
        const auto& stuff = Ports().StuffHelperOf;
        defaultRagdollStuffHelper = engine::Ref<engine::Component>(stuff ? stuff(ragdoll) : nullptr);
        if (Ports().DressRagdoll) Ports().DressRagdoll(body, ragdoll);
    }
    if (auto* ragdoll = playerRagdollInstance.Get()) ragdoll->SetActive(false);

    defaultHelper = engine::Ref<setup::PlayerSetuperHelper>(body.Get<setup::PlayerSetuperHelper>());
    // The initializer runs after the companions and the ragdoll are recorded.
    if (auto* initializer = InitializerOf(body)) initializer->Initialaize();
    // Remembered now because SwitchPlayer may overwrite ActivateModeOnStart; ResetPlayer writes
    // this value back.
    if (auto* director = camera::CameraManager::Instance()) defaulCameraMode = director->ActivateModeOnStart;
}

void PlayerManager::FillPorts() {
    // Every body knocked down borrows the active body's ragdoll; deaths take the death manager's.
    auto& ports = body::Ports();
    // The port outlives single calls, so it holds a Ref and checks it each time instead of
    // capturing a raw pointer. It asks for the ragdoll at call time and therefore follows a body
    // switch.
    ports.PlayerRagdoll = [self = engine::Ref<PlayerManager>(*this)]() -> engine::SceneObject* {
        auto* manager = self.Get();
        return manager ? manager->PlayerRagdoll() : nullptr;
    };
    ports.GetSpecificRagdoll = [](damage::DamageType kind) -> const engine::Template* {
        auto* deaths = PlayerDieManager::Instance();
        return deaths ? deaths->GetSpecificRagdoll(kind) : nullptr;
    };
}

// Uses the active body's template, so after a switch the substitute gets its own ragdoll. Returns
// nullptr when none exists and there is no player or no template.
engine::SceneObject* PlayerManager::PlayerRagdoll() {
    if (!playerRagdollInstance)
        if (auto* player = Player.Get(); player && player->RagdollTemplate) {
            auto& ragdoll = TheWorld().Instantiate(*player->RagdollTemplate, &Owner());
            ragdoll.SetActive(false);
            playerRagdollInstance = engine::Ref<engine::SceneObject>(ragdoll);
        }
    return playerRagdollInstance.Get();
}

// Cases are tried in order: driver, ragdoll status, body. A driving player whose port returns no
// driver falls through to the next case, as does a ragdoll without a RagdollStatus. The result is
// null only when there is no player to fall back on.
damage::HitEntity* PlayerManager::PlayerAsTarget() const {
    auto* player = Player.Get();
    const auto& ports = Ports();
    // At the wheel enemies aim at the driver's hit-box; with none, at the body.
    if (ports.InVehicle && ports.InVehicle() && ports.VehicleDriver)
        if (auto* driver = ports.VehicleDriver()) return driver;
    if (auto* ragdoll = player ? player->CurrentRagdoll() : nullptr)
        if (auto* status = ragdoll->GetInChildren<ragdoll::RagdollStatus>(true)) return status;
    return player;
}

player::Player* PlayerManager::DefaulPlayer() const { return defaulPlayer.Get(); }
motor::AnimationController* PlayerManager::DefaulAnimationController() const {
    return defaultAnimationController.Get();
}

// Requires an active player, so two empty references do not count as a match here;
// IsOriginalPlayer compares the objects alone and is true when both are empty.
bool PlayerManager::PlayerIsDefault() const { return Player && Player.Get() == defaulPlayer.Get(); }
bool PlayerManager::IsOriginalPlayer() const { return currPlayerInstance.Get() == defaultPlayerInstance.Get(); }
bool PlayerManager::IsGettingInOrOut() const { return AnimationController && AnimationController->IsGettingInOrOut(); }

bool PlayerManager::WeaponIsRecharging() const {
    auto* player = Player.Get();
    return player && Ports().WeaponIsRecharging && Ports().WeaponIsRecharging(*player);
}

bool PlayerManager::OnPlayerSignline(const engine::SceneObject& target) const {
    auto* player = Player.Get();
    auto* physics = TheWorld().Service<engine::PhysicsWorld>();
    // With no player or no physics the line counts as clear. The same rule holds in the overload
    // with a distance.
    if (!player || !physics) return true;
    engine::RaycastHit hit;
    return !physics->Linecast(player->Owner().Position(), target.Position(), hit, PlayerSignlineMask,
                              engine::QueryTriggers::Ignore);
}

bool PlayerManager::OnPlayerSignline(const damage::HitEntity& target) const {
    return OnPlayerSignline(target, PlayerSignlineRadius);
}

bool PlayerManager::OnPlayerSignline(const damage::HitEntity& target, float maxDistance) const {
    auto* player = Player.Get();
    auto* physics = TheWorld().Service<engine::PhysicsWorld>();
    if (!player || !physics) return true;
    // Unlike the SceneObject overload, which joins the object positions, this one joins the points
    // that NPCShootVectorOffset gives on each side.
    const engine::Vec3 from = player->Owner().Position() + player->NPCShootVectorOffset();
    const engine::Vec3 to = target.Owner().Position() + target.NPCShootVectorOffset();
    const float distance = glm::length(to - from);
    // Points this close have no usable direction, and the division below would be by nearly zero.
    if (distance < 1e-5f) return true;
    engine::RaycastHit hit;
    // The ray stops at the target or at maxDistance, whichever is nearer. With the default radius
    // of 50, a target 80 away is tested over the first 50 only, so true means nothing blocks that
    // stretch, not that the target is in range.
    return !physics->Raycast(from, (to - from) / distance, hit, std::min(distance, maxDistance), PlayerSignlineMask,
                             engine::QueryTriggers::Ignore);
}

// An initializer named in the record wins over one found on the body, and a found one is stored in
// the record for the next call. The record holds a plain Component, so the cast yields nullptr if
// it names some other type.
PlayerInitializer* PlayerManager::InitializerOf(engine::SceneObject& body) {
    auto* helper = body.Get<setup::PlayerSetuperHelper>();
    if (!helper) return body.Get<PlayerInitializer>();
    if (!helper->Initializer)
        if (auto* own = body.Get<PlayerInitializer>()) helper->Initializer = engine::Ref<engine::Component>(*own);
    return dynamic_cast<PlayerInitializer*>(helper->Initializer.Get());
}

// While the record is unset this reruns the whole default set-up, not just a lookup, and it still
// returns nullptr if the body has none.
setup::PlayerSetuperHelper* PlayerManager::GetDefaultHelper() {
    if (!defaultHelper) SetDefualtPlayer();
    return defaultHelper.Get();
}

}  // namespace game::character::owner
