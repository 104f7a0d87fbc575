// Creating, activating and destroying objects and components.

#include <algorithm>

#include "engine/scene/world_private.h"

namespace engine {
namespace {
// Each World saves the former value in previous and puts it back when destroyed, so nested worlds
// must go in the reverse order of their creation.
World* current = nullptr;

// A root has depth 0 and its grandchild 2; EndBuild sorts by this.
int Depth(const SceneObject& object) {
    int depth = 0;
    for (const SceneObject* at = object.Parent(); at; at = at->Parent()) ++depth;
    return depth;
}
}  // namespace

World::World(const RealClock& realClock) : clock(&realClock) {
    clocks.Clock = clock;
    clocks.StartReal = clock->Seconds();
    auto survivors = std::make_unique<SceneRecord>();
    survivors->Name = "DontDestroyOnLoad";
    auto prototypes = std::make_unique<SceneRecord>();
    prototypes->Name = "Prototypes";
    prototypes->Inert = true;
    // The first two slots are fixed: KeepAcrossLoads uses scenes[0], and the code that picks,
    // replaces or unloads ordinary scenes starts at index 2.
    scenes.push_back(std::move(survivors));
    scenes.push_back(std::move(prototypes));
    scenes.push_back(std::make_unique<SceneRecord>());  // the unnamed scene before any load
    previous = current;
    current = this;
}

World::~World() {
    quit = true;  // no load from the OnDestroy hooks of the teardown
    DestroyAllScenes();
    hookDepth = 0;
    FlushGraveyard();
    routines.clear();
    delayed.clear();
    current = previous;
}

World& World::Current() {
    if (!current) throw Error("no world is running");
    return *current;
}

World* World::CurrentOrNull() { return current; }

// The parent's children or the scene's Roots list the new object, and DestroyImmediate later hands
// it to the graveyard for release. Without a parent and a scene it becomes a root of the active
// scene.
SceneObject& World::NewObject(std::string name, SceneObject* parent, SceneRecord* scene) {
    auto* object = new SceneObject(*this, std::move(name), nextObjectId++);
    ++objectCount;
    if (parent) {
        object->parent = parent;
        parent->children.push_back(object);
    } else {
        AttachRoot(*object, scene ? *scene : ActiveRecord());
    }
    // There are three cases. A prototype, or a child of an inert object, is never built and so
    // never active; an object made during a build waits in unbuilt for EndBuild; anything else is
    // live at once.
    if (prototypeDepth > 0 || (parent && parent->inert)) {
        object->inert = true;
        object->built = false;
    } else if (buildDepth > 0) {
        object->built = false;
        unbuilt.push_back(object);
    } else {
        object->built = true;
        object->activeInHierarchy = ParentAllowsActive(*object);
    }
    return *object;
}

SceneObject& World::CreateObject(std::string name) { return NewObject(std::move(name), nullptr, nullptr); }

SceneObject& World::Instantiate(const Template& from, SceneObject* parent) {
    return Instantiate(from, Vec3(0), IdentityQuat(), parent);
}

// The build bracket holds back all hooks until the whole tree exists, so an OnCreate can already
// find its siblings and children.
SceneObject& World::Instantiate(const Template& from, Vec3 position, Quat rotation, SceneObject* parent) {
    if (parent) parent->RefuseIfDestroyed("Instantiate");
    BeginBuild();
    SceneObject& root = NewObject(from.Name() + "(Clone)", parent, nullptr);
    // The pose is set before the build ends, so that the first hooks already see it.
    if (parent)
        root.SetLocalPose(position, rotation);
    else
        root.SetPose(position, rotation);
    try {
        from.BuildInto(root);
    } catch (...) {
        // Also needed on failure: with buildDepth left above 0, objects made later would wait for
        // activation forever and MaybeFlush would free nothing.
        EndBuild();
        throw;
    }
    EndBuild();
    return root;
}

void World::AttachRoot(SceneObject& object, SceneRecord& scene) { scene.Roots.push_back(&object); }

// A child leaves its parent's list; a root is looked up in the scene records and leaves the one
// that has it. The object itself stays alive and belongs to no list until it is attached again or
// goes to the graveyard.
void World::DetachFromParent(SceneObject& object) {
    if (object.parent) {
        auto& siblings = object.parent->children;
        siblings.erase(std::find(siblings.begin(), siblings.end(), &object));
        object.parent = nullptr;
        return;
    }
    for (auto& record : scenes) {
        auto it = std::find(record->Roots.begin(), record->Roots.end(), &object);
        if (it != record->Roots.end()) {
            record->Roots.erase(it);
            return;
        }
    }
}

void World::KeepAcrossLoads(SceneObject& object) {
    if (object.IsDestroyed()) {
        // Its memory goes at the end of the call; the survivors must not keep pointing at it.
        log::Error("KeepAcrossLoads: '{}' is destroyed", object.Name());
        return;
    }
    // Scenes hold only roots, so keeping a child moves its whole tree, parents and siblings
    // included.
    SceneObject& root = object.Root();
    DetachFromParent(root);
    AttachRoot(root, *scenes[0]);
}

bool World::ParentAllowsActive(const SceneObject& object) const {
    return object.parent ? object.parent->activeInHierarchy : true;
}

// Lists parents before children and sets the flags as it goes. A child whose state stays the same
// is left out together with its subtree: when a parent goes inactive, a child that was switched
// off already is not listed and gets no second OnDisable.
void World::CollectChanged(SceneObject& object, bool active, std::vector<SceneObject*>& changed) {
    object.activeInHierarchy = active;
    changed.push_back(&object);
    for (auto* child : object.children) {
        const bool childActive = active && child->built && child->activeSelf && !child->dying && !child->IsDestroyed();
        if (childActive != child->activeInHierarchy) CollectChanged(*child, childActive, changed);
    }
}

// Brings activeInHierarchy in line with the object's own flags and its parent's. All flags of the
// subtree change before the first hook runs, so a hook never sees the tree half switched.
void World::RefreshActivity(SceneObject& object) {
    const bool shouldBe =
        object.built && object.activeSelf && !object.dying && !object.IsDestroyed() && ParentAllowsActive(object);
    if (shouldBe == object.activeInHierarchy) return;
    std::vector<SceneObject*> changed;
    CollectChanged(object, shouldBe, changed);
    if (shouldBe) {
        std::vector<Component*> batch;
        for (auto* at : changed)
            for (auto& component : at->components) batch.push_back(component.get());
        ActivateComponents(batch);
        return;
    }
    // The whole subtree is already marked inactive; now the hooks, in hierarchy order.
    for (auto* at : changed) {
        // The end is fixed and the access goes by index, because an OnDisable may add components
        // to this object.
        const std::size_t end = at->components.size();
        for (std::size_t i = 0; i < end; ++i) {
            Component* component = at->components[i].get();
            if (component->IsDestroyed()) continue;
            // Routines depend on the object being active, not on the component being enabled: they
            // end here even for a disabled component, while SetComponentEnabled leaves them
            // running.
            StopRoutines(*component);
            // An earlier hook may have activated the object again, and then its components must
            // stay enabled.
            if (component->liveEnabled && !at->activeInHierarchy) LiveDisable(*component);
        }
    }
}

// Lower CreationOrder goes first, then the lower serial. Each component gets OnCreate and OnEnable
// together before the next one's turn: with orders 0 and -10, the -10 is created and enabled
// before the 0 is created.
void World::ActivateComponents(std::vector<Component*>& batch) {
    std::stable_sort(batch.begin(), batch.end(), [](const Component* a, const Component* b) {
        if (a->klass->CreationOrder != b->klass->CreationOrder)
            return a->klass->CreationOrder < b->klass->CreationOrder;
        return a->serial < b->serial;
    });
    for (auto* component : batch) {
        // Hooks of components earlier in the batch may have destroyed or deactivated this one's
        // object.
        if (component->IsDestroyed() || !component->owner->activeInHierarchy) continue;
        CreateAndEnable(*component);
    }
}

void World::CreateAndEnable(Component& component) {
    if (!component.created) {
        // Set before the hook, so that a nested activation from inside OnCreate does not run it
        // again.
        component.created = true;
        Guard(&component, "OnCreate", [&] { component.OnCreate(); });
    }
    // OnCreate may have destroyed the component, switched its object off or cleared enabled;
    // OnEnable then must not follow.
    if (component.IsDestroyed() || !component.owner->activeInHierarchy) return;
    if (component.enabled && !component.liveEnabled) LiveEnable(component);
}

void World::LiveEnable(Component& component) {
    // Set first, so that disabling the component from inside OnEnable takes the normal way through
    // LiveDisable; the check after the hook then keeps it out of the lists.
    component.liveEnabled = true;
    Guard(&component, "OnEnable", [&] { component.OnEnable(); });
    if (!component.liveEnabled || component.IsDestroyed()) return;
    if (component.started) {
        AddToAllLists(component);
    } else if (component.startSlot < 0) {
        // Before its first OnStart a component goes into the start queue only, and RunStarts lists
        // it afterwards. So OnStart comes before the first OnFrame or OnStep.
        component.startSlot = static_cast<std::int32_t>(pendingStart.size());
        pendingStart.push_back(&component);
    }
}

void World::LiveDisable(Component& component) {
    component.liveEnabled = false;
    // Leaves the lists before the hook runs, so an OnDisable that enables the component again is
    // not undone afterwards.
    RemoveFromAllLists(component);
    Guard(&component, "OnDisable", [&] { component.OnDisable(); });
}

void World::ComponentAdded(Component& component) {
    SceneObject& owner = *component.owner;
    if (!owner.built) return;  // created with its object when the build ends, or never (prototype)
    // The object is built already but some build is open, so the component waits for EndBuild like
    // the new objects do.
    if (buildDepth > 0) {
        waitingForBuild.push_back(&component);
        return;
    }
    if (owner.activeInHierarchy) CreateAndEnable(component);
}

void World::SetComponentEnabled(Component& component, bool on) {
    // The wish is stored even while the object is inactive or the component not yet created;
    // CreateAndEnable reads it later.
    component.enabled = on;
    if (!component.created || !component.owner->activeInHierarchy) return;
    if (on && !component.liveEnabled)
        LiveEnable(component);
    else if (!on && component.liveEnabled)
        LiveDisable(component);
}

void World::BeginBuild() { ++buildDepth; }

// Only the end of the outermost build activates anything, so a template instantiated inside
// another build comes to life together with it.
void World::EndBuild() {
    if (buildDepth == 0) return;
    --buildDepth;
    if (buildDepth > 0) return;
    std::vector<SceneObject*> fresh;
    // The lists are emptied before any hook runs, because a hook may start a build of its own that
    // fills them again.
    fresh.swap(unbuilt);
    std::vector<Component*> waiting;
    waiting.swap(waitingForBuild);
    for (auto* object : fresh) object->built = true;
    // Parents before children, whatever order the build made them in.
    std::stable_sort(fresh.begin(), fresh.end(), [](SceneObject* a, SceneObject* b) { return Depth(*a) < Depth(*b); });
    std::vector<Component*> batch;
    for (auto* object : fresh) {
        if (object->IsDestroyed()) continue;
        // This asks for the parent's flag, which the loop has just set; without the sort by depth
        // a child reached before its parent would stay inactive.
        const bool active = object->activeSelf && !object->dying && ParentAllowsActive(*object);
        // An object that is active already must not have its components batched twice.
        if (!active || object->activeInHierarchy) continue;
        object->activeInHierarchy = true;
        for (auto& component : object->components) batch.push_back(component.get());
    }
    // These were added during the build to objects that existed before it, so the loop above did
    // not collect them.
    for (auto* component : waiting)
        if (!component->IsDestroyed() && !component->created) batch.push_back(component);
    ActivateComponents(batch);
}

// Destruction

void World::Destroy(SceneObject& object) {
    if (object.destroyQueued || object.IsDestroyed()) return;
    object.destroyQueued = true;
    destroyQueue.emplace_back(static_cast<Object&>(object));
}

void World::Destroy(Component& component) {
    if (component.destroyQueued || component.IsDestroyed()) return;
    component.destroyQueued = true;
    destroyQueue.emplace_back(static_cast<Object&>(component));
}

void World::ProcessDestroyQueue() {
    // Read by index up to the live end: things that an OnDestroy queues are destroyed in this same
    // pass.
    for (std::size_t i = 0; i < destroyQueue.size(); ++i) {
        Object* target = destroyQueue[i].Get();
        if (!target) continue;
        if (auto* object = dynamic_cast<SceneObject*>(target))
            DestroyImmediate(*object);
        else if (auto* component = dynamic_cast<Component*>(target))
            DestroyImmediate(*component);
    }
    destroyQueue.clear();
}

void World::StopOwnedWork(Component& component) {
    StopRoutines(component);
    CancelDelayed(component, nullptr);
    RemoveFromAllLists(component);
}

// The subtree first becomes inactive, then gets OnDestroy while all of it can still be used, and
// is marked destroyed and detached last. The raised hookDepth keeps a nested destruction from
// freeing memory that this call still reads.
void World::DestroyImmediate(SceneObject& object) {
    if (object.IsDestroyed() || object.dying) return;
    ++hookDepth;
    // Refuses a second entry from the hooks and makes RefreshActivity count the object as
    // inactive.
    object.dying = true;
    RefreshActivity(object);  // OnDisable for the subtree

    std::vector<Component*> all;
    object.GetAllInChildren(all, true);
    for (auto* component : all) RunOnDestroy(*component);

    // Again: OnDestroy may have added children or components.
    all.clear();
    object.GetAllInChildren(all, true);
    for (auto* component : all) {
        StopOwnedWork(*component);
        component->MarkDestroyed();
    }
    ObjectGone(object);
    DetachFromParent(object);
    graveyard.emplace_back(&object);
    --hookDepth;
    MaybeFlush();
}

void World::DestroyAllScenes() {
    // Newest scenes first, the survivors and prototypes last. An OnDestroy may unload a scene, so
    // the list is read afresh each time.
    for (std::size_t i = scenes.size(); i-- > 0;)
        if (i < scenes.size()) DestroyRoots(*scenes[i]);
}

void World::DestroyRoots(SceneRecord& record) {
    // A root already being destroyed (whose OnDestroy got us here) finishes on its own, and an
    // OnDestroy may unload this very scene.
    while (std::any_of(scenes.begin(), scenes.end(), [&](auto& r) { return r.get() == &record; })) {
        auto it = std::find_if(record.Roots.rbegin(), record.Roots.rend(), [](SceneObject* r) { return !r->dying; });
        if (it == record.Roots.rend()) return;
        // Each call takes its root out of Roots, so the search starts anew, from the newest root.
        DestroyImmediate(**it);
    }
}

void World::ObjectGone(SceneObject& object) {
    for (auto* child : object.children) ObjectGone(*child);
    // A descendant that was destroyed earlier has been counted off already.
    if (!object.IsDestroyed()) --objectCount;
    object.MarkDestroyed();
}

void World::RunOnDestroy(Component& component) {
    // Destroying again from inside these hooks (the component itself, or its object) must not run
    // them a second time, nor recurse.
    if (!component.created || component.destroying || component.IsDestroyed()) return;
    component.destroying = true;
    Guard(&component, "OnDestroy", [&] { component.OnDestroy(); });
}

void World::DestroyImmediate(Component& component) {
    if (component.IsDestroyed() || component.destroying) return;
    ++hookDepth;
    if (component.liveEnabled) LiveDisable(component);
    RunOnDestroy(component);
    // An OnDestroy may have destroyed the owning object, which marks this component too; its
    // cleanup is then done.
    if (!component.IsDestroyed()) {
        StopOwnedWork(component);
        component.MarkDestroyed();
        deadComponents.push_back(&component);
    }
    --hookDepth;
    MaybeFlush();
}

void World::MaybeFlush() {
    // Memory of destroyed things stays readable while anything may still hold a raw pointer.
    if (hookDepth == 0 && buildDepth == 0 && !inFrame) FlushGraveyard();
}

void World::ForgetUnbuilt() {
    // An asynchronous load keeps its unbuilt objects across frames, and so past this flush.
    auto dead = [](const Object* o) { return o->IsDestroyed(); };
    std::erase_if(unbuilt, dead);
    std::erase_if(waitingForBuild, dead);
    if (asyncLoad) {
        std::erase_if(asyncLoad->Unbuilt, dead);
        std::erase_if(asyncLoad->Waiting, dead);
    }
}

void World::FlushGraveyard() {
    if (deadComponents.empty() && graveyard.empty()) return;
    // These lists hold raw pointers, so the dead ones must leave before the memory goes.
    ForgetUnbuilt();
    // Components go before objects: an owner may itself be in the graveyard, and its component
    // list is still needed here.
    for (auto* component : deadComponents) {
        auto& list = component->owner->components;
        std::erase_if(list, [component](const std::unique_ptr<Component>& c) { return c.get() == component; });
    }
    deadComponents.clear();
    graveyard.clear();
}

}  // namespace engine
