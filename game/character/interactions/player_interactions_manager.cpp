/*
 * Tracks which vehicles the player could take, chooses the one the get-in button stands for, and
 * answers other folders' questions about the ride. Sensors report vehicles through the ports; on
 * foot, OnStep runs ChooseNearestVehicle at intervals, which thins the list and writes
 * LastDrivableVehicle. Entry, exit, buttons and ports all work on that one reference. After an
 * entry, OnFrame moves the body to the seat and OnAfterFrame blends its skeleton, while inVehicle,
 * sitInVehicle and MovePlayerToVehicle mark how far it has come. The ports are filled on creation
 * and emptied when the registered instance goes.
 */
#include "game/character/interactions/player_interactions_manager.h"

#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/draw/image.h"
#include "game/character/combos/combo_ports.h"
#include "game/character/driver/driver_ports.h"
#include "game/character/driver/driver_status.h"
#include "game/character/interactions/interactions_ports.h"
#include "game/character/motor/animation_controller.h"
#include "game/character/owner/owner_ports.h"
#include "game/character/owner/player_manager.h"
#include "game/character/player/player.h"
#include "game/character/player/player_ports.h"
#include "game/character/sensors/sensor_ports.h"
#include "game/core/objects/registered_instance.h"
#include "game/core/ports.h"
#include "game/interface/interface_hooks.h"
#include "game/vehicles/damage/vehicle_status.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_controller.h"
#include "game/vehicles/vehicle_parts.h"
#include "game/vehicles/vehicle_ports.h"
#include "game/vehicles/vehicle_specific.h"

namespace game::character::interactions {

using vehicles::DrivableVehicle;
using vehicles::VehicleType;

InteractionsPorts& GameInteractionsPorts() { return core::ProcessInstance<InteractionsPorts>(); }

// --- Access.

PlayerInteractionsManager* PlayerInteractionsManager::Instance() {
    // The world is searched only while nothing is registered, and a hit is remembered. The result
    // is null without a world or a manager in it.
    auto& registered = core::RegisteredInstance<PlayerInteractionsManager>();
    if (!registered)
        if (auto* world = engine::World::CurrentOrNull())
            if (auto* found = world->FindComponent<PlayerInteractionsManager>(true))
                registered = engine::Ref<PlayerInteractionsManager>(*found);
    return registered.Get();
}

// Null while there is no PlayerManager or it has no player, so each caller tests the result.
player::Player* PlayerInteractionsManager::Player() const {
    auto* owner = owner::PlayerManager::Instance();
    return owner ? owner->Player.Get() : nullptr;
}

motor::AnimationController* PlayerInteractionsManager::animationController() const {
    auto* owner = owner::PlayerManager::Instance();
    return owner ? owner->AnimationController.Get() : nullptr;
}

// Two things forbid an interaction: a running massacre task and a recharging weapon. An empty port
// or a missing PlayerManager forbids nothing.
bool PlayerInteractionsManager::InteractionsAllowed() const {
    const auto& ports = GameInteractionsPorts();
    if (ports.MassacreTaskActive && ports.MassacreTaskActive()) return false;
    auto* owner = owner::PlayerManager::Instance();
    return !(owner && owner->WeaponIsRecharging());
}

// LastDrivableVehicle alone is not enough, as it is also set for a vehicle the player merely
// stands near. The controller makes the difference.
bool PlayerInteractionsManager::IsDrivingAVehicle() const {
    return LastDrivableVehicle && LastDrivableVehicle->controller;
}

// Where the player really is: the driven vehicle, else the hips of a ragdoll, which may lie away
// from the body's own object, else the body. Without a player it is the origin.
engine::Vec3 PlayerInteractionsManager::GetPlayerPosition() const {
    if (IsDrivingAVehicle()) return LastDrivableVehicle->Owner().Position();
    auto* player = Player();
    if (!player) return engine::Vec3(0);
    if (auto* ragdoll = player->CurrentRagdoll())
        if (auto* hips = ragdoll->Find("metarig/hips")) return hips->Position();
    return player->Owner().Position();
}

// Getting out has to wait for both the approach to the seat and the skeleton blend, since each
// still moves the body. DieInCar clears these two conditions itself before it leaves.
bool PlayerInteractionsManager::IsPossibleGetOut() const {
    auto* motor = animationController();
    return LastDrivableVehicle && !(motor && motor->tweakStart) && inVehicle && !MovePlayerToVehicle;
}

bool PlayerInteractionsManager::IsReplaceOnRagdollAfterAnimation() const {
    return LastDrivableVehicle && LastDrivableVehicle->GetVehicleType() == VehicleType::Motorbike;
}

// --- Life.

void PlayerInteractionsManager::OnCreate() {
    auto& registered = core::RegisteredInstance<PlayerInteractionsManager>();
    // The first instance keeps the registration; a later one does not replace it.
    if (!registered) registered = engine::Ref<PlayerInteractionsManager>(*this);
    FillPorts();
}

void PlayerInteractionsManager::OnStart() {
    slowUpdateProc.emplace([this] { ChooseNearestVehicle(); }, 0.1f);
    // Keeps the configured value, because BlendSkeleton overwrites TweakingTic with the vehicle's
    // own.
    defoultTic = TweakingTic;
}

void PlayerInteractionsManager::OnDestroy() {
    // Another instance going away must not cut the calls still served by the registered one.
    if (core::RegisteredInstance<PlayerInteractionsManager>().Get() == this) EmptyPorts();
}

void PlayerInteractionsManager::OnStep() {
    // Choosing stops during a ride, so LastDrivableVehicle cannot change to a passing vehicle
    // under the driver.
    if (slowUpdateProc && !inVehicle) slowUpdateProc->ProceedOnFixedUpdate();
}

void PlayerInteractionsManager::OnFrame() { MovePlayerToVehicleFunction(engine::Time::DeltaTime()); }

void PlayerInteractionsManager::OnAfterFrame() { BlendSkeleton(engine::Time::DeltaTime()); }

// --- Notices.

void PlayerInteractionsManager::NewNearestVehicle(DrivableVehicle& vehicle) {
    // A vehicle is listed once, however often it is reported. A duplicate would make the list
    // longer than 1 and miss the single-vehicle case.
    for (const auto& listed : nearestVehicles)
        if (listed.Get() == &vehicle) return;
    nearestVehicles.emplace_back(vehicle);
}

void PlayerInteractionsManager::AddObstacle(DrivableVehicle& vehicle) {
    // Only a vehicle that accepted its obstacle is remembered, so RemoveObstacles undoes exactly
    // what was done here.
    if (vehicle.AddObstacle()) vehiclesWithObstacles.emplace_back(vehicle);
}

void PlayerInteractionsManager::RemoveObstacles() {
    for (auto& vehicle : vehiclesWithObstacles)
        if (vehicle) vehicle->RemoveObstacle();
    vehiclesWithObstacles.clear();
}

bool PlayerInteractionsManager::AbleToEnter(DrivableVehicle& vehicle) const { return vehicle.IsAbleToEnter(); }

void PlayerInteractionsManager::ChooseNearestVehicle() {
    // Vehicles that are gone leave the list first; the code below dereferences every entry without
    // a test.
    std::erase_if(nearestVehicles, [](const auto& vehicle) { return !vehicle; });
    auto* player = Player();
    if (nearestVehicles.empty() || !InteractionsAllowed() || !player) {
        SwitchInOutVehicleButtons(false, false, false);
        return;
    }
    const engine::Vec3 at = player->Owner().Position();
    auto distance = [&](DrivableVehicle& vehicle) { return glm::distance(vehicle.Owner().Position(), at); };
    // A single vehicle that cannot be entered does not stop here but goes on to the loop, where it
    // can be dropped for its distance but not chosen.
    if (nearestVehicles.size() == 1 && AbleToEnter(*nearestVehicles.front())) {
        DrivableVehicle& only = *nearestVehicles.front();
        if (distance(only) < distanceForDisableGetIn) {
            LastDrivableVehicle = only;
            SwitchInOutVehicleButtons(true, false, false);
        } else {
            // The only entry is out of reach, so the whole list can go. The vehicle must be
            // reported again to come back.
            nearestVehicles.clear();
            SwitchInOutVehicleButtons(false, false, false);
        }
        return;
    }
    // With several vehicles listed, the choice is held while the player walks to one, so the
    // target does not change on the way.
    if (player->MoveToCar) return;
    // Not the nearest: the last one that is no farther than the first, in list order.
    const float first = distance(*nearestVehicles.front());
    // Collected here and erased after the loop, because erasing inside it would invalidate the
    // iteration.
    std::vector<DrivableVehicle*> farAway;
    for (const auto& listed : nearestVehicles) {
        DrivableVehicle& vehicle = *listed;
        const float d = distance(vehicle);
        if (d >= distanceForDisableGetIn) {
            farAway.push_back(&vehicle);
            continue;
        }
        // With distances 3, 2 and 2.5, all in reach and enterable, each one passes the test
        // against the first distance of 3, and the third stays chosen although the second is
        // nearer.
        if (d <= first && AbleToEnter(vehicle)) {
            LastDrivableVehicle = vehicle;
            SwitchInOutVehicleButtons(true, false, false);
        }
    }
    std::erase_if(nearestVehicles, [&](const auto& listed) {
        return std::find(farAway.begin(), farAway.end(), listed.Get()) != farAway.end();
    });
}

// --- Buttons.

void PlayerInteractionsManager::SwitchSpriteOnGetInButton(DrivableVehicle& vehicle) {
    std::shared_ptr<const engine::Sprite> sprite;
    switch (vehicle.GetVehicleType()) {
        case VehicleType::Car:
            sprite = GetInSprites.Car;
            break;
        case VehicleType::Motorbike:
            sprite = GetInSprites.Motorbike;
            break;
        case VehicleType::Bicycle:
            sprite = GetInSprites.Bicycle;
            break;
        case VehicleType::Tank:
            sprite = GetInSprites.Tank;
            break;
        case VehicleType::Copter:
            sprite = GetInSprites.Copter;
            break;
        case VehicleType::Boat:
            sprite = GetInSprites.Boat;
            break;
        case VehicleType::Mech:
            sprite = GetInSprites.Mech;
            break;
        default:
            return;
    }
    // With no sprite set for the kind the button keeps the icon it had.
    if (!sprite || !GetInVehicleButton) return;
    if (auto* icon = GetInVehicleButton->FindChild("Icon"))
        if (auto* image = icon->Get<engine::Image>()) image->SetSprite(sprite);
}

void PlayerInteractionsManager::ShowButtons(bool vehicleIn, bool vehicleOut) {
    if (GetInVehicleButton) GetInVehicleButton->SetActive(vehicleIn);
    for (auto& button : GetOutVehicleButton)
        if (button) button->SetActive(vehicleOut);
}

// Shows or hides the get-in and get-out buttons, at once or after waitingTimeForVehicleButtons.
// The delay applies when the caller asks for it or while outFromCar is still set. A transformer's
// buttons are never touched.
void PlayerInteractionsManager::SwitchInOutVehicleButtons(bool vehicleIn, bool vehicleOut, bool wait) {
    if (auto* player = Player(); player && player->IsTransformer) return;
    if (!GetInVehicleButton || GetOutVehicleButton.empty()) {
        engine::log::Warn(ButtonsMissing);
        return;
    }
    // Stored before any delay, since the delayed call reads this member and not the argument.
    currentStateForGetInButton = vehicleIn;
    if (LastDrivableVehicle) SwitchSpriteOnGetInButton(*LastDrivableVehicle);
    if (!wait && !outFromCar) {
        ShowButtons(vehicleIn, vehicleOut);
        return;
    }
    // Whatever was asked last counts when the time is up: a true followed by a false within the
    // wait ends with the button hidden. The get-out buttons below instead use the value of their
    // own request.
    Invoke(waitingTimeForVehicleButtons, [this] {
        if (GetInVehicleButton) GetInVehicleButton->SetActive(currentStateForGetInButton);
    });
    Invoke(waitingTimeForVehicleButtons, [this, vehicleOut] {
        for (auto& button : GetOutVehicleButton)
            if (button) button->SetActive(vehicleOut);
        // The wait after an exit is over; from now on requests without a wait act at once.
        outFromCar = false;
    });
}

void PlayerInteractionsManager::ResetGetInOutButtons() {
    SwitchInOutVehicleButtons(true, false, true);
    outFromCar = true;
    // Clearing inVehicle also lets OnStep choose vehicles again.
    inVehicle = sitInVehicle = false;
}

// --- Ports.

void PlayerInteractionsManager::FillPorts() {
    // The calls hold this reference instead of a bare pointer and test it each time, so one that
    // outlives the manager gives a neutral answer: false, null or 0.
    engine::Ref<PlayerInteractionsManager> self(*this);
    auto in = [self] { return self && self->inVehicle; };
    auto& player = player::Ports();
    player.InVehicle = in;
    player.InteractionWithVehicle = [self](player::Player&) {
        if (self) self->InteractionWithVehicle();
    };
    player.LastVehicle = [self]() -> engine::SceneObject* {
        // This is the last vehicle chosen, which on foot may be one nearby. Ask InVehicle to learn
        // whether the player is in it.
        return self && self->LastDrivableVehicle ? &self->LastDrivableVehicle->Owner() : nullptr;
    };
    player.VehicleSpeed = [self] {
        return self && self->LastDrivableVehicle ? self->LastDrivableVehicle->Speed() : 0.0f;
    };
    // The exception among the answers: without a manager it is true, so nothing is held back.
    player.IsAbleToInteractWithVehicle = [self] { return !self || self->IsAbleToInteractWithVehicle(); };
    player.IsDoorBlocked = [self](player::Player& body) {
        if (!self || !self->LastDrivableVehicle) return false;
        engine::Vec3 offset(0);
        // The offset is not read afterwards; only the yes or no is passed on.
        return self->LastDrivableVehicle->IsDoorBlockedOffset(body.BlockedLayerMask, &body.Owner(), offset, true);
    };
    player.VehicleIsCopter = [self] {
        return self && self->LastDrivableVehicle && self->LastDrivableVehicle->GetVehicleType() == VehicleType::Copter;
    };

    auto& owner = owner::Ports();
    owner.InVehicle = in;
    owner.InstantExitVehicle = [self](bool isTransformer) {
        if (self) self->InstantExitVehicle(isTransformer);
    };
    owner.DieInCar = [self] {
        if (self) self->DieInCar();
    };
    owner.HideVehicleButtons = [self] {
        if (self) self->SwitchInOutVehicleButtons(false, false, false);
    };
    owner.VehicleDriver = [self]() -> damage::HitEntity* {
        return self && self->LastDrivableVehicle ? self->LastDrivableVehicle->CurrentDriver.Get() : nullptr;
    };

    auto& seat = driver::GameDriverPorts();
    // Copies the function set just above, so the order matters. The copies are independent, which
    // is why EmptyPorts clears both.
    seat.DieInCar = owner.DieInCar;

    auto& sensors = sensors::GameSensorPorts();
    sensors.PlayerInVehicle = in;
    sensors.VehicleOf = [](engine::Collider& other) -> engine::Component* {
        auto* vehicle = other.Owner().Get<DrivableVehicle>();
        // The collider may sit on a part of the vehicle, so the parents are searched when its own
        // object has none.
        return vehicle ? vehicle : other.Owner().GetInParent<DrivableVehicle>();
    };
    sensors.PlayerMovesToCar = [self] {
        auto* body = self ? self->Player() : nullptr;
        return body && body->MoveToCar;
    };
    sensors.AddObstacle = [self](engine::Component& vehicle) {
        // The vehicle at hand is left out, as GetIntoVehicle sees to its obstacle itself. The cast
        // is needed because the sensors know only components.
        if (auto* v = dynamic_cast<DrivableVehicle*>(&vehicle); v && self && v != self->LastDrivableVehicle.Get())
            self->AddObstacle(*v);
    };
    sensors.NewNearestVehicle = [self](engine::Component& vehicle) {
        if (auto* v = dynamic_cast<DrivableVehicle*>(&vehicle); v && self) self->NewNearestVehicle(*v);
    };

    auto& cars = vehicles::GameVehiclePorts();
    cars.LastDrivableVehicle = [self]() -> DrivableVehicle* {
        return self ? self->LastDrivableVehicle.Get() : nullptr;
    };
    cars.PlayerInVehicle = in;
    cars.PlayerSitInVehicle = [self] { return self && self->sitInVehicle; };
    cars.GetOutFromVehicle = [self](bool asRagdoll) {
        if (self) self->GetOutFromVehicle(asRagdoll);
    };
    cars.ResetGetInOutButtons = [self] {
        if (self) self->ResetGetInOutButtons();
    };
    cars.PlayerIsTransformer = [self] {
        auto* body = self ? self->Player() : nullptr;
        return body && body->IsTransformer;
    };
    // The seated body's own step is off: its stamina and health go on through the vehicle's.
    cars.RegenerateWhileDriving = [](player::Player& body) {
        body.ProceedStamina();
        body.Health.DoFixedUpdate();
    };
    cars.DangerBanner = [](const std::string& text) {
        const auto& banner = player::Ports();
        // An empty text means hide the banner. The ports are looked up at each call, so a banner
        // set later still works.
        if (text.empty()) {
            if (banner.HideDanger) banner.HideDanger();
        } else if (banner.ShowDanger) {
            banner.ShowDanger(text.c_str());
        }
    };

    // Kills of vehicles never count for the combos.
    combos::Ports().IsVehicle = [](damage::HitEntity& victim) {
        return dynamic_cast<vehicles::VehicleStatus*>(&victim) != nullptr;
    };

    auto& hooks = interface::Hooks();
    hooks.PlayerInVehicle = in;
    hooks.PlayerSitInVehicle = [self] { return self && self->sitInVehicle; };
    core::GamePorts().VehicleRadio.PlayerInVehicleWithRadio = [self] {
        // The inVehicle test keeps a parked vehicle with a radio, chosen but not entered, from
        // counting.
        if (!self || !self->inVehicle || !self->LastDrivableVehicle) return false;
        const auto* part = self->LastDrivableVehicle->SpecificPrototype();
        return part && part->HasRadio;
    };
}

// The counterpart of FillPorts: each entry set there is emptied here, so a port added there needs
// its line here too. Setting null makes the entry test as empty, which callers take as its
// default. The other driver ports are not filled by this class and stay as they are.
void PlayerInteractionsManager::EmptyPorts() {
    auto& player = player::Ports();
    player.InVehicle = nullptr;
    player.InteractionWithVehicle = nullptr;
    player.LastVehicle = nullptr;
    player.VehicleSpeed = nullptr;
    player.IsAbleToInteractWithVehicle = nullptr;
    player.IsDoorBlocked = nullptr;
    player.VehicleIsCopter = nullptr;
    auto& owner = owner::Ports();
    owner.InVehicle = nullptr;
    owner.InstantExitVehicle = nullptr;
    owner.DieInCar = nullptr;
    owner.HideVehicleButtons = nullptr;
    owner.VehicleDriver = nullptr;
    driver::GameDriverPorts().DieInCar = nullptr;
    auto& sensors = sensors::GameSensorPorts();
    sensors.PlayerInVehicle = nullptr;
    sensors.VehicleOf = nullptr;
    sensors.PlayerMovesToCar = nullptr;
    sensors.AddObstacle = nullptr;
    sensors.NewNearestVehicle = nullptr;
    auto& cars = vehicles::GameVehiclePorts();
    cars.LastDrivableVehicle = nullptr;
    cars.PlayerInVehicle = nullptr;
    cars.PlayerSitInVehicle = nullptr;
    cars.GetOutFromVehicle = nullptr;
    cars.ResetGetInOutButtons = nullptr;
    cars.PlayerIsTransformer = nullptr;
    cars.RegenerateWhileDriving = nullptr;
    cars.DangerBanner = nullptr;
    combos::Ports().IsVehicle = nullptr;
    auto& hooks = interface::Hooks();
    hooks.PlayerInVehicle = nullptr;
    hooks.PlayerSitInVehicle = nullptr;
    core::GamePorts().VehicleRadio.PlayerInVehicleWithRadio = nullptr;
}

}  // namespace game::character::interactions
