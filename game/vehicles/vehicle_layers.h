/*
 * Keeps one read-only set of layer numbers for the whole process, filled by the first Get and
 * shared by later calls.
 */
#pragma once
// The layer numbers the vehicles compare contacts with, each looked up once by name.

#include "engine/physics/layers.h"

namespace game::vehicles {

struct VehicleLayers {
    int Character = -1, SmallDynamic = -1, Terrain = -1, ComplexStaticObject = -1, SimpleStaticObject = -1,
        BigDynamic = -1, Default = -1, Water = -1;
    static const VehicleLayers& Get() {
        // The values are matched to the members by position, so this order must follow the
        // declaration above; a swap would still compile and mix up the layers.
        static const VehicleLayers layers{engine::Layers::NameToLayer("Character"),
                                          engine::Layers::NameToLayer("SmallDynamic"),
                                          engine::Layers::NameToLayer("Terrain"),
                                          engine::Layers::NameToLayer("ComplexStaticObject"),
                                          engine::Layers::NameToLayer("SimpleStaticObject"),
                                          engine::Layers::NameToLayer("BigDynamic"),
                                          engine::Layers::NameToLayer("Default"),
                                          engine::Layers::NameToLayer("Water")};
        return layers;
    }
    // Lets a caller do the lookup at a chosen moment instead of at the first contact.
    static void Resolve() { Get(); }
};

}  // namespace game::vehicles
