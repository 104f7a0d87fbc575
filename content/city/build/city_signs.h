#pragma once
// Real characters on the city's boards: shop names over the shops and down their blade signs,
// street names at the corners, the metro's sign. Every character of the whole city is rasterised
// once from the interface's faces into one shared sheet, and each chunk's signs become one mesh
// with one material: a chunk's lettering costs a single draw, shown while its detail shows.

#include <memory>
#include <string>
#include <vector>

#include "engine/math/types.h"

namespace engine {
class Material;
struct MeshData;
}  // namespace engine

namespace content::city {

struct SignText {
    std::string Text;     ///< UTF-8; a blank leaves a gap.
    engine::Vec3 Centre;  ///< World point at the middle of the lettering.
    engine::Vec3 Facing;  ///< Out of the board, towards the reader; never straight up.
    float Em = 0.5f;      ///< Metres a character.
    bool Vertical = false;
    engine::Vec4 Ink{1};  ///< Linear colour of the strokes; their rim is always dark.
    bool Title = false;   ///< The title face (Smiley Sans) instead of the body face.
};

/// A sign on a board whose frame is `frame` (a site's current transform): `centre` and `facing`
/// are in the frame.
SignText SignIn(const engine::Mat4& frame, engine::Vec3 centre, engine::Vec3 facing, std::string text, float em,
                engine::Vec4 ink, bool vertical = false, bool title = false);

/// Metres the text covers along its line at `em` (vertical: down its column).
float SignLength(const std::string& text, float em);

/// Lays every chunk's signs: `chunks[i]` becomes `meshes[i]` (empty when the chunk has none); all
/// of them draw with the returned material, which holds the shared sheet.
std::shared_ptr<engine::Material> LaySigns(const std::vector<const std::vector<SignText>*>& chunks,
                                           std::vector<engine::MeshData>& meshes);

}  // namespace content::city
