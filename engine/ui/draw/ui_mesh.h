#pragma once
// The vertices one canvas draws, and the context graphics write them through.
//
// Positions are world units (screen pixels on an overlay). Every vertex carries its page (sprite
// atlas, glyph fill, glyph outline or an outside texture) and a clip rectangle in screen pixels,
// so that masks and text need no state change: a canvas draws in one call unless it shows an
// outside texture (a render target) or a graphic with a shader of its own (the shine), each of
// which starts a segment of its own.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "engine/ui/draw/atlas.h"

namespace engine {

class Sprite;
class FontLibrary;
class Graphic;

enum class UiPage : std::uint8_t { Sprite = 0, GlyphFill = 1, GlyphOutline = 2, Outside = 3, OutsideRound = 4 };

struct UiVertex {
    float X, Y, Z;
    float U, V;
    std::uint32_t Color;
    float Page;
    float ClipX0, ClipY0, ClipX1, ClipY1;
};

struct UiSegment {
    std::uint32_t FirstIndex = 0;
    std::uint32_t IndexCount = 0;
    unsigned OutsideTexture = 0;  ///< A GL texture name, 0 for the atlases.
    /// The graphic whose own shader draws this run; none for the default look.
    Ref<Graphic> Shaded;
    /// That graphic's box in screen pixels (left, bottom, right, top).
    Vec4 Box{0};
    /// Its shine as it is drawn (location, width, gain), read from the graphic just before each
    /// draw; a width of 0 draws no shine.
    Vec3 Shine{0};
};

struct UiMesh {
    std::vector<UiVertex> Vertices;
    std::vector<std::uint32_t> Indices;
    std::vector<UiSegment> Segments;
    void Clear() {
        Vertices.clear();
        Indices.clear();
        Segments.clear();
    }
};

/// The sprite atlas and where each sprite sits in it.
class SpriteAtlas {
public:
    SpriteAtlas() : atlas(2048, 4) {}
    /// Packs the sprite on first use; a sprite too large for the page gets the white texel.
    AtlasSlot SlotOf(const std::shared_ptr<const Sprite>& sprite);
    Atlas& Page() { return atlas; }
    /// Drops slots of sprites nobody holds any more (after a Clear they are packed again).
    void Forget();

private:
    struct Entry {
        std::weak_ptr<const Sprite> Holder;  // a new sprite at a freed one's address is not it
        AtlasSlot Slot;
    };
    Atlas atlas;
    std::unordered_map<const Sprite*, Entry> slots;
    bool warned = false;
};

/// Handed to Graphic::Populate: the graphic's matrix, clip and group alpha, and the mesh.
class MeshContext {
public:
    Mat4 Matrix{1};
    Vec4 Clip{-1e9f, -1e9f, 1e9f, 1e9f};
    float Alpha = 1;
    UiMesh* Mesh = nullptr;
    SpriteAtlas* Sprites = nullptr;
    FontLibrary* Fonts = nullptr;
    /// Screen pixels per local unit of the graphic being written (crisp glyph sizes).
    float PixelScale = 1;
    int AtlasSize = 2048;
    /// Whether quads may be snapped to whole pixels (no rotation, overlay).
    bool PixelSnap = false;

    /// Local corners bottom-left, top-left, top-right, bottom-right, with their atlas pixels.
    void Quad(const Vec2 (&corners)[4], const Vec2 (&uvPixels)[4], Vec4 color, UiPage page);
    /// A triangle fan around the first point (radial fills).
    void Fan(const std::vector<Vec2>& points, const std::vector<Vec2>& uvPixels, Vec4 color, UiPage page);
    /// Starts a segment that samples an outside texture; the next atlas quad starts another.
    void UseTexture(unsigned outsideTexture);
    /// The quads that follow belong to `graphic`'s own shader (nullptr: the default look), drawn
    /// over `box` (screen pixels: left, bottom, right, top).
    void UseShade(Graphic* graphic, Vec4 box);

private:
    Graphic* shaded = nullptr;
    Vec4 shadedBox{0};

    void Emit(Vec2 local, Vec2 uvPixels, std::uint32_t color, UiPage page, Vec2 snap);
    Vec2 SnapOffset(const Vec2 (&corners)[4]) const;
};

}  // namespace engine
