#pragma once
// Sprite: a picture an Image shows, as 8-bit RGBA pixels (rows from the bottom). Sprites are shared
// and compared by identity. Border gives the nine-slice margins in pixels (left, bottom, right,
// top); PixelsPerUnit says how many pixels make one canvas unit (2 draws a sprite made at twice the
// size crisp on a 4K screen). The interface system packs sprites into its atlas on first use.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/types.h"

namespace engine {

class Sprite {
public:
    std::string Name;
    int Width = 0, Height = 0;
    std::vector<std::uint8_t> Rgba;
    Vec4 Border{0};
    Vec2 Pivot{0.5f};
    float PixelsPerUnit = 1;

    static std::shared_ptr<Sprite> FromPixels(std::string name, int width, int height, std::vector<std::uint8_t> rgba,
                                              Vec4 border = Vec4(0), float pixelsPerUnit = 1);
    /// A nine-sliced rounded box: `fill` inside, an `edge` band of `edgeWidth` units along the rim.
    /// Radius and edge are canvas units; the pixels are made at twice that for sharp corners.
    static std::shared_ptr<Sprite> RoundedBox(std::string name, Vec4 fill, Vec4 edge, float radius, float edgeWidth);
    /// A disc of `diameter` units with an edge band, anti-aliased.
    static std::shared_ptr<Sprite> Disc(std::string name, Vec4 fill, Vec4 edge, float diameter, float edgeWidth);
    /// Width over height; 1 for an empty sprite.
    float Aspect() const { return Height > 0 ? static_cast<float>(Width) / static_cast<float>(Height) : 1.0f; }
};

/// Sprites by name. An unknown name finds none.
class SpriteLibrary {
public:
    void Add(std::shared_ptr<const Sprite> sprite);
    std::shared_ptr<const Sprite> Find(const std::string& name) const;
    void Clear() { sprites.clear(); }

private:
    std::unordered_map<std::string, std::shared_ptr<const Sprite>> sprites;
};

}  // namespace engine
