/*
 * Runs the scene's quests from offer to end and passes game events on to their tasks and to
 * achievements. A quest moves from availableQwests to ActiveQwests in StartQwest; QwestResolved
 * records it as done and offers its QwestTree, while QwestFailed offers it again. MarkedQwest is
 * the active quest that the arrow and the map mark follow, and CurrentTimeQwest, while set, keeps
 * events from the other quests. The lists hold plain pointers to quests that allQwests keeps, so
 * those objects must outlive their entries.
 */
#include "game/missions/director/game_event_manager.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/input/keys.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/store/key_value_store.h"
#include "game/core/objects/pool_manager.h"
#include "game/core/objects/registered_instance.h"
#include "game/core/profile/base_profile.h"
#include "game/core/sound/background_music.h"
#include "game/interface/log/in_game_log_manager.h"
#include "game/interface/map/mark_for_mini_map.h"
#include "game/missions/list/qwest_list.h"
#include "game/missions/missions_ports.h"
#include "game/missions/points/qwest_points.h"
#include "game/missions/quests/qwest_profile.h"
#include "game/publisher/quenda_call_sdk.h"

namespace game::missions::director {
namespace {
using interface::MessageType;
auto& Registered() { return core::RegisteredInstance<GameEventManager>(); }

// Compares addresses, not names, so the lists must hold the very objects that allQwests keeps.
bool Contains(const std::vector<Qwest*>& list, const Qwest& qwest) {
    return std::find(list.begin(), list.end(), &qwest) != list.end();
}
// Does nothing for a quest that is not in the list, so callers need not check first.
void Erase(std::vector<Qwest*>& list, const Qwest& qwest) {
    list.erase(std::remove(list.begin(), list.end(), &qwest), list.end());
}
void Log(MessageType type, const std::string& text) {
    if (auto* log = interface::InGameLogManager::InstanceOrNull()) log->RegisterNewMessage(type, text);
}
void TimeQuestMusic(bool on) {
    // A filled port replaces the background music calls rather than adding to them.
    if (auto& music = GameMissionsPorts().TimeQuestMusic) return music(on);
    if (auto* music = core::BackgroundMusic::Instance()) on ? music->PlayTimeQuestClip() : music->StopTimeQuestClip();
}
}  // namespace

// Static, so it outlives the scene's manager; OnDestroy clears it, or a started quest would carry
// over into the next scene.
bool GameEventManager::bStartQwest = false;

GameEventManager& GameEventManager::Instance() {
    if (auto* director = InstanceOrNull()) return *director;
    throw engine::Error("GameEventManager is not initialized");
}

GameEventManager* GameEventManager::InstanceOrNull() { return Registered().Get(); }

void GameEventManager::OnCreate() {
    // The first manager keeps the registration, and OnDestroy gives it up only if it is its own,
    // so the end of a second one does not unregister the first.
    if (!Registered()) Registered() = engine::Ref<GameEventManager>(*this);
    // The marks start hidden; ToggleQwestMark shows those of the quests on offer.
    if (MapMarksListTransform)
        for (engine::SceneObject* child : MapMarksListTransform->Children())
            if (auto* mark = child->Get<interface::MarkForMiniMap>()) mark->HideIcon();
    core::BaseProfile::Store().SetInt("FirstInMenu", 1);
}

void GameEventManager::OnDestroy() {
    if (Registered().Get() == this) Registered().Reset();
    bStartQwest = false;
}

void GameEventManager::OnStart() {
    // Must come before the quests are placed, because PlaceAvailableQuests leaves the guidance on
    // when it places one.
    ShowGuidance(false, false, false, engine::Vec3(0));
    try {
        allQwests = list::ReadQwestList(SerializedQwests, "missions/quests.json");
    } catch (const std::exception& error) {
        engine::log::Error("GameEventManager: the quest list cannot be read: {0}", error.what());
        // An unreadable list does not stop the scene: PlaceAvailableQuests then has nothing to
        // place.
        allQwests.clear();
    }
    PlaceAvailableQuests();
}

void GameEventManager::PlaceAvailableQuests() {
    const auto done = quests::QwestProfile::QwestStatus();
    for (auto& quest : allQwests) {
        if (done.contains(quest->Name)) continue;
        // A quest is offered once its parent is done, or at once if it has none. In a chain A, B,
        // C with only A done, A is skipped as done, B is placed and C waits for B.
        if (quest->ParentQwest && !done.contains(quest->ParentQwest->Name)) continue;
        PlaceQuestOnMap(*quest);
        // The guidance ends on the last quest placed.
        ShowGuidance(true, false, true, quest->StartPosition);
    }
}

Qwest* GameEventManager::FindQwest(const std::string& name) const {
    for (auto& quest : allQwests)
        if (quest->Name == name) return quest.get();
    return nullptr;
}

bool GameEventManager::IsActive(const Qwest& qwest) const { return Contains(ActiveQwests, qwest); }
bool GameEventManager::IsAvailable(const Qwest& qwest) const { return Contains(availableQwests, qwest); }

Qwest* GameEventManager::IsCurrentQuestActive(const std::string& name) const {
    for (Qwest* quest : ActiveQwests)
        if (quest->Name == name) return quest;
    return nullptr;
}

bool GameEventManager::StartQwest(Qwest& qwest) {
    auto& ports = GameMissionsPorts();
    // An empty port counts as the default body, so quests can start without it.
    const bool defaultBody = !ports.PlayerIsDefault || ports.PlayerIsDefault();
    if (TimeQwestActive() || MassacreTaskActive || !defaultBody) {
        const double now = engine::Time::GameTime();
        // The cooldown only spaces out the sound; the start is refused either way.
        if (now - lastFailAlarmTime > failAlarmCD) {
            if (ports.FailSound) ports.FailSound();
            lastFailAlarmTime = now;
        }
        return false;
    }
    // An active quest has left the available list, so a second start of it ends here.
    if (!IsAvailable(qwest)) return false;
    // The lists change before Init, because Init may finish the quest at once. QwestResolved then
    // finds it in ActiveQwests and removes it; added afterwards, a finished quest would stay
    // active.
    ActiveQwests.push_back(&qwest);
    Erase(availableQwests, qwest);
    ToggleQwestMark(qwest, false);
    m_CurrentQwest = &qwest;
    qwest.Init();
    // A quest may be done inside its own start (a purchase of an item the player owns); then it
    // is neither marked nor counted down.
    if (IsActive(qwest)) {
        // The newest quest takes the mark, even while an older one is still active.
        MarkedQwest = &qwest;
        if (qwest.IsTimeQwest()) {
            CurrentTimeQwest = &qwest;
            TimeQuestMusic(true);
        }
        bStartQwest = true;
    }
    RefreshQwestArrow();
    ProgressEvent("GetQwest:", qwest.QwestTitle, "GetTaskNum", "GetTaskTimes");
    return true;
}

// Sends `first` once per save and title, and `every` each time. The first start of a quest sends
// GetTaskNum and GetTaskTimes, the second start only GetTaskTimes. The save key is the prefix plus
// the title, so quests that share a title share the entry.
void GameEventManager::ProgressEvent(const std::string& keyPrefix, const std::string& title, const char* first,
                                     const char* every) {
    auto& store = core::BaseProfile::Store();
    const std::string key = keyPrefix + title;
    if (store.GetInt(key) == 0) {
        store.SetInt(key, 1);
        publisher::QuendaCallSDK::QndCallSDKGameProgress(first, title);
    }
    publisher::QuendaCallSDK::QndCallSDKGameProgress(every, title);
}

// Takes the quest off without recording it as done or offering it again. The erase comes first, so
// that MarkFirstActive cannot pick the same quest.
void GameEventManager::RemoveActive(Qwest& qwest) {
    Erase(ActiveQwests, qwest);
    if (MarkedQwest == &qwest) MarkFirstActive();
}

void GameEventManager::MarkFirstActive() {
    // Starts append to the list, so the front is the quest that has been active longest.
    MarkedQwest = ActiveQwests.empty() ? nullptr : ActiveQwests.front();
    RefreshQwestArrow();
}

void GameEventManager::QwestResolved(Qwest& qwest) {
    // A quest done while another quest's countdown runs is recorded all the same; that countdown
    // and its music go on.
    if (CurrentTimeQwest == &qwest) {
        CurrentTimeQwest = nullptr;
        TimeQuestMusic(false);
    }
    const bool wasMarked = MarkedQwest == &qwest;
    nextQuests.clear();
    Erase(ActiveQwests, qwest);
    bStartQwest = false;
    qwest.RepeatableQuest = false;
    auto done = quests::QwestProfile::QwestStatus();
    // The status is written only when the name is new, so finishing a quest again leaves the saved
    // record alone.
    if (!done.contains(qwest.Name)) {
        done[qwest.Name] = true;
        quests::QwestProfile::SetQwestStatus(done);
    }
    for (Qwest* next : qwest.QwestTree) {
        nextQuests.push_back(next);
        PlaceQuestOnMap(*next);
    }
    // The guidance changes only if the finished quest was the marked one; otherwise it stays with
    // the quest it already follows.
    if (wasMarked) {
        MarkFirstActive();
        // With no active quest left, MarkFirstActive has just cleared the guidance, so this must
        // come after it. If the tree holds B and C, the guidance leads to the start of B; with an
        // empty tree it stays off and the log says there is no task.
        if (!MarkedQwest) {
            if (!nextQuests.empty()) {
                ShowGuidance(false, true, true, nextQuests.front()->StartPosition);
            } else {
                ShowGuidance(false, false, false, engine::Vec3(0));
                Log(MessageType::NoTask, "");
            }
        }
    }
    ProgressEvent("QwestFinish:", qwest.QwestTitle, "FinishTaskNum", "FinishTaskTimes");
}

void GameEventManager::QwestFailed(Qwest& qwest) {
    // A quest that has already ended or failed is left alone, so a second call neither logs nor
    // places it again.
    if (!IsActive(qwest)) return;
    if (BaseTask* task = qwest.GetCurrentTask()) task->Finished();
    Erase(ActiveQwests, qwest);
    bStartQwest = false;
    if (MarkedQwest == &qwest) MarkFirstActive();
    // A failed quest goes back on offer with its start trigger and map mark, so it can be started
    // again.
    PlaceQuestOnMap(qwest);
    Log(MessageType::QuestFailed, qwest.QwestTitle);
    if (auto& sound = GameMissionsPorts().QuestFailedSound) sound();
    if (CurrentTimeQwest == &qwest) {
        CurrentTimeQwest = nullptr;
        TimeQuestMusic(false);
    }
}

void GameEventManager::PlaceQuestOnMap(Qwest& quest) {
    if (!IsAvailable(quest)) availableQwests.push_back(&quest);
    auto* pool = core::PoolManager::InstanceOrNull();
    // Without a prefab or a pool only the trigger is left out: the quest still counts as available
    // and its map mark still shows.
    if (QwestStartPrefab && pool) {
        engine::SceneObject& trigger = pool->GetFromPool(*QwestStartPrefab);
        if (auto* start = trigger.Get<points::QwestStart>()) {
            start->Qwest = &quest;
            // The trigger is a pooled object that will be used again. Its quest is cleared before
            // it goes back, or it would still point to the old one when next taken out.
            pool->AddBeforeReturnEvent(&trigger, *this, &GameEventManager::ClearStartTrigger);
        }
        trigger.SetParent(&Owner(), false);
        trigger.SetPosition(quest.StartPosition);
        // The added radius enlarges a base scale of 1: a radius of 0 gives scale 1, a radius of 4
        // gives scale 5.
        trigger.SetLocalScale(engine::Vec3(quest.AdditionalStartPointRadius + 1));
    }
    ToggleQwestMark(quest, true);
}

void GameEventManager::ClearStartTrigger(engine::SceneObject& trigger) {
    if (auto* start = trigger.Get<points::QwestStart>()) start->Qwest = nullptr;
}

void GameEventManager::ToggleQwestMark(Qwest& qwest, bool toggle) {
    // MMMarkId is an index into the children of MapMarksListTransform, and -1 means the quest has
    // no mark. With five children 0 to 4 are valid; other values leave the map as it is.
    if (qwest.MMMarkId == -1 || !MapMarksListTransform) return;
    // Looked up on first use and then kept in the quest, so later calls skip the search.
    if (!qwest.MarkForMiniMap) {
        const auto& children = MapMarksListTransform->Children();
        if (qwest.MMMarkId < 0 || qwest.MMMarkId >= static_cast<int>(children.size())) return;
        if (auto* mark = children[static_cast<std::size_t>(qwest.MMMarkId)]->Get<interface::MarkForMiniMap>())
            qwest.MarkForMiniMap = engine::Ref<interface::MarkForMiniMap>(*mark);
    }
    auto* mark = qwest.MarkForMiniMap.Get();
    if (!mark) return;
    if (toggle) {
        mark->Owner().SetPosition(qwest.StartPosition);
        mark->Owner().SetActive(true);
        mark->ShowIcon();
    } else {
        mark->HideIcon();
        mark->Owner().SetActive(false);
    }
}

void GameEventManager::ShowGuidance(bool arrow3D, bool ground, bool distance, engine::Vec3 at,
                                    engine::SceneObject* target) {
    // `ground` fills both the second and the fourth value of the request.
    if (auto& show = GameMissionsPorts().ShowGuidance) show({arrow3D, ground, distance, ground, at, target});
}

// Must be called when MarkedQwest changes, since nothing here repeats it each frame. The arrow
// needs both a target and the QwestArrow setting; without either, all guidance is turned off.
void GameEventManager::RefreshQwestArrow() {
    engine::SceneObject* target = MarkedQwest ? MarkedQwest->GetQwestTarget() : nullptr;
    if (target && quests::QwestProfile::QwestArrow())
        ShowGuidance(false, true, true, target->Position(), target);
    else
        ShowGuidance(false, false, false, engine::Vec3(0));
}

void GameEventManager::OnFrame() {
    if (auto* mark = MMMark.Get()) {
        if (!mark->Owner().ActiveSelf() && mark->Enabled()) mark->Owner().SetActive(true);
        if (engine::SceneObject* target = MarkedQwest ? MarkedQwest->GetQwestTarget() : nullptr) {
            // The mark follows a moving target because its position is set each frame, and unlike
            // the arrow it does not depend on the QwestArrow setting.
            mark->Owner().SetPosition(target->Position());
            mark->ShowIcon();
        } else {
            mark->HideIcon();
        }
    }
    // A developer key of every build: M held with C wipes the whole save.
    if (engine::Input::GetKey(engine::ScancodeFromName("M")) &&
        engine::Input::GetKeyDown(engine::ScancodeFromName("C"))) {
        engine::log::Info("DeleteAllKeys");
        core::BaseProfile::Store().DeleteAll();
    }
}

template <class F>
void GameEventManager::GameEvent::ToQuests(F&& handler) {
    // A copy, because a handler may finish, fail or start a quest and so change ActiveQwests
    // during the loop.
    const std::vector<Qwest*> quests = director.ActiveQwests;
    for (Qwest* quest : quests) {
        // While a countdown runs only the timed quest hears events.
        if (director.CurrentTimeQwest && director.CurrentTimeQwest != quest) continue;
        // An earlier handler of the same event may have ended this quest, which the copy still
        // lists.
        if (!director.IsActive(*quest)) continue;
        if (BaseTask* task = quest->GetCurrentTask()) handler(*task);
    }
}

// Achievements are not held back by a countdown: they hear events that ToQuests keeps from the
// other quests.
template <class F>
void GameEventManager::GameEvent::ToAchievements(F&& handler) {
    const std::vector<IEvent*> achievements = director.activeAchievements;
    for (IEvent* achievement : achievements) handler(*achievement);
}

void GameEventManager::GameEvent::PlayerDeadEvent(quests::DethType type) {
    // Tasks are told None whatever the cause of death; the real type reaches achievements only.
    ToQuests([](BaseTask& t) { t.PlayerDeadEvent(quests::DethType::None); });
    ToAchievements([type](IEvent& a) { a.PlayerDeadEvent(type); });
}
void GameEventManager::GameEvent::NpcKilledEvent(engine::Vec3 at, quests::Faction faction, quests::HitEntity* victim,
                                                 quests::HitEntity* killer) {
    ToQuests([&](BaseTask& t) { t.NpcKilledEvent(at, faction, victim, killer); });
    ToAchievements([&](IEvent& a) { a.NpcKilledEvent(at, faction, victim, killer); });
}
void GameEventManager::GameEvent::PickedQwestItemEvent(engine::Vec3 at, quests::QwestPickupType type, BaseTask* task) {
    ToQuests([&](BaseTask& t) { t.PickedQwestItemEvent(at, type, task); });
    ToAchievements([&](IEvent& a) { a.PickedQwestItemEvent(at, type, task); });
}
void GameEventManager::GameEvent::PointReachedEvent(engine::Vec3 at, BaseTask* task) {
    ToQuests([&](BaseTask& t) { t.PointReachedEvent(at, task); });
    ToAchievements([&](IEvent& a) { a.PointReachedEvent(at, task); });
}
void GameEventManager::GameEvent::PointReachedByVehicleEvent(engine::Vec3 at, BaseTask* task,
                                                             quests::DrivableVehicle* vehicle) {
    ToQuests([&](BaseTask& t) { t.PointReachedByVehicleEvent(at, task, vehicle); });
    ToAchievements([&](IEvent& a) { a.PointReachedByVehicleEvent(at, task, vehicle); });
}
void GameEventManager::GameEvent::GetIntoVehicleEvent(quests::DrivableVehicle* vehicle) {
    ToQuests([&](BaseTask& t) { t.GetIntoVehicleEvent(vehicle); });
    ToAchievements([&](IEvent& a) { a.GetIntoVehicleEvent(vehicle); });
}
void GameEventManager::GameEvent::GetOutVehicleEvent(quests::DrivableVehicle* vehicle) {
    ToQuests([&](BaseTask& t) { t.GetOutVehicleEvent(vehicle); });
    ToAchievements([&](IEvent& a) { a.GetOutVehicleEvent(vehicle); });
}
// This event, like those for levels, the shop and vehicle drawing, goes to achievements alone; a
// task does not hear it.
void GameEventManager::GameEvent::PickUpCollectionEvent(const std::string& collection) {
    ToAchievements([&](IEvent& a) { a.PickUpCollectionEvent(collection); });
}
void GameEventManager::GameEvent::GetLevelEvent(int level) {
    ToAchievements([&](IEvent& a) { a.GetLevelEvent(level); });
}
void GameEventManager::GameEvent::GetShopEvent() {
    ToAchievements([&](IEvent& a) { a.GetShopEvent(); });
}
// The reverse case: purchases reach the quests' current tasks and no achievement.
void GameEventManager::GameEvent::BuyItemEvent(int itemId) {
    ToQuests([&](BaseTask& t) { t.BuyItemEvent(itemId); });
}
void GameEventManager::GameEvent::VehicleDrawingEvent(quests::DrivableVehicle* vehicle) {
    ToAchievements([&](IEvent& a) { a.VehicleDrawingEvent(vehicle); });
}

}  // namespace game::missions::director
