#pragma once
// What the animation units share: object paths for log lines, finiteness checks.

#include <cmath>
#include <string>

#include "engine/math/types.h"
#include "engine/scene/scene_object.h"

namespace engine::internal {

inline std::string PathOf(const SceneObject& object) {
    std::string path = object.Name();
    for (const SceneObject* at = object.Parent(); at; at = at->Parent()) path.insert(0, at->Name() + '/');
    return path;
}

inline bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
inline bool Finite(Quat q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

}  // namespace engine::internal
