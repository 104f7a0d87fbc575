#pragma once
// CurvedText: bends its text onto an arc of radius curvedRadius after every rebuild of the text's
// quads (a negative radius arches the text upward, as the menu's title does). Each line is centred
// on the arc; `step` above 0 flattens the arc by 1 + 0.3 x step.

#include "engine/scene/component.h"
#include "engine/ui/text/text.h"

namespace game::interface {

class CurvedText final : public engine::Component, public engine::TextMeshModifier {
public:
    float curvedRadius = 10;
    int step = 1;
    float curvedFontSpaceScale = 2;

    void ModifyTextMesh(engine::TextMesh& mesh) override;
    /// Degrees along the arc of character `index` of a line of `lineCount` characters from `first`.
    float GetAngle(const std::vector<engine::Vec3>& vertices, int first, int lineCount, int index) const;
};

}  // namespace game::interface
