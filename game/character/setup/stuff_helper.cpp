/*
 * Translates an outfit slot into the renderer or anchor assigned to it on the body. The two
 * lookups divide the slots between them, so a slot of one kind asked of the other gives null.
 */
#include "game/character/setup/stuff_helper.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace game::character::setup {

// Null has two meanings here: the slot has no renderer field, as with ExternalForearms and the
// accessories, or its field was left unset. Callers have to test the result in both cases.
engine::SkinnedMeshRenderer* SlotRenderer::GetRenderer(SkinSlot slot) const {
    switch (slot) {
        case SkinSlot::Head:
            return HeadRenderer.Get();
        case SkinSlot::Face:
            return FaceRenderer.Get();
        case SkinSlot::Body:
            return BodyRenderer.Get();
        case SkinSlot::Arms:
            return ArmsRenderer.Get();
        case SkinSlot::Forearms:
            return ForearmsRenderer.Get();
        case SkinSlot::Hands:
            return HandsRenderer.Get();
        case SkinSlot::Thighs:
            return ThighsRenderer.Get();
        case SkinSlot::Shins:
            return ShinsRenderer.Get();
        case SkinSlot::Foots:
            return FootsRenderer.Get();
        case SkinSlot::ExternalBody:
            return ExternalBodyRenderer.Get();
        case SkinSlot::ExternalFoots:
            return ExternalFootsRenderer.Get();
        default:
            return nullptr;
    }
}

// Left and right sides are separate slots, so a pair of accessories takes two calls. As with the
// renderers, a listed slot still gives null while its anchor is unset.
engine::SceneObject* StuffHelper::GetPlaceholder(SkinSlot slot) const {
    switch (slot) {
        case SkinSlot::Hat:
            return HatPlaceholder.Get();
        case SkinSlot::Glass:
            return GlassPlaceholder.Get();
        case SkinSlot::Mask:
            return MaskPlaceholder.Get();
        case SkinSlot::LeftBracelet:
            return LeftBraceletPlaceholder.Get();
        case SkinSlot::RightBracelet:
            return RightBraceletPlaceholder.Get();
        case SkinSlot::LeftHuckle:
            return LeftHucklePlaceholder.Get();
        case SkinSlot::RightHuckle:
            return RightHucklePlaceholder.Get();
        case SkinSlot::LeftPalm:
            return LeftPalmPlaceholder.Get();
        case SkinSlot::RightPalm:
            return RightPalmPlaceholder.Get();
        case SkinSlot::LeftToe:
            return LeftToePlaceholder.Get();
        case SkinSlot::RightToe:
            return RightToePlaceholder.Get();
        case SkinSlot::Tie:
            return TiePlaceholder.Get();
        case SkinSlot::Back:
            return BackPlaceholder.Get();
        // This is the accessory anchor, not the Chest bone reference that the same component also
        // holds.
        case SkinSlot::Chest:
            return ChestPlaceholder.Get();
        // Clothing slots end up here, and so does a number outside the enumeration, for instance
        // one cast from an integer.
        default:
            return nullptr;
    }
}

}  // namespace game::character::setup
