/*
 * Searches the scene roots for components of one type, taking them in the order Roots() gives,
 * which leaves out inert scenes and those still loading. Unless inactive ones are asked for, an
 * inactive root is skipped with its whole subtree, and each match is checked again through its
 * owner.
 */
#pragma once
// Templates of World; included at the end of world.h.

namespace engine {

template <class T>
T* World::FindComponent(bool includeInactive) const {
    for (auto* root : Roots()) {
        if (!includeInactive && !root->ActiveInHierarchy()) continue;
        std::vector<T*> found;
        root->GetAllInChildren(found, includeInactive);
        for (auto* component : found)
            if (includeInactive || component->Owner().ActiveInHierarchy()) return component;
    }
    return nullptr;
}

template <class T>
std::vector<T*> World::FindComponents(bool includeInactive) const {
    std::vector<T*> result;
    for (auto* root : Roots()) {
        if (!includeInactive && !root->ActiveInHierarchy()) continue;
        std::vector<T*> found;
        root->GetAllInChildren(found, includeInactive);
        for (auto* component : found)
            if (includeInactive || component->Owner().ActiveInHierarchy()) result.push_back(component);
    }
    return result;
}

}  // namespace engine
