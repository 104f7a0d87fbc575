/*
 * Component look-ups walk an object's component list in order and test each entry with
 * dynamic_cast, skipping destroyed ones. The parent and child searches repeat that look-up on one
 * object after another, and the Component versions forward to the owner. Add pairs a new component
 * with its type's shared class record.
 */
#pragma once
// Templates of SceneObject; included at the end of scene_object.h.

#include <type_traits>

#include "engine/base/type_name.h"

namespace engine {

namespace detail {
template <class T>
ComponentClass& ClassOf() {
    // Built on the first call for T; later calls return the same record, so a change to it reaches
    // all users of that type.
    static ComponentClass klass = [] {
        ComponentClass k;
        k.Name = TypeName<T>();
        if constexpr (requires { T::CreationOrder; }) k.CreationOrder = T::CreationOrder;
        return k;
    }();
    return klass;
}
}  // namespace detail

template <class T, class... Args>
T& SceneObject::Add(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "only components can be added");
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), detail::ClassOf<T>()));
}

template <class T>
T* SceneObject::Get() const {
    for (auto& component : components)
        if (!component->IsDestroyed())
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
    return nullptr;
}

template <class T>
void SceneObject::GetAll(std::vector<T*>& out) const {
    // Appends without clearing `out`, which lets GetAllInChildren gather a whole subtree into one
    // vector.
    for (auto& component : components)
        if (!component->IsDestroyed())
            if (auto* found = dynamic_cast<T*>(component.get())) out.push_back(found);
}

template <class T>
T* SceneObject::GetInParent() const {
    for (const SceneObject* at = this; at; at = at->parent)
        if (auto* found = at->Get<T>()) return found;
    return nullptr;
}

template <class T>
T* SceneObject::GetInChildren(bool includeInactive) const {
    if (auto* found = Get<T>()) return found;
    for (auto* child : children) {
        // Tests the child's own flag, not its activity in the hierarchy. A child switched off
        // hides its whole subtree, even grandchildren whose own flag is on.
        if (child->IsDestroyed() || (!includeInactive && !child->activeSelf)) continue;
        if (auto* found = child->GetInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
void SceneObject::GetAllInChildren(std::vector<T*>& out, bool includeInactive) const {
    GetAll(out);
    for (auto* child : children) {
        if (child->IsDestroyed() || (!includeInactive && !child->activeSelf)) continue;
        child->GetAllInChildren(out, includeInactive);
    }
}

template <class T>
T* Component::Get() const {
    return owner->Get<T>();
}
template <class T>
T* Component::GetInParent() const {
    return owner->GetInParent<T>();
}
template <class T>
T* Component::GetInChildren(bool includeInactive) const {
    return owner->GetInChildren<T>(includeInactive);
}

}  // namespace engine
