#pragma once
// Image: a sprite (or a plain colour when none), stretched, nine-sliced or filled.
//
// A fill shows FillAmount (clamped to 0..1) of the picture: horizontally from the left (or the
// right), or radially clockwise from the top. PreserveAspect fits the sprite inside the rectangle.
// An image can show an outside texture (a render target) instead, clipped square or round.

#include <memory>

#include "engine/ui/draw/graphic.h"
#include "engine/ui/layout/rect_transform.h"

namespace engine {

class Sprite;

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Radial360 };

class Image final : public Graphic {
public:
    const std::shared_ptr<const Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<const Sprite> value);
    ImageType Type() const { return type; }
    void SetType(ImageType value);
    bool PreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool value);
    FillMethod Fill() const { return fill; }
    void SetFill(FillMethod method, bool fromEnd = false);
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount);
    /// A GL texture name to show instead of the sprite; 0 for none. Round clips it to a disc.
    void ShowTexture(unsigned texture, bool round);
    unsigned OutsideTexture() const { return outsideTexture; }

    void Populate(MeshContext& context) override;

private:
    void Simple(MeshContext& context, const UiRect& rect, const AtlasSlot& slot);
    void Sliced(MeshContext& context, const UiRect& rect, const AtlasSlot& slot);
    void Horizontal(MeshContext& context, const UiRect& rect, const AtlasSlot& slot);
    void Radial(MeshContext& context, const UiRect& rect, const AtlasSlot& slot);

    std::shared_ptr<const Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fill = FillMethod::Horizontal;
    bool fillFromEnd = false;
    bool preserveAspect = false;
    float fillAmount = 1;
    unsigned outsideTexture = 0;
    bool outsideRound = false;
};

}  // namespace engine
