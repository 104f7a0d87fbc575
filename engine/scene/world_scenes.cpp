// Scenes: registration, loading at once, asynchronously and additively, and unloading.

#include "engine/scene/world_private.h"

namespace engine {

SceneObject& SceneBuilder::Root(std::string name) { return world->NewObject(std::move(name), nullptr, record); }

void SceneBuilder::Later(std::function<void()> step) { steps.push_back(std::move(step)); }

void World::RegisterScene(SceneDefinition definition) {
    for (auto& existing : definitions)
        if (existing.Name == definition.Name) {
            existing = std::move(definition);
            return;
        }
    definitions.push_back(std::move(definition));
}

bool World::HasScene(std::string_view name) const {
    for (auto& definition : definitions)
        if (definition.Name == name) return true;
    return false;
}

bool World::IsSceneLoaded(std::string_view name) const {
    auto* record = FindRecord(name);
    return record && !record->Loading;
}

World::SceneRecord& World::ActiveRecord() {
    if (buildingRecord) return *buildingRecord;
    for (std::size_t i = scenes.size(); i-- > 2;)
        if (scenes[i]->Name == activeScene && !scenes[i]->Loading) return *scenes[i];
    // The active scene was unloaded: the newest loaded one takes its place.
    if (auto* newest = NewestLoaded()) {
        activeScene = newest->Name;
        return *newest;
    }
    // None is left (or only one still loading): an unnamed scene, gone with the next load, like the
    // one before the first load. Never the survivors or the prototypes.
    activeScene.clear();
    scenes.push_back(std::make_unique<SceneRecord>());
    return *scenes.back();
}

World::SceneRecord* World::NewestLoaded() const {
    for (std::size_t i = scenes.size(); i-- > 2;)
        if (!scenes[i]->Loading) return scenes[i].get();
    return nullptr;
}

World::SceneRecord* World::FindRecord(std::string_view name) const {
    for (auto& record : scenes)
        if (record->Name == name) return record.get();
    return nullptr;
}

std::vector<SceneObject*> World::Roots() const {
    std::vector<SceneObject*> roots;
    for (auto& record : scenes) {
        if (record->Inert || record->Loading) continue;
        roots.insert(roots.end(), record->Roots.begin(), record->Roots.end());
    }
    return roots;
}

SceneObject* World::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const auto rootName = path.substr(0, slash);
    for (auto* root : Roots()) {
        if (root->IsDestroyed() || root->Name() != rootName) continue;
        if (slash == std::string_view::npos) return root;
        if (auto* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

namespace {
template <class F>
bool Walk(SceneObject& object, F&& visit) {
    if (object.IsDestroyed()) return false;
    if (visit(object)) return true;
    for (auto* child : object.Children())
        if (Walk(*child, visit)) return true;
    return false;
}
}  // namespace

SceneObject* World::FindWithTag(std::string_view tag) const {
    SceneObject* found = nullptr;
    for (auto* root : Roots())
        if (Walk(*root, [&](SceneObject& o) { return o.CompareTag(tag) ? (found = &o, true) : false; })) break;
    return found;
}

std::vector<SceneObject*> World::FindAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> found;
    for (auto* root : Roots())
        Walk(*root, [&](SceneObject& o) {
            if (o.CompareTag(tag)) found.push_back(&o);
            return false;
        });
    return found;
}

SceneObject* World::FindById(int id) const {
    SceneObject* found = nullptr;
    for (auto* root : Roots())
        if (Walk(*root, [&](SceneObject& o) { return o.Id() == id ? (found = &o, true) : false; })) break;
    return found;
}

std::unique_ptr<World::PendingLoad> World::StartBuilding(const std::string& name) {
    const SceneDefinition* definition = nullptr;
    for (auto& d : definitions)
        if (d.Name == name) definition = &d;
    if (!definition) {
        log::Error("Scene '{}' is not known; nothing loads", name);
        return nullptr;
    }
    auto load = std::make_unique<PendingLoad>();
    load->Name = name;
    auto record = std::make_unique<SceneRecord>();
    record->Name = name;
    record->UnloadsWith = definition->UnloadsWith;
    record->Loading = true;
    load->Record = record.get();
    scenes.push_back(std::move(record));
    load->Builder.reset(new SceneBuilder(*this, name));
    load->Builder->record = load->Record;
    auto build = definition->Build;
    RunBuildStep(*load, [&] { build(*load->Builder); });
    return load;
}

void World::RunBuildStep(PendingLoad& load, const std::function<void()>& step) {
    // The loading scene keeps its own list of objects waiting for activation, so that objects made
    // elsewhere in the frames of an asynchronous load are activated as usual.
    ++buildDepth;
    std::swap(unbuilt, load.Unbuilt);
    std::swap(waitingForBuild, load.Waiting);
    SceneRecord* outer = buildingRecord;
    buildingRecord = load.Record;
    try {
        step();
    } catch (const std::exception& error) {
        log::Error("Building scene '{}' failed: {}", load.Name, error.what());
    } catch (...) {
        log::Error("Building scene '{}' failed: unknown exception", load.Name);
    }
    buildingRecord = outer;
    std::swap(unbuilt, load.Unbuilt);
    std::swap(waitingForBuild, load.Waiting);
    --buildDepth;
}

void World::FinishLoad(PendingLoad& load, bool additive) {
    ++switchDepth;
    while (load.NextStep < load.Builder->steps.size()) {
        auto step = load.Builder->steps[load.NextStep++];
        RunBuildStep(load, step);
    }
    if (!additive) {
        // Everything but the survivors, the prototypes and the new scene goes. A scene still
        // loading asynchronously is no loaded scene yet: it goes on building and switches later.
        std::vector<SceneRecord*> old;
        for (std::size_t i = 2; i < scenes.size(); ++i)
            if (scenes[i].get() != load.Record && !scenes[i]->Loading) old.push_back(scenes[i].get());
        for (auto it = old.rbegin(); it != old.rend(); ++it)
            if (std::any_of(scenes.begin(), scenes.end(), [&](auto& r) { return r.get() == *it; })) UnloadRecord(**it);
        activeScene = load.Name;
        clocks.LevelLoadGameTime = clocks.GameTime;
    }
    load.Record->Loading = false;
    ++buildDepth;
    std::swap(unbuilt, load.Unbuilt);
    std::swap(waitingForBuild, load.Waiting);
    EndBuild();
    Notify(SceneLoaded, "scene loaded notice", load.Name);
    RunStarts();
    --switchDepth;
}

void World::Notify(Signal<const std::string&>& notice, const char* what, const std::string& sceneName) {
    // Its listeners are game code: a failing one is logged like a failing hook, and the load goes on.
    Guard(nullptr, what, [&] { notice.Raise(sceneName); });
}

bool World::DiscardRecord(SceneRecord& record) {
    DestroyRoots(record);
    return std::erase_if(scenes, [&](const std::unique_ptr<SceneRecord>& r) { return r.get() == &record; }) > 0;
}

void World::UnloadRecord(SceneRecord& record) {
    const std::string name = record.Name;
    if (!DiscardRecord(record)) return;  // an OnDestroy unloaded it meanwhile, notice and all
    if (name.empty()) return;            // an unnamed scene (before the first load) is no scene of the game
    Notify(SceneUnloaded, "scene unloaded notice", name);
    for (;;) {
        auto it = std::find_if(scenes.begin() + 2, scenes.end(),
                               [&](auto& r) { return r->UnloadsWith == name && !r->Loading; });
        if (it == scenes.end()) break;
        UnloadRecord(**it);
    }
}

void World::LoadNow(const std::string& name) {
    auto load = StartBuilding(name);
    if (load) FinishLoad(*load, false);
}

void World::LoadScene(const std::string& name) {
    if (quit) return;  // an OnDestroy of the last teardown must not bring a scene back
    if (!HasScene(name)) {
        log::Error("Scene '{}' is not known; nothing loads", name);
        return;
    }
    // Inside a frame, or inside the hooks of another load or unload, the switch waits for that to
    // end: switching from there would unload the scene whose objects are being handled.
    if (inFrame || switchDepth > 0) {
        pendingSwitch = name;
        return;
    }
    LoadNow(name);
    RunWaitingSwitches();
}

void World::RunWaitingSwitches() {
    // Loads asked for by the hooks of the load before; a scene that always asks again is cut off.
    constexpr int maxChain = 16;
    for (int chain = 0; !pendingSwitch.empty(); ++chain) {
        if (chain == maxChain) {
            log::Error("Scene '{}' is asked for by every load before it; it does not load", pendingSwitch);
            pendingSwitch.clear();
            return;
        }
        std::string name;
        name.swap(pendingSwitch);
        LoadNow(name);
    }
}

std::shared_ptr<const SceneLoadProgress> World::LoadSceneAsync(const std::string& name) {
    auto progress = std::make_shared<SceneLoadProgress>();
    if (quit) {
        progress->Failed = true;
        return progress;
    }
    if (!HasScene(name)) {
        log::Error("Scene '{}' is not known; nothing loads", name);
        progress->Failed = true;
        return progress;
    }
    if (asyncLoad) {
        log::Warn("Loading '{}' replaces the unfinished load of '{}'", name, asyncLoad->Name);
        // It never loaded, so no unloaded notice.
        auto* record = asyncLoad->Record;
        asyncLoad.reset();
        DiscardRecord(*record);
        asyncProgress->Failed = true;
    }
    asyncLoad = StartBuilding(name);
    asyncProgress = progress;
    if (!asyncLoad) progress->Failed = true;
    return progress;
}

void World::AdvanceAsyncLoad() {
    if (!asyncLoad) return;
    auto& steps = asyncLoad->Builder->steps;
    if (asyncLoad->NextStep < steps.size()) {
        auto step = steps[asyncLoad->NextStep++];
        RunBuildStep(*asyncLoad, step);
    }
    const float total = static_cast<float>(steps.size() + 1);
    asyncProgress->Progress = std::min(0.9f, static_cast<float>(asyncLoad->NextStep + 1) / total * 0.9f);
}

void World::LoadSceneAdditive(const std::string& name) {
    if (quit) return;
    if (IsSceneLoaded(name)) {
        log::Warn("Scene '{}' is loaded already", name);
        return;
    }
    auto load = StartBuilding(name);
    if (load) FinishLoad(*load, true);
}

void World::UnloadScene(const std::string& name) {
    auto* record = FindRecord(name);
    if (!record || record->Loading || record == scenes[0].get() || record == scenes[1].get()) {
        log::Warn("Scene '{}' is not loaded", name);
        return;
    }
    ++switchDepth;
    UnloadRecord(*record);
    --switchDepth;
    if (!IsSceneLoaded(activeScene))
        if (auto* newest = NewestLoaded()) activeScene = newest->Name;
    if (!inFrame && switchDepth == 0) RunWaitingSwitches();
}

void World::ProcessPendingSwitch() {
    if (asyncLoad && asyncLoad->NextStep >= asyncLoad->Builder->steps.size()) {
        auto load = std::move(asyncLoad);
        auto progress = std::move(asyncProgress);
        pendingSwitch.clear();  // the finished load wins over loads asked for before it; not after
        FinishLoad(*load, false);
        progress->Progress = 1;
        progress->Done = true;
        return;
    }
    if (!pendingSwitch.empty()) {
        std::string name;
        name.swap(pendingSwitch);
        LoadNow(name);
    }
}

}  // namespace engine
