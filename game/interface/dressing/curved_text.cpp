/*
 * Moves each character's quad from a straight line onto an arc and turns it to follow the curve.
 * ModifyTextMesh goes through the lines by their start indices and asks GetAngle where each
 * character belongs. Quads are four consecutive vertices, changed in place.
 */
#include "game/interface/dressing/curved_text.h"

#include <cmath>

namespace game::interface {
namespace {
constexpr float Degrees = 57.29578f;
}

float CurvedText::GetAngle(const std::vector<engine::Vec3>& vertices, int first, int lineCount, int index) const {
    // Angle taken by half a character, from its quad's first edge. Width 2 on radius 10 gives
    // asin(0.1), about 5.7 degrees, times curvedFontSpaceScale. The clamp keeps asin valid for
    // characters wider than the arc.
    auto half = [&](int character) {
        const auto at = static_cast<std::size_t>(character) * 4;
        if (at + 1 >= vertices.size()) return 0.0f;
        const float d = glm::length(vertices[at] - vertices[at + 1]);
        const float ratio = std::clamp(d / 2 / curvedRadius, -1.0f, 1.0f);
        return std::asin(ratio) * Degrees * curvedFontSpaceScale;
    };
    float halfWidth = 0;
    for (int k = 0; k < lineCount; ++k) halfWidth += 2 * half(first + k);
    halfWidth *= 0.5f;
    float position = 0;
    // Earlier characters count in full and this one by half, which gives its middle. Three
    // characters with halves of 5 lie at 5, 15 and 25; less the line's half of 15, that is -10, 0
    // and 10.
    for (int k = 0; k <= index; ++k) position += (k < index ? 2 : 1) * half(first + k);
    float theta = position - halfWidth;
    if (step != 0) theta /= static_cast<float>(step) * 0.3f + 1;
    return theta;
}

void CurvedText::ModifyTextMesh(engine::TextMesh& mesh) {
    if (!IsActiveAndEnabled() || curvedRadius == 0) return;
    const int lines = static_cast<int>(mesh.LineStarts.size());
    const float radius = curvedRadius;
    const engine::Vec3 centre(0, radius, 0);
    for (int line = 0; line < lines; ++line) {
        const int first = mesh.LineStarts[static_cast<std::size_t>(line)];
        const int end = line + 1 < lines ? mesh.LineStarts[static_cast<std::size_t>(line) + 1] : mesh.VisibleCount;
        const int count = end - first;
        for (int i = 0; i < count; ++i) {
            const auto at = static_cast<std::size_t>(first + i) * 4;
            if (at + 3 >= mesh.Vertices.size()) break;
            const engine::Vec3 c = (mesh.Vertices[at] + mesh.Vertices[at + 2]) * 0.5f;
            // Quads already placed were only rotated and shifted, so their widths, and thus these
            // angles, are unchanged.
            const float theta = GetAngle(mesh.Vertices, first, count, i);
            const float rad = theta / Degrees;
            // A negative radius also makes the angles negative, so the characters keep their
            // left-to-right order.
            engine::Vec3 p(radius * std::sin(rad), radius - radius * std::cos(rad), 0);
            const engine::Vec3 toCentre = centre - p;
            if (glm::length(toCentre) > 1e-6f) p += glm::normalize(toCentre) * (0.4f * mesh.Vertices[at].y);
            const float cs = std::cos(rad), sn = std::sin(rad);
            for (std::size_t v = 0; v < 4; ++v) {
                const engine::Vec3 local = mesh.Vertices[at + v] - c;
                mesh.Vertices[at + v] =
                    engine::Vec3(local.x * cs - local.y * sn, local.x * sn + local.y * cs, local.z) + p;
            }
        }
    }
}

}  // namespace game::interface
