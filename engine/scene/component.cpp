/*
 * Hands a component's requests for enabling, routines, delayed calls and destruction to its
 * owner's world, which carries them out. Message handlers are kept in the component, and missing
 * hooks are marked on its class. Whatever goes through owner or klass works only once
 * SceneObject::Attach has set them, so not in a component's constructor.
 */
#include "engine/scene/component.h"

#include "engine/scene/world_private.h"

namespace engine {

Component::~Component() = default;

World& Component::TheWorld() const { return owner->TheWorld(); }

void Component::SetEnabled(bool on) {
    if (enabled == on || IsDestroyed()) return;
    owner->TheWorld().SetComponentEnabled(*this, on);
}

bool Component::IsActiveAndEnabled() const { return enabled && owner->ActiveInHierarchy() && !IsDestroyed(); }

RoutineId Component::StartRoutine(Routine routine) { return owner->TheWorld().StartRoutine(*this, std::move(routine)); }
void Component::StopRoutine(RoutineId id) { owner->TheWorld().StopRoutine(id); }
void Component::StopAllRoutines() { owner->TheWorld().StopRoutines(*this); }

void Component::Invoke(float delay, std::function<void()> action, std::string key) {
    owner->TheWorld().Schedule(*this, delay, 0, false, std::move(action), std::move(key));
}
void Component::InvokeRepeating(float delay, float interval, std::function<void()> action, std::string key) {
    owner->TheWorld().Schedule(*this, delay, interval, true, std::move(action), std::move(key));
}
void Component::CancelInvoke(const std::string& key) { owner->TheWorld().CancelDelayed(*this, &key); }
void Component::CancelAllInvokes() { owner->TheWorld().CancelDelayed(*this, nullptr); }
bool Component::IsInvoking(const std::string& key) const { return owner->TheWorld().HasDelayed(*this, key); }

void Component::ListenFor(std::string name, std::function<void(const MessageArgument&)> handler) {
    messages.emplace_back(std::move(name), std::move(handler));
}

void Component::Destroy() { owner->TheWorld().Destroy(*this); }

// Reached from the empty base hooks. The bit goes on the shared class record, so one call by one
// instance makes Lacks true for them all: Gui has the value 3, so the mask gains 1 << 3 = 8.
void Component::NoteMissing(ListedHook hook) {
    klass->MissingListed |= 1u << static_cast<int>(hook);
    noteMissingHere = true;
}
void Component::NoteMissing(ObjectHook hook) {
    klass->MissingObject |= 1u << static_cast<int>(hook);
    noteMissingHere = true;
}

}  // namespace engine
