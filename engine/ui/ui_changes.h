#pragma once
// Change counters that tell the interface system whether a frame needs layout or a new mesh. Every
// setter that moves a rectangle, a layout setting or a text bumps Layout; every setter that only
// changes how something looks bumps Look. A frame in which neither moved (and no pose or activity
// changed) does no layout and uploads nothing.

#include <cstdint>

namespace engine::ui_changes {

inline std::uint64_t Layout = 1;
inline std::uint64_t Look = 1;

inline void LayoutChanged() { ++Layout; }
inline void LookChanged() { ++Look; }

}  // namespace engine::ui_changes
