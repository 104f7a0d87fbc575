#pragma once
// IEvent: the twelve game events that move quests and achievements. Every quest-relevant event of
// the game is raised only through the director's dispatcher (GameEventManager::Event), which
// forwards it to the current task of each running quest and to every unfinished achievement. The
// bodies here are empty; tasks and achievements override what they need.

#include <string>

#include <boost/describe/enum.hpp>

#include "engine/math/types.h"
#include "game/character/damage/faction.h"
#include "game/character/owner/deth_type.h"

namespace game::character::damage {
class HitEntity;
}
namespace game::vehicles {
class DrivableVehicle;
}

namespace game::missions::quests {

class BaseTask;
using character::damage::Faction;
using character::damage::HitEntity;
using DethType = character::owner::DethType;
using vehicles::DrivableVehicle;

/// Kinds of quest item that a collect task drops and the player picks up.
enum class QwestPickupType {
    Phone = 0,
    Drug = 1,
    Alcohol = 2,
    Ball = 3,
    Book = 4,
    CameraItem = 5,
    Case = 6,
    Cigars = 7,
    CrossItem = 8,
    DocumentsFolder = 9,
    Dynamics = 10,
    FlashCard = 11,
    Hamster = 12,
    KeyCard = 13,
    Nipple = 14,
    Note_book = 15,
    Paper = 16,
};
BOOST_DESCRIBE_ENUM(QwestPickupType, Phone, Drug, Alcohol, Ball, Book, CameraItem, Case, Cigars, CrossItem,
                    DocumentsFolder, Dynamics, FlashCard, Hamster, KeyCard, Nipple, Note_book, Paper)

class IEvent {
public:
    virtual ~IEvent() = default;
    virtual void PlayerDeadEvent(DethType) {}
    virtual void NpcKilledEvent(engine::Vec3, Faction, HitEntity*, HitEntity*) {}
    virtual void PickedQwestItemEvent(engine::Vec3, QwestPickupType, BaseTask*) {}
    virtual void PointReachedEvent(engine::Vec3, BaseTask*) {}
    virtual void PointReachedByVehicleEvent(engine::Vec3, BaseTask*, DrivableVehicle*) {}
    virtual void GetIntoVehicleEvent(DrivableVehicle*) {}
    virtual void GetOutVehicleEvent(DrivableVehicle*) {}
    virtual void PickUpCollectionEvent(const std::string&) {}
    virtual void GetLevelEvent(int) {}
    virtual void GetShopEvent() {}
    /// The bought item's catalogue id.
    virtual void BuyItemEvent(int) {}
    virtual void VehicleDrawingEvent(DrivableVehicle*) {}
};

}  // namespace game::missions::quests
