#pragma once
// AnimatedProperties: what a component offers so that clips can drive values that are not a pose
// (an interface image's colour, a group's alpha). The clip names a property; the component answers
// a channel number once, at binding, and takes values through it every frame after.

#include <string_view>

#include "engine/math/types.h"

namespace engine {

class AnimatedProperties {
public:
    virtual ~AnimatedProperties() = default;
    /// A channel for the property name, or -1 when this component has no such property.
    virtual int FindAnimatedProperty(std::string_view property) = 0;
    /// Colours come as RGBA, single values in x.
    virtual void WriteAnimatedProperty(int channel, Vec4 value) = 0;
};

}  // namespace engine
