#pragma once
// World: owns every scene object of every loaded scene, runs the frame, and dispatches hooks.
// One world is current at a time (World::Current); a test may make a fresh one after the last.
//
// Frame order: begin-frame systems (input), starts, physics steps (OnStep, solve with its contacts
// and triggers, step waits), after-steps systems (bodies' drawing shifts), starts, OnFrame, delayed
// calls, routines, animation, OnAfterFrame, rendering, OnGui, end-of-frame routines, destruction, a
// pending scene switch, end-frame systems (the store's commit).

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/base/object.h"
#include "engine/base/signal.h"
#include "engine/math/random_source.h"
#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"

namespace engine {

class World;

/// Where engine systems (input, physics, animation, rendering, the store) plug into the frame.
/// AfterSteps runs once a frame after its physics steps, also when it has none.
enum class Phase : std::uint8_t {
    BeginFrame,
    Solve,
    AfterSteps,
    Animate,
    Render,
    BeforeGui,
    AfterGui,
    EndFrame,
    Shutdown,
    Count
};

class SceneBuilder;

struct SceneDefinition {
    std::string Name;
    std::function<void(SceneBuilder&)> Build;
    /// An additive scene that goes away when this scene is unloaded ("ShopRoom" with "Game").
    std::string UnloadsWith;
};

/// Progress of an asynchronous load: 0..1, done once the new scene has started.
struct SceneLoadProgress {
    float Progress = 0;
    bool Done = false;
    bool Failed = false;
};

class World final : public Object {
public:
    struct SceneRecord;

    explicit World(const RealClock& clock);
    ~World() override;
    World(const World&) = delete;

    /// The current world; throws when none exists.
    static World& Current();
    static World* CurrentOrNull();

    // Objects
    /// A new empty, active root object in the active scene.
    SceneObject& CreateObject(std::string name);
    /// Throws engine::Error under a destroyed parent.
    SceneObject& Instantiate(const Template& from, SceneObject* parent = nullptr);
    SceneObject& Instantiate(const Template& from, Vec3 position, Quat rotation, SceneObject* parent = nullptr);
    /// At the end of the frame.
    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    /// Now: hooks run at once; memory is released once no hook is running.
    void DestroyImmediate(SceneObject& object);
    void DestroyImmediate(Component& component);
    /// The object (a root, or the root above it) survives scene loads with its children.
    void KeepAcrossLoads(SceneObject& object);

    // Look-ups; all include inactive objects.
    /// A root by name, or a slash path from a root ("UI/Canvas/Game/Controls").
    SceneObject* Find(std::string_view path) const;
    SceneObject* FindWithTag(std::string_view tag) const;
    std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;
    SceneObject* FindById(int id) const;
    template <class T>
    T* FindComponent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindComponents(bool includeInactive = false) const;
    /// Roots of all loaded scenes, survivors first, each in order.
    std::vector<SceneObject*> Roots() const;

    // Building: while a build is open, hooks of new objects wait until the outermost one ends.
    void BeginBuild();
    void EndBuild();

    // Scenes
    void RegisterScene(SceneDefinition definition);
    bool HasScene(std::string_view name) const;
    /// Replaces all loaded scenes (survivors stay). Inside a frame it happens at the frame's end;
    /// asked for by a hook of another load or unload, right after that one.
    void LoadScene(const std::string& name);
    std::shared_ptr<const SceneLoadProgress> LoadSceneAsync(const std::string& name);
    void LoadSceneAdditive(const std::string& name);
    /// Unloading the active scene makes the newest loaded scene active.
    void UnloadScene(const std::string& name);
    bool IsSceneLoaded(std::string_view name) const;
    const std::string& ActiveScene() const { return activeScene; }
    Signal<const std::string&> SceneLoaded;
    Signal<const std::string&> SceneUnloaded;

    // The frame
    /// Runs one frame that took `unscaledDelta` seconds of real time.
    void RunFrame(float unscaledDelta);
    void AddPhase(Phase phase, Object& owner, std::function<void()> run, int order = 0);
    /// Runs OnQuit with everything alive, then destroys every object, then the shutdown systems.
    void Quit();
    bool HasQuit() const { return quit; }
    void Pause(bool paused);
    void Focus(bool focused);
    TimeState& Clocks() { return clocks; }
    const RealClock& Clock() const { return *clock; }
    bool InFrame() const { return inFrame; }
    /// The world's one random source (seed 0 until set); Random reads it.
    RandomSource& Randomness() { return randomness; }
    /// Restarts the random stream, so that the same seed and inputs replay the same run.
    void SetSeed(std::uint64_t seed) { randomness.Seed(seed); }

    // Services: the engine systems of this world (physics, renderer, store, input, audio...), one
    // per type, found by type. The world does not own them; a service withdraws itself when it goes.
    template <class T>
    void Provide(T& service) {
        services[std::type_index(typeid(T))] = &service;
    }
    template <class T>
    void Withdraw(T& service) {
        auto it = services.find(std::type_index(typeid(T)));
        if (it != services.end() && it->second == &service) services.erase(it);
    }
    /// The service of type T, or nullptr.
    template <class T>
    T* Service() const {
        auto it = services.find(std::type_index(typeid(T)));
        return it == services.end() ? nullptr : static_cast<T*>(it->second);
    }

    // Counts, for tests and the debug overlay.
    std::size_t ObjectCount() const { return objectCount; }
    std::size_t ListedCount(ListedHook hook) const;
    std::size_t RoutineCount() const;

private:
    friend class SceneObject;
    friend class Component;
    friend class SceneBuilder;
    friend class Template;
    friend struct detail::WaitAwaiter;

    struct HookList {
        std::vector<Component*> Items;
        int Walking = 0;
        int Holes = 0;
    };
    struct DelayedCall {
        std::uint64_t Id = 0;
        Component* Owner = nullptr;
        double Due = 0;
        float Interval = 0;
        bool Repeat = false;
        std::function<void()> Action;
        std::string Key;
        std::uint64_t ScheduledPass = 0;
        bool Dead = false;
    };
    struct PhaseEntry {
        int Order;
        Ref<Object> Owner;
        std::function<void()> Run;
    };
    struct PendingLoad;

    // Objects and activation (world_objects.cpp)
    SceneObject& NewObject(std::string name, SceneObject* parent, SceneRecord* scene);
    void AttachRoot(SceneObject& object, SceneRecord& scene);
    void DetachFromParent(SceneObject& object);
    void RefreshActivity(SceneObject& object);
    bool ParentAllowsActive(const SceneObject& object) const;
    void CollectChanged(SceneObject& object, bool active, std::vector<SceneObject*>& changed);
    void ActivateComponents(std::vector<Component*>& batch);
    void CreateAndEnable(Component& component);
    void LiveEnable(Component& component);
    void LiveDisable(Component& component);
    void ComponentAdded(Component& component);
    void SetComponentEnabled(Component& component, bool on);
    void StopOwnedWork(Component& component);
    void RunOnDestroy(Component& component);
    void FlushGraveyard();
    void ForgetUnbuilt();
    void MaybeFlush();
    void ProcessDestroyQueue();
    void ObjectGone(SceneObject& object);
    void DestroyAllScenes();
    void DestroyRoots(SceneRecord& record);

    // Hook lists and dispatch (world_hooks.cpp)
    void AddToList(Component& component, ListedHook hook);
    void RemoveFromList(Component& component, ListedHook hook);
    void AddToAllLists(Component& component);
    /// Out of every hook list and of the pending starts.
    void RemoveFromAllLists(Component& component);
    void CompactList(ListedHook hook);
    template <class F>
    void Dispatch(ListedHook hook, F&& call);
    template <class F>
    void Guard(Component* component, const char* hook, F&& call);
    void ReportHookError(Component* component, const char* hook, const char* what);
    void RunStarts();
    void RunPhase(Phase phase);

    // Routines and delayed calls (world_routines.cpp)
    RoutineId StartRoutine(Component& owner, Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutines(Component& owner);
    void Resume(detail::RoutineEntry& entry);
    void ResumeWaiting(detail::WaitKind kind);
    void CompactRoutines();
    void Schedule(Component& owner, float delay, float interval, bool repeat, std::function<void()> action,
                  std::string key);
    void CancelDelayed(Component& owner, const std::string* key);
    bool HasDelayed(const Component& owner, const std::string& key) const;
    void RunDelayedCalls();

    // Scenes (world_scenes.cpp)
    SceneRecord& ActiveRecord();
    SceneRecord* FindRecord(std::string_view name) const;
    SceneRecord* NewestLoaded() const;
    std::unique_ptr<PendingLoad> StartBuilding(const std::string& name);
    void FinishLoad(PendingLoad& load, bool additive);
    void UnloadRecord(SceneRecord& record);
    /// Destroys the scene's objects and forgets it; false when an OnDestroy already did.
    bool DiscardRecord(SceneRecord& record);
    void Notify(Signal<const std::string&>& notice, const char* what, const std::string& sceneName);
    void AdvanceAsyncLoad();
    void ProcessPendingSwitch();
    void LoadNow(const std::string& name);
    void RunWaitingSwitches();
    void RunBuildStep(PendingLoad& load, const std::function<void()>& step);

    const RealClock* clock;
    TimeState clocks;
    RandomSource randomness;
    std::vector<std::unique_ptr<SceneRecord>> scenes;  // [0] survivors, [1] prototypes
    std::vector<SceneDefinition> definitions;
    std::string activeScene;
    std::string pendingSwitch;
    int switchDepth = 0;  // inside FinishLoad or UnloadScene
    std::unique_ptr<PendingLoad> asyncLoad;
    std::shared_ptr<SceneLoadProgress> asyncProgress;

    HookList lists[static_cast<int>(ListedHook::Count)];
    std::vector<Component*> pendingStart;
    int pendingStartWalking = 0;
    std::vector<std::unique_ptr<PhaseEntry>> phases[static_cast<int>(Phase::Count)];

    std::vector<std::unique_ptr<detail::RoutineEntry>> routines;
    detail::RoutineEntry* runningRoutine = nullptr;
    int routinesWalking = 0;
    RoutineId nextRoutineId = 1;
    std::uint64_t stepCount = 0;
    std::uint64_t endOfFramePass = 0;

    std::vector<std::unique_ptr<DelayedCall>> delayed;
    int delayedWalking = 0;
    std::uint64_t delayedPass = 0;
    std::uint64_t nextDelayedId = 1;

    int buildDepth = 0;
    int prototypeDepth = 0;
    std::vector<SceneObject*> unbuilt;
    std::vector<Component*> waitingForBuild;
    SceneRecord* buildingRecord = nullptr;

    std::vector<Ref<Object>> destroyQueue;
    std::vector<std::unique_ptr<SceneObject>> graveyard;
    std::vector<Component*> deadComponents;
    int hookDepth = 0;

    int nextObjectId = 1;
    std::uint64_t nextSerial = 1;
    std::size_t objectCount = 0;
    bool inFrame = false;
    bool quit = false;
    World* previous = nullptr;
    std::unordered_map<std::type_index, void*> services;
};

/// Handed to a scene's build function.
class SceneBuilder {
public:
    /// A new root object of the scene being built.
    SceneObject& Root(std::string name);
    /// A piece of building done in a later frame of an asynchronous load (at once otherwise), so
    /// that the loading screen can show progress.
    void Later(std::function<void()> step);
    const std::string& SceneName() const { return sceneName; }
    World& TheWorld() const { return *world; }

private:
    friend class World;
    SceneBuilder(World& world, std::string name) : world(&world), sceneName(std::move(name)) {}
    World* world;
    std::string sceneName;
    std::vector<std::function<void()>> steps;
    World::SceneRecord* record = nullptr;
};

}  // namespace engine

#include "engine/scene/world_inl.h"
