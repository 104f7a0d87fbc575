#pragma once
// GameEventManager: the quest director of the game scene. At the start of the scene it reads the
// quest list, places every quest that is available now as a start trigger with its minimap mark,
// and from then on starts quests when the player walks into a start trigger, completes and fails
// them, places their follow-ups, keeps the quest the guidance points at and stores which quests
// are done.
//
// It owns the one dispatcher of game events (Event()): every quest-relevant event is raised
// through it. An event reaches the current task of each running quest (only the timed quest's
// while a countdown runs), then every unfinished achievement. Both walks go over copies, so a
// handler may start, finish or fail quests while an event is delivered.
//
// A quest is locked (completed, or its parent is not), available (a start trigger in the world),
// active (running; perhaps marked, perhaps the one timed quest), completed (stored, never placed
// again) or failed (available again).

#include <memory>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "game/missions/quests/qwest.h"

namespace engine {
class SceneObject;
class Template;
}  // namespace engine

namespace game::interface {
class MarkForMiniMap;
}

namespace game::missions::director {

using quests::BaseTask;
using quests::IEvent;
using quests::Qwest;

class GameEventManager final : public engine::Component {
public:
    /// Delivers each event to the running quests' current tasks and to the achievements.
    class GameEvent final : public IEvent {
    public:
        explicit GameEvent(GameEventManager& director) : director(director) {}
        void PlayerDeadEvent(quests::DethType type) override;
        void NpcKilledEvent(engine::Vec3 at, quests::Faction faction, quests::HitEntity* victim,
                            quests::HitEntity* killer) override;
        void PickedQwestItemEvent(engine::Vec3 at, quests::QwestPickupType type, BaseTask* task) override;
        void PointReachedEvent(engine::Vec3 at, BaseTask* task) override;
        void PointReachedByVehicleEvent(engine::Vec3 at, BaseTask* task, quests::DrivableVehicle* vehicle) override;
        void GetIntoVehicleEvent(quests::DrivableVehicle* vehicle) override;
        void GetOutVehicleEvent(quests::DrivableVehicle* vehicle) override;
        void PickUpCollectionEvent(const std::string& collection) override;
        void GetLevelEvent(int level) override;
        void GetShopEvent() override;
        void BuyItemEvent(int itemId) override;
        void VehicleDrawingEvent(quests::DrivableVehicle* vehicle) override;

    private:
        template <class F>
        void ToQuests(F&& handler);
        template <class F>
        void ToAchievements(F&& handler);
        GameEventManager& director;
    };

    /// Throws "GameEventManager is not initialized" when none is registered.
    static GameEventManager& Instance();
    static GameEventManager* InstanceOrNull();

    /// The quest list's text, read at the start of the scene.
    std::string SerializedQwests;
    /// Triggers lent from the pool; without a template (or a pool) no object is placed.
    const engine::Template* QwestStartPrefab = nullptr;
    const engine::Template* QwestPointPrefab = nullptr;
    const engine::Template* QwestVehiclePointPrefab = nullptr;
    /// The minimap mark of the marked quest's current target.
    engine::Ref<interface::MarkForMiniMap> MMMark;
    /// Child i is the minimap mark of a quest whose MMMarkId is i.
    engine::Ref<engine::SceneObject> MapMarksListTransform;

    std::vector<std::unique_ptr<Qwest>> allQwests;
    std::vector<Qwest*> availableQwests, ActiveQwests, nextQuests;
    Qwest* MarkedQwest = nullptr;
    Qwest* CurrentTimeQwest = nullptr;
    Qwest* m_CurrentQwest = nullptr;  ///< The quest started last.
    bool MassacreTaskActive = false;
    /// The unfinished achievements (they add and remove themselves).
    std::vector<IEvent*> activeAchievements;
    /// Raised whenever a task starts.
    engine::Signal<> onNewTaskTrigger;
    /// A quest runs (set at a start, cleared at a completion or failure).
    static bool bStartQwest;
    static constexpr float failAlarmCD = 1.5f;

    IEvent& Event() { return *dispatcher; }
    bool QwestSelectionAvailable() const { return !MassacreTaskActive; }
    bool TimeQwestActive() const { return CurrentTimeQwest != nullptr; }

    bool StartQwest(Qwest& qwest);
    void QwestResolved(Qwest& qwest);
    void QwestFailed(Qwest& qwest);
    void PlaceQuestOnMap(Qwest& quest);
    void ToggleQwestMark(Qwest& qwest, bool toggle);
    void RefreshQwestArrow();
    Qwest* IsCurrentQuestActive(const std::string& name) const;
    Qwest* FindQwest(const std::string& name) const;
    void OnStartTaskEvent() { onNewTaskTrigger.Raise(); }
    bool IsActive(const Qwest& qwest) const;
    bool IsAvailable(const Qwest& qwest) const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void PlaceAvailableQuests();
    void ProgressEvent(const std::string& keyPrefix, const std::string& title, const char* first, const char* every);
    void RemoveActive(Qwest& qwest);
    void MarkFirstActive();
    void ShowGuidance(bool arrow3D, bool ground, bool distance, engine::Vec3 at, engine::SceneObject* target = nullptr);
    void ClearStartTrigger(engine::SceneObject& trigger);

    std::unique_ptr<GameEvent> dispatcher = std::make_unique<GameEvent>(*this);
    double lastFailAlarmTime = -1e9;
};

}  // namespace game::missions::director
