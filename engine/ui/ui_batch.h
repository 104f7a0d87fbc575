#pragma once
// Private to the interface system: what it keeps per canvas between frames.

#include <cstdint>
#include <vector>

#include "engine/ui/draw/ui_mesh.h"
#include "engine/ui/ui_system.h"

namespace engine {

struct UiSystem::Batch {
    UiMesh Mesh;
    std::vector<Drawn> Graphics;  // in drawing order
    std::uint64_t Fingerprint = 0;
    std::uint64_t Activity = 0;
    Vec2 Screen{0};
    bool Uploaded = false;
    int Id = 0;
};

}  // namespace engine
