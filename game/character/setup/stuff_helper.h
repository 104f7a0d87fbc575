#pragma once
// The outfit's hold on a body: SlotRenderer gives the skinned renderer of each clothing slot,
// StuffHelper the anchor of each accessory slot and the bones the outfit follows. The outfit
// system dresses a body through GetRenderer and GetPlaceholder; any other slot answers none.

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class SceneObject;
class SkinnedMeshRenderer;
}  // namespace engine

namespace game::character::setup {

/// The outfit slots: clothes 0 to 11 (11 has no renderer), accessories from 100.
enum class SkinSlot : int {
    Head = 0,
    Face = 1,
    Body = 2,
    Arms = 3,
    Forearms = 4,
    Hands = 5,
    Thighs = 6,
    Shins = 7,
    Foots = 8,
    ExternalBody = 9,
    ExternalFoots = 10,
    ExternalForearms = 11,
    Hat = 100,
    Glass = 101,
    Mask = 102,
    LeftBracelet = 103,
    RightBracelet = 104,
    LeftHuckle = 105,
    RightHuckle = 106,
    LeftPalm = 107,
    RightPalm = 108,
    LeftToe = 109,
    RightToe = 110,
    Tie = 111,
    Back = 112,
    Chest = 113,
};

struct SlotRenderer {
    using RendererRef = engine::Ref<engine::SkinnedMeshRenderer>;
    RendererRef HeadRenderer, FaceRenderer, BodyRenderer, ArmsRenderer, ForearmsRenderer, HandsRenderer, ThighsRenderer,
        ShinsRenderer, FootsRenderer, ExternalBodyRenderer, ExternalFootsRenderer;

    /// The renderer of a clothing slot; none for every other slot.
    engine::SkinnedMeshRenderer* GetRenderer(SkinSlot slot) const;
};

class StuffHelper final : public engine::Component {
public:
    using Anchor = engine::Ref<engine::SceneObject>;
    Anchor HatPlaceholder, GlassPlaceholder, MaskPlaceholder, LeftBraceletPlaceholder, RightBraceletPlaceholder,
        LeftHucklePlaceholder, RightHucklePlaceholder, LeftPalmPlaceholder, RightPalmPlaceholder, LeftToePlaceholder,
        RightToePlaceholder, ChestPlaceholder, BackPlaceholder, TiePlaceholder;
    SlotRenderer SlotRenderers;
    Anchor LeftUpperArm, LeftForeArm, LeftHand, RightUpperArm, RightForeArm, RightHand, Head, Chest, Spine;

    /// The anchor of an accessory slot; none for every other slot.
    engine::SceneObject* GetPlaceholder(SkinSlot slot) const;
};

}  // namespace game::character::setup
