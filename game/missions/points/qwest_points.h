#pragma once
// The pooled triggers of the quests. QwestStart starts its quest when the player walks in (and
// goes back to the pool on success); QwestPoint tells its task that the player reached it;
// QwestVehiclePoint does so while the player drives, and stays until its task sends it back.
// QuestItemPickup is a quest item dropped for a collect task, taken by walking into it.
//
// A point of a quest that is not the counted one is ignored while a countdown runs: the event
// would not reach its quest, and the point stays for later.

#include "engine/scene/component.h"
#include "game/missions/quests/quest_event.h"

namespace game::missions::quests {
class Qwest;
}

namespace game::missions::points {

class QwestStart final : public engine::Component {
public:
    quests::Qwest* Qwest = nullptr;
    /// The player walked in; also the trigger's contact.
    void Enter();

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

class QwestPoint final : public engine::Component {
public:
    quests::BaseTask* Task = nullptr;
    void Enter();

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

class QwestVehiclePoint final : public engine::Component {
public:
    quests::BaseTask* Task = nullptr;
    void SetRadius(float triggerRadius);
    void Enter();

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

class QuestItemPickup final : public engine::Component {
public:
    quests::QwestPickupType Type = quests::QwestPickupType::Phone;
    quests::BaseTask* RelatedTask = nullptr;
    void Take();

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// The collider belongs to the player's trigger sensor (or the player's marker collider).
bool IsPlayerSensor(engine::Collider& other);
bool IsPlayerSource(engine::Collider& other);

}  // namespace game::missions::points
