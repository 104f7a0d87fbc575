#pragma once
// Component: behaviour attached to a SceneObject. The engine calls its hooks; everything else
// calls its methods. Override only the hooks you need: a hook a class lacks costs nothing after the
// first frame, because the engine learns it and drops the class from that hook's list.
//
// Order of a frame: physics steps (OnStep, solve, contacts and triggers), OnFrame, delayed calls
// and routines, animation, OnAfterFrame, rendering, OnGui, end-of-frame routines, destruction.
//
// The hooks are private here, so no override can call these empty bases by mistake; a class meant
// to be extended declares its overrides protected, and a subclass then calls them as it likes.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/object.h"
#include "engine/base/ref.h"
#include "engine/scene/routine.h"

namespace engine {

class SceneObject;
class World;
class Collider;
struct Contact;

/// Hooks walked from per-hook lists (enabled components on active objects, after their start).
enum class ListedHook : std::uint8_t { Frame, Step, AfterFrame, Gui, Pause, Focus, Quit, Count };
/// Hooks sent to the components of one object by the physics and animation systems.
enum class ObjectHook : std::uint8_t {
    ContactBegin,
    ContactStay,
    ContactEnd,
    TriggerEnter,
    TriggerStay,
    TriggerExit,
    RootMotion,
    Ik,
    Count
};

/// The optional argument of a message sent by name: none, a number or a text.
using MessageArgument = std::variant<std::monostate, float, int, std::string>;

/// What the engine knows of a component class: its name, its creation order, the hooks it lacks.
struct ComponentClass {
    std::string Name;
    int CreationOrder = 0;
    std::uint32_t MissingListed = 0;
    std::uint32_t MissingObject = 0;
};

class Component : public Object {
public:
    ~Component() override;

    SceneObject& Owner() const { return *owner; }
    World& TheWorld() const;

    /// The own enabled flag; see IsActiveAndEnabled for whether hooks run.
    bool Enabled() const { return enabled; }
    void SetEnabled(bool on);
    bool IsActiveAndEnabled() const;
    const std::string& ClassName() const { return klass->Name; }

    // Look-ups on the owner, as shortcuts.
    template <class T>
    T* Get() const;
    template <class T>
    T* GetInParent() const;
    template <class T>
    T* GetInChildren(bool includeInactive = false) const;

    /// Runs the routine at once up to its first wait. Returns an id for StopRoutine.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    /// Calls `action` after `delay` seconds of game time; never inside this call, even at 0.
    /// Survives disabling and deactivation; ends with the component. `key` names it for Cancel.
    void Invoke(float delay, std::function<void()> action, std::string key = {});
    /// The same, then again every `interval` seconds.
    void InvokeRepeating(float delay, float interval, std::function<void()> action, std::string key = {});
    void CancelInvoke(const std::string& key);
    void CancelAllInvokes();
    bool IsInvoking(const std::string& key) const;

    /// Destroys this component at the end of the frame.
    void Destroy();

protected:
    /// Answers a message sent by name to this object (SceneObject::SendMessage): clip events of an
    /// animation, named calls of a camera volume, text messages of the publisher's plugin. Reaches
    /// disabled components too, like clip events must.
    void ListenFor(std::string name, std::function<void(const MessageArgument&)> handler);

private:
    friend class SceneObject;
    friend class World;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnFrame() { NoteMissing(ListedHook::Frame); }
    virtual void OnStep() { NoteMissing(ListedHook::Step); }
    virtual void OnAfterFrame() { NoteMissing(ListedHook::AfterFrame); }
    virtual void OnGui() { NoteMissing(ListedHook::Gui); }
    virtual void OnPause(bool paused) { NoteMissing(ListedHook::Pause); }
    virtual void OnFocus(bool focused) { NoteMissing(ListedHook::Focus); }
    virtual void OnQuit() { NoteMissing(ListedHook::Quit); }

    virtual void OnContactBegin(const Contact& contact) { NoteMissing(ObjectHook::ContactBegin); }
    virtual void OnContactStay(const Contact& contact) { NoteMissing(ObjectHook::ContactStay); }
    virtual void OnContactEnd(const Contact& contact) { NoteMissing(ObjectHook::ContactEnd); }
    virtual void OnTriggerEnter(Collider& other) { NoteMissing(ObjectHook::TriggerEnter); }
    virtual void OnTriggerStay(Collider& other) { NoteMissing(ObjectHook::TriggerStay); }
    virtual void OnTriggerExit(Collider& other) { NoteMissing(ObjectHook::TriggerExit); }
    virtual void OnRootMotion() { NoteMissing(ObjectHook::RootMotion); }
    virtual void OnIk(int layer) { NoteMissing(ObjectHook::Ik); }

    void NoteMissing(ListedHook hook);
    void NoteMissing(ObjectHook hook);
    bool Lacks(ListedHook hook) const { return klass->MissingListed & (1u << static_cast<int>(hook)); }
    bool Lacks(ObjectHook hook) const { return klass->MissingObject & (1u << static_cast<int>(hook)); }

    SceneObject* owner = nullptr;
    ComponentClass* klass = nullptr;
    std::uint64_t serial = 0;  // creation order, for stable sorting
    bool enabled = true;
    bool created = false;      // OnCreate has run
    bool liveEnabled = false;  // OnEnable has run and OnDisable not since
    bool started = false;
    bool destroyQueued = false;
    bool destroying = false;  // its OnDestroy has begun: a second destruction only waits for the first
    bool noteMissingHere = false;
    std::int32_t listSlot[static_cast<int>(ListedHook::Count)] = {-1, -1, -1, -1, -1, -1, -1};
    std::int32_t startSlot = -1;
    std::vector<std::pair<std::string, std::function<void(const MessageArgument&)>>> messages;
};

}  // namespace engine
