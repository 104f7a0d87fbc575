#pragma once
// The interface's tunables in resources/Config/Interface.json: the message log's pacing and the
// kinds of screen mark. A bad file is logged (file, entry, field) and the defaults stay.

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/types.h"

namespace content::screens {

struct InterfaceConfig {
    float StartedShowTime = 0.6f;
    float MessageLifeTime = 4;
    int MaxMessageCount = 4;
    struct MarkKind {
        std::string Type, Icon;
        bool Crosshair = false;  ///< Also stands a world arrow on its target.
        engine::Vec4 Color{1};
        float HideDistance = 3;
        engine::Vec2 Offset{0, 2.2f};
    };
    std::vector<MarkKind> Marks{{"Kill", "bullseye", true, {0.94f, 0.29f, 0.31f, 1}, 3, {0, 2.2f}},
                                {"Point", "flag-fill", false, {1, 0.56f, 0.3f, 1}, 3, {0, 2.2f}}};
};

/// Throws engine::Error naming the file, the entry and the field at fault.
InterfaceConfig ParseInterfaceConfig(std::string_view text, std::string_view file);
/// The file's values, or the defaults after an error line.
const InterfaceConfig& LoadInterfaceConfig();

}  // namespace content::screens
