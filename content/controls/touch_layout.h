#pragma once
// Where the on-screen controls sit: for each named control, the screen corner it is pinned to
// (anchor, 0..1 on each axis), the offset of its centre from that corner and its diameter, in
// reference pixels of the 1920x1080 canvas. The defaults follow the interface's art; the file
// resources/input/touch_layout.json may move them.
//
// Failure: a file that is malformed, or lacks a control or a field, is logged as an error naming
// the file and what is wrong, and the defaults are kept whole (no half-read layout).

#include <map>
#include <string>
#include <string_view>

#include "engine/math/types.h"

namespace content {

struct TouchPlacement {
    engine::Vec2 Anchor{0};
    engine::Vec2 Offset{0};
    float Diameter = 112;
};

struct TouchLayout {
    std::map<std::string, TouchPlacement, std::less<>> Controls;
    /// The placement of a control; a name the layout lacks is a programming error (throws).
    const TouchPlacement& At(std::string_view name) const;
};

TouchLayout DefaultTouchLayout();
/// Parses a layout text; on any fault logs it with `fileName` and answers the defaults.
TouchLayout ParseTouchLayout(std::string_view text, std::string_view fileName);
/// The game's file, or the defaults when it is absent or faulty.
TouchLayout LoadTouchLayout();

}  // namespace content
