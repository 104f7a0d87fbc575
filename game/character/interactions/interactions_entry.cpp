// Getting in: the get-in button, the walk to the door per kind, taking the vehicle, the seat
// approach and the blend of the skeleton onto the rider skeleton.

#include "engine/animation/animator.h"
#include "engine/math/rotation.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/character/abilities/super_kick.h"
#include "game/character/interactions/player_interactions_manager.h"
#include "game/character/motor/animation_controller.h"
#include "game/character/player/player.h"
#include "game/core/sound/radio_manager.h"
#include "game/interface/log/in_game_log_manager.h"
#include "game/interface/map/mini_map.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/driver/dummy_driver.h"
#include "game/vehicles/simple_wheel_controller.h"
#include "game/vehicles/vehicle_controller.h"
#include "game/vehicles/vehicle_specific.h"

namespace game::character::interactions {

using engine::Vec3;
using vehicles::DrivableVehicle;
using vehicles::VehicleType;

namespace {

// An index past the end or an empty entry falls back to the first point: asking for door 3 of a
// vehicle with two points gives point 0. The result is null when the list is empty or the point
// fallen back to is itself empty, so callers must be ready for null.
engine::SceneObject* DoorPoint(DrivableVehicle& vehicle, std::size_t index) {
    const auto& points = vehicle.VehiclePoints.EnterFromPositions;
    if (index < points.size() && points[index]) return points[index].Get();
    return points.empty() ? nullptr : points.front().Get();
}

/// Upright about the vehicle's forward: the roll goes, pitch and heading stay.
void ZeroRoll(engine::SceneObject& vehicle) {
    Vec3 forward = vehicle.Forward();
    // A forward of almost no length cannot be normalised, so the rotation is then left as it is.
    if (glm::length(forward) < 1e-4f) return;
    vehicle.SetRotation(engine::LookRotation(glm::normalize(forward), engine::VecUp));
}

// Adds the roll lock to the constraints already set instead of replacing them. The jump off a
// moving motorbike lifts it again by clearing all constraints.
void FreezeRoll(DrivableVehicle& vehicle) {
    if (auto* body = vehicle.MainRigidbody())
        body->SetConstraints(static_cast<std::uint8_t>(body->Constraints() | engine::Freeze::RotationZ));
}

bool IsBicycle(const DrivableVehicle& vehicle) { return vehicle.GetVehicleType() == VehicleType::Bicycle; }

}  // namespace

// Starts an entry from the button. It is refused while a skeleton blend runs, while the player is
// already in a vehicle and while the body is still moving to a seat, since each of these uses
// LastDrivableVehicle and must not have it started over.
void PlayerInteractionsManager::GetIntoVehicle() {
    DrivableVehicle* vehicle = LastDrivableVehicle.Get();
    auto* motor = animationController();
    auto* player = Player();
    if (!vehicle || !player || (motor && motor->tweakStart) || inVehicle || MovePlayerToVehicle) return;
    if (!vehicle->IsAbleToEnter()) return;
    // The button waits while a super kick is wound up.
    if (abilities::SuperKick::isInKickState) return;
    if (motor && !motor->AnimOnGround) return;
    const VehicleType type = vehicle->GetVehicleType();
    switch (type) {
        case VehicleType::Car:
        case VehicleType::Motorbike:
        case VehicleType::Bicycle:
        case VehicleType::Copter:
            EnterByType(*vehicle);
            AddObstacle(*vehicle);
            break;
        // These two are taken at once inside EnterByType, which runs RemoveObstacles on the way.
        // An obstacle added after that would stay until the next entry, so none is added here.
        case VehicleType::Tank:
        case VehicleType::Mech:
            EnterByType(*vehicle);
            break;
        // Any other kind, a boat for example, leaves before IntoVehicle is set, so the press
        // changes nothing.
        default:
            return;
    }
    IntoVehicle = true;
    ShowGroundArrow(false);
}

// Prepares the vehicle and sends the player to it. For the kinds with a walk this only sets the
// goal; the vehicle is taken later, when the InteractionWithVehicle port is called. Tank and mech
// have no walk and are taken right here.
void PlayerInteractionsManager::EnterByType(DrivableVehicle& vehicle) {
    auto* player = Player();
    if (!player) return;
    engine::SceneObject& object = vehicle.Owner();
    auto walkTo = [&](std::size_t door) {
        player->MoveToCar = true;
        player->CarToMove = engine::Ref<engine::SceneObject>(DoorPoint(vehicle, door));
    };
    switch (vehicle.GetVehicleType()) {
        case VehicleType::Car:
            walkTo(0);
            // The skeleton may hang directly under the player or under its root model, so both
            // places are tried.
            skeletonOfCharacter = player->Owner().FindChild("metarig");
            if (!skeletonOfCharacter)
                if (auto* model = player->RootModel()) skeletonOfCharacter = model->FindChild("metarig");
            // The time BlendSkeleton gives the body to settle into the rider's pose.
            tweakTimeOut = CarTweakingTime;
            break;
        case VehicleType::Motorbike: {
            // The dot product is 1 for an upright bike and about 0 for one lying on its side. At
            // 0.2 or less, a tilt of roughly 78 degrees or more, the bike is first lifted by one
            // unit, so that setting it upright does not turn it into the ground.
            if (glm::dot(object.Up(), engine::VecUp) <= 0.2f) object.SetPosition(object.Position() + engine::VecUp);
            for (auto* wheel : object.GetAllInChildren<vehicles::SimpleWheelController>(true))
                wheel->ResetWheelCollider();
            // Flattening the forward drops pitch as well as roll, unlike ZeroRoll. The tiny upward
            // part keeps the vector from being zero when the bike points straight up: (0, 1, 0)
            // flattens to (0, 0, 0), and the added 0.0001 leaves something to normalise.
            object.SetRotation(engine::LookRotation(
                glm::normalize(object.Forward() * Vec3(1, 0, 1) + Vec3(0, 1e-4f, 0)), engine::VecUp));
            FreezeRoll(vehicle);
            // Stops the bike, so the door point does not drift away from the walking player.
            if (auto* body = vehicle.MainRigidbody()) body->SetVelocity(Vec3(0));
            // Door 0 is the left side and door 1 the right. MovePlayerToVehicleFunction picks by
            // the same test, so the walk and the final approach aim at the same side.
            walkTo(vehicle.PointOnTheLeft(player->Owner().Position()) ? 0 : 1);
            tweakTimeOut = MotocycleTweakingTime;
            break;
        }
        case VehicleType::Bicycle:
            ZeroRoll(object);
            FreezeRoll(vehicle);
            walkTo(0);
            tweakTimeOut = MotocycleTweakingTime;
            break;
        case VehicleType::Copter:
            walkTo(0);
            ZeroRoll(object);
            break;
        case VehicleType::Tank:
        case VehicleType::Mech:
            // The model is hidden for the whole ride; the tank and mech exit and the deep-water
            // exit show it again.
            if (auto* model = player->RootModel()) model->SetActive(false);
            InteractionWithVehicle();
            break;
        default:
            break;
    }
}

// Finds the skeleton whose pose the player's copies. A bicycle carries it on its own object, while
// the other kinds get it from the controller's specific part, so for them this must run after
// Drive. When nothing is found both references are null and BlendSkeleton skips the pose copying.
void PlayerInteractionsManager::TakeRiderSkeleton(DrivableVehicle& vehicle) {
    skeletonInVehicle = nullptr;
    if (IsBicycle(vehicle)) {
        skeletonInVehicle = vehicle.Owner().Find("metarig");
    } else if (vehicle.controller && vehicle.controller->VehicleSpecific) {
        if (auto* rider = vehicle.controller->VehicleSpecific->PlayerSkeleton())
            skeletonInVehicle = rider->FindChild("metarig");
    }
    driverHips = skeletonInVehicle ? skeletonInVehicle->FindChild("hips") : nullptr;
}

// Takes the vehicle once the player stands at it: the vehicle is driven, the body becomes its
// child, a driver already there is put out, and the seat approach begins.
void PlayerInteractionsManager::InteractionWithVehicle() {
    // Comes before the checks, so the obstacles are gone even when the entry is then refused.
    RemoveObstacles();
    if (!InteractionsAllowed()) return;
    DrivableVehicle* vehicle = LastDrivableVehicle.Get();
    auto* player = Player();
    if (!vehicle || !player) return;
    auto* dummy = vehicle->DummyDriver.Get();
    // True only when a living driver has to be pulled out. It is stored before the seat changes
    // hands and kept as a member, because the approach in later frames still chooses its door by
    // it.
    forceEnter = dummy && !dummy->DriverDead && dummy->HaveDriver();
    const auto* part = vehicle->SpecificPrototype();
    if (part && part->HasRadio)
        if (auto* radio = core::RadioManager::Instance()) radio->EnableRadio();
    // Hands the body to MovePlayerToVehicleFunction, and blocks getting out until that has
    // finished.
    MovePlayerToVehicle = true;
    vehicle->Drive(*player);
    engine::SceneObject& body = player->Owner();
    skeletonOfCharacter = body.FindChild("metarig");
    if (!skeletonOfCharacter)
        if (auto* model = player->RootModel()) skeletonOfCharacter = model->FindChild("metarig");
    characterHips = skeletonOfCharacter ? skeletonOfCharacter->FindChild("hips") : nullptr;
    TakeRiderSkeleton(*vehicle);
    body.SetParent(&vehicle->Owner());
    player->GetInOutVehicle(true, forceEnter, *vehicle, false);
    if (vehicle->controller) vehicle->controller->Animate(*vehicle);
    const bool pulledMotorbikeRider = dummy && vehicle->GetVehicleType() == VehicleType::Motorbike;
    player->ProceedDriverStatus(*vehicle, true, pulledMotorbikeRider ? 2.0f : 0.0f);
    ClearNearestVehicle();
    SwitchInOutVehicleButtons(false, true, true);
    // DriverDead is not asked here, so a dead driver who still holds the seat is put out as well,
    // with forceEnter false.
    if (dummy && dummy->HaveDriver()) dummy->InitOutOfVehicle(forceEnter, player, IsReplaceOnRagdollAfterAnimation());
    if (auto* log = interface::InGameLogManager::InstanceOrNull())
        log->RegisterNewMessage(interface::MessageType::SitInCar, "");
    if (auto* map = interface::MiniMap::Instance()) map->SetTarget(&vehicle->Owner());
    inVehicle = true;
    // The object's name is tested before the kind, so it wins. Every vehicle that is neither that
    // one nor a tank gets -0.3.
    const float height = vehicle->Owner().Name() == "MonsterCar(Clone)"   ? 1.2f
                         : vehicle->GetVehicleType() == VehicleType::Tank ? 0.0f
                                                                          : -0.3f;
    FollowMarker(&vehicle->Owner(), height);
}

// Seats the player without button, walk or permission checks, so the caller decides whether an
// entry is fitting now. A transformer only trades places with the vehicle: its body is not made a
// child here and no rider skeleton is looked up.
void PlayerInteractionsManager::InstantEnterVehicle(DrivableVehicle& vehicle, bool isTransformer) {
    auto* player = Player();
    if (!player) return;
    LastDrivableVehicle = vehicle;
    const auto* part = vehicle.SpecificPrototype();
    if (part && part->HasRadio)
        if (auto* radio = core::RadioManager::Instance()) radio->EnableRadio();
    engine::SceneObject& body = player->Owner();
    skeletonOfCharacter = body.FindChild("metarig");
    if (!skeletonOfCharacter)
        if (auto* model = player->RootModel()) skeletonOfCharacter = model->FindChild("metarig");
    characterHips = skeletonOfCharacter ? skeletonOfCharacter->FindChild("hips") : nullptr;
    MovePlayerToVehicle = true;
    if (!isTransformer) {
        // The rider skeleton comes with the controller: drive first, then seat.
        vehicle.Drive(*player);
        TakeRiderSkeleton(vehicle);
        body.SetParent(&vehicle.Owner());
        // Puts the hips under the rider skeleton at once, with no blend. ResetCharacterHipsPlace
        // takes them back on the way out.
        if (characterHips && skeletonInVehicle) characterHips->SetParent(skeletonInVehicle.Get());
        player->GetInOutVehicle(true, forceEnter, vehicle, false);
    } else {
        player->GetInOutVehicle(true, forceEnter, vehicle, false);
        vehicle.Drive(*player);
    }
    player->ProceedDriverStatus(vehicle, true, 0);
    ClearNearestVehicle();
    SwitchInOutVehicleButtons(false, true, true);
    if (auto* log = interface::InGameLogManager::InstanceOrNull())
        log->RegisterNewMessage(interface::MessageType::SitInCar,
                                part ? std::to_string(static_cast<int>(part->Name)) : "");
    if (auto* map = interface::MiniMap::Instance()) map->SetTarget(&vehicle.Owner());
    inVehicle = true;
}

// Draws the body to the seat's door point frame by frame. The flag goes off on arrival, but also
// when the vehicle, the player or the point is missing; if it stayed on, IsPossibleGetOut would
// refuse every exit.
void PlayerInteractionsManager::MovePlayerToVehicleFunction(float deltaTime) {
    if (!MovePlayerToVehicle) return;
    DrivableVehicle* vehicle = LastDrivableVehicle.Get();
    auto* player = Player();
    if (!vehicle || !player) {
        MovePlayerToVehicle = false;
        return;
    }
    engine::SceneObject& body = player->Owner();
    const bool motorbike = vehicle->GetVehicleType() == VehicleType::Motorbike;
    std::size_t door = 0;
    // Pulling a driver out starts from the fourth point. With fewer points DoorPoint gives the
    // first one.
    if (forceEnter && !motorbike)
        door = 3;
    else if (motorbike && !vehicle->PointOnTheLeft(body.Position()))
        door = 1;
    engine::SceneObject* target = DoorPoint(*vehicle, door);
    if (!target) {
        MovePlayerToVehicle = false;
        return;
    }
    const Vec3 goal = target->Position();
    // Covers a share of the remaining way each frame: with a product of 0.25 and 4 units to go,
    // the body moves 1 unit. The cap of 1 keeps a long frame from overshooting the goal.
    body.SetPosition(glm::mix(body.Position(), goal, std::min(1.0f, deltaTime * MovePlayerToVehicleSpeed)));
    body.SetRotation(glm::slerp(body.Rotation(), target->Rotation(), std::min(1.0f, RotatePlayerToVehicleSpeed)));
    const Vec3 left = goal - body.Position();
    // This is a squared distance, so the limit is about 0.32 units: 0.3 away gives 0.09 and snaps
    // into place, 0.4 gives 0.16 and goes on.
    if (glm::dot(left, left) < 0.1f) {
        body.SetPosition(goal);
        body.SetRotation(target->Rotation());
        MovePlayerToVehicle = false;
        // An active agent would go on steering a body that now has its place at the vehicle.
        if (auto* agent = body.Get<engine::NavMeshAgent>()) agent->SetEnabled(false);
    }
}

// Runs while the motor's tweakStart is on and pulls the player's bones towards the rider's pose
// until tweakTimeOut has passed.
void PlayerInteractionsManager::BlendSkeleton(float deltaTime) {
    auto* motor = animationController();
    if (!motor || !motor->tweakStart) return;
    // The animator writes the same bones and would undo the blend, so it is off meanwhile.
    if (auto* animator = motor->MainAnimator.Get()) animator->SetEnabled(false);
    DrivableVehicle* vehicle = LastDrivableVehicle.Get();
    // The time is tested before it is added. With a limit of 1 and frames of 0.25 the first five
    // calls count up to 1.25 and the sixth ends the blend. That last call still poses the skeleton
    // below.
    if (tweakTimer <= tweakTimeOut) {
        tweakTimer += deltaTime;
    } else {
        motor->tweakStart = false;
        tweakTimer = 0;
        const bool motorcycle = vehicle && vehicle->GetVehicleType() == VehicleType::Motorbike;
        // A motorbike rider keeps hat and back item. Elsewhere the back item is hidden and the hat
        // too, except in the one vehicle whose hat argument is false, which leaves the hat as it
        // is.
        if (!motorcycle) {
            const auto* part = vehicle ? vehicle->SpecificPrototype() : nullptr;
            const bool keepsHat = part && part->Name == vehicles::VehicleList::Avalanche;
            TurnSkinItemsActive(false, !keepsHat, true);
        }
    }
    sitInVehicle = true;
    if (vehicle) TweakingTic = vehicle->ToSitPositionLerpTic;
    if (characterHips && driverHips) {
        // Both calls turn the hips, so these run ahead of the other bones: at a tic of 0.5 the
        // hips cover half the angle, then half of the rest, 75 percent in all, while each child
        // bone covers 50.
        MoveCharacterToSitPosition(*characterHips, *driverHips, TweakingTic);
        TweakingSkeleton(*characterHips, *driverHips, TweakingTic);
    }
    if (vehicle) vehicle->SetPlayerStats(false);
}

void PlayerInteractionsManager::MoveCharacterToSitPosition(engine::SceneObject& character, engine::SceneObject& sample,
                                                           float tic) {
    // Under the same parent both hips ride along with the vehicle, so the blend does not chase a
    // moving target.
    if (character.Parent() != sample.Parent()) character.SetParent(sample.Parent());
    if (tic >= 1) {
        character.SetPosition(sample.Position());
        character.SetRotation(sample.Rotation());
        return;
    }
    character.SetPosition(glm::mix(character.Position(), sample.Position(), tic));
    character.SetRotation(glm::slerp(character.Rotation(), sample.Rotation(), tic));
}

// Walks both skeletons together and pairs the bones by name. A bone without a twin is left alone
// with its whole branch. Only rotations are copied, so the character keeps its own bone lengths.
void PlayerInteractionsManager::TweakingSkeleton(engine::SceneObject& character, engine::SceneObject& sample,
                                                 float tic) {
    character.SetRotation(tic >= 1 ? sample.Rotation() : glm::slerp(character.Rotation(), sample.Rotation(), tic));
    for (engine::SceneObject* child : character.Children())
        if (engine::SceneObject* twin = sample.FindChild(child->Name())) TweakingSkeleton(*child, *twin, tic);
}

}  // namespace game::character::interactions
