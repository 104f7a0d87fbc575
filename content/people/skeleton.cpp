/*
 * Holds the shared human skeleton as constant tables and builds everything else from them. The
 * bone table gives each bone's parent and its offset from that parent, and BuildSkeleton turns it
 * into scene objects, then hangs the anchors on them. RestPosition adds up the same offsets
 * without needing a scene. PeopleSkeleton names the bones for the animation system, and the
 * ragdoll table is handed out for the physics to be built from.
 */
#include "content/people/skeleton.h"

#include <array>
#include <glm/geometric.hpp>
#include <memory>

#include "engine/scene/scene_object.h"

namespace content::people {

using engine::Vec3;

namespace {

// A person of 1.76 m: hip joint at 0.92, shoulder joint at 1.41, chin at 1.55, ankle at 0.08.
constexpr std::array<BoneInfo, BoneCount> BoneTable{{
    {Bone::Hips, "hips", "metarig/hips", Bone::Count, {0, 0.97f, 0}},
    {Bone::Spine, "spine", "metarig/hips/spine", Bone::Hips, {0, 0.1f, -0.005f}},
    {Bone::Chest, "chest", "metarig/hips/spine/chest", Bone::Spine, {0, 0.17f, -0.01f}},
    {Bone::Neck, "neck", "metarig/hips/spine/chest/neck", Bone::Chest, {0, 0.2f, 0.0f}},
    {Bone::Head, "head", "metarig/hips/spine/chest/neck/head", Bone::Neck, {0, 0.09f, 0.01f}},
    {Bone::ShoulderL, "shoulder.L", "metarig/hips/spine/chest/shoulder.L", Bone::Chest, {-0.03f, 0.15f, 0}},
    {Bone::UpperArmL,
     "upper_arm.L",
     "metarig/hips/spine/chest/shoulder.L/upper_arm.L",
     Bone::ShoulderL,
     {-0.155f, 0.025f, 0}},
    {Bone::ForearmL,
     "forearm.L",
     "metarig/hips/spine/chest/shoulder.L/upper_arm.L/forearm.L",
     Bone::UpperArmL,
     {-0.02f, -0.28f, 0}},
    {Bone::HandL,
     "hand.L",
     "metarig/hips/spine/chest/shoulder.L/upper_arm.L/forearm.L/hand.L",
     Bone::ForearmL,
     {-0.01f, -0.25f, 0.01f}},
    {Bone::ShoulderR, "shoulder.R", "metarig/hips/spine/chest/shoulder.R", Bone::Chest, {0.03f, 0.15f, 0}},
    {Bone::UpperArmR,
     "upper_arm.R",
     "metarig/hips/spine/chest/shoulder.R/upper_arm.R",
     Bone::ShoulderR,
     {0.155f, 0.025f, 0}},
    {Bone::ForearmR,
     "forearm.R",
     "metarig/hips/spine/chest/shoulder.R/upper_arm.R/forearm.R",
     Bone::UpperArmR,
     {0.02f, -0.28f, 0}},
    {Bone::HandR,
     "hand.R",
     "metarig/hips/spine/chest/shoulder.R/upper_arm.R/forearm.R/hand.R",
     Bone::ForearmR,
     {0.01f, -0.25f, 0.01f}},
    {Bone::ThighL, "thigh.L", "metarig/hips/thigh.L", Bone::Hips, {-0.09f, -0.05f, 0}},
    {Bone::ShinL, "shin.L", "metarig/hips/thigh.L/shin.L", Bone::ThighL, {0, -0.43f, 0.005f}},
    {Bone::FootL, "foot.L", "metarig/hips/thigh.L/shin.L/foot.L", Bone::ShinL, {0, -0.41f, -0.01f}},
    {Bone::ToeL, "toe.L", "metarig/hips/thigh.L/shin.L/foot.L/toe.L", Bone::FootL, {0, -0.06f, 0.135f}},
    {Bone::ThighR, "thigh.R", "metarig/hips/thigh.R", Bone::Hips, {0.09f, -0.05f, 0}},
    {Bone::ShinR, "shin.R", "metarig/hips/thigh.R/shin.R", Bone::ThighR, {0, -0.43f, 0.005f}},
    {Bone::FootR, "foot.R", "metarig/hips/thigh.R/shin.R/foot.R", Bone::ShinR, {0, -0.41f, -0.01f}},
    {Bone::ToeR, "toe.R", "metarig/hips/thigh.R/shin.R/foot.R/toe.R", Bone::FootR, {0, -0.06f, 0.135f}},
}};

// Offsets are in the parent bone's space, in metres like the skeleton, and left and right pairs
// mirror x: the bracelets sit at -0.005 and 0.005. Keep the array size equal to the number of
// rows. A size that is too large still compiles and leaves blank entries, which BuildSkeleton
// would turn into nameless objects.
constexpr std::array<AnchorInfo, 17> AnchorTable{{
    {WeaponsPlaceholder, Bone::HandR, {0.0f, -0.085f, 0.02f}},
    {HookPlaceholder, Bone::HandR, {0.035f, 0.04f, 0.0f}},
    {LeftWeaponsPlaceholder, Bone::HandL, {0.0f, -0.085f, 0.02f}},
    {"HatPlaceholder", Bone::Head, {0, 0.2f, -0.005f}},
    {"GlassPlaceholder", Bone::Head, {0, 0.115f, 0.095f}},
    {"MaskPlaceholder", Bone::Head, {0, 0.06f, 0.1f}},
    {"LeftBraceletPlaceholder", Bone::ForearmL, {-0.005f, -0.21f, 0}},
    {"RightBraceletPlaceholder", Bone::ForearmR, {0.005f, -0.21f, 0}},
    {"LeftHucklePlaceholder", Bone::HandL, {-0.02f, -0.1f, 0.03f}},
    {"RightHucklePlaceholder", Bone::HandR, {0.02f, -0.1f, 0.03f}},
    {"LeftPalmPlaceholder", Bone::HandL, {0.0f, -0.07f, 0.0f}},
    {"RightPalmPlaceholder", Bone::HandR, {0.0f, -0.07f, 0.0f}},
    {"LeftToePlaceholder", Bone::ToeL, {0, 0.0f, 0.03f}},
    {"RightToePlaceholder", Bone::ToeR, {0, 0.0f, 0.03f}},
    {"ChestPlaceholder", Bone::Chest, {0, 0.09f, 0.12f}},
    {"BackPlaceholder", Bone::Chest, {0, 0.08f, -0.13f}},
    {"TiePlaceholder", Bone::Chest, {0, 0.16f, 0.11f}},
}};

// Capsules follow the bones; arms and legs hang along -y at rest.
constexpr std::array<RagdollPart, 11> RagdollTable{{
    {Bone::Hips, Bone::Count, 0.13f, 0.1f, {0, 1, 0}, 0.2f, 0, 0},
    {Bone::Chest, Bone::Hips, 0.14f, 0.12f, {0, 1, 0}, 0.24f, 30, 20},
    {Bone::Head, Bone::Chest, 0.11f, 0.04f, {0, 1, 0}, 0.09f, 40, 40},
    {Bone::UpperArmL, Bone::Chest, 0.05f, 0.2f, {0, -1, 0}, 0.03f, 80, 40},
    {Bone::ForearmL, Bone::UpperArmL, 0.045f, 0.18f, {0, -1, 0}, 0.025f, 70, 10},
    {Bone::UpperArmR, Bone::Chest, 0.05f, 0.2f, {0, -1, 0}, 0.03f, 80, 40},
    {Bone::ForearmR, Bone::UpperArmR, 0.045f, 0.18f, {0, -1, 0}, 0.025f, 70, 10},
    {Bone::ThighL, Bone::Hips, 0.075f, 0.3f, {0, -1, 0}, 0.1f, 60, 20},
    {Bone::ShinL, Bone::ThighL, 0.06f, 0.33f, {0, -1, 0}, 0.08f, 70, 5},
    {Bone::ThighR, Bone::Hips, 0.075f, 0.3f, {0, -1, 0}, 0.1f, 60, 20},
    {Bone::ShinR, Bone::ThighR, 0.06f, 0.33f, {0, -1, 0}, 0.08f, 70, 5},
}};

}  // namespace

// The spans handed out here view constant tables with static storage, so callers may keep them.
std::span<const BoneInfo> Bones() { return BoneTable; }
// The bone's enum value is the row index, so the rows must stand in enum order. Bone::Count marks
// "no parent" and is not a valid argument: it would read one past the end.
const BoneInfo& Info(Bone bone) { return BoneTable[static_cast<std::size_t>(bone)]; }
std::span<const AnchorInfo> Anchors() { return AnchorTable; }
// Rows run from parent to child because the physics code joins each part to a body it has already
// made. The mass shares add up to 1: 0.53 for hips, chest and head, 0.11 for the arms and 0.36 for
// the legs. Change one share and another has to give way, or the person's total mass changes. The
// spine, neck, shoulders, hands, feet and toes have no row; they get no body and follow the bone
// above them, so the chest is joined straight to the hips.
std::span<const RagdollPart> RagdollParts() { return RagdollTable; }

// Position in the metarig's space, found by walking up to the hips and adding offsets. A plain sum
// is enough because no bone is rotated at rest. For the left foot the heights are -0.41 - 0.43 -
// 0.05 + 0.97 = 0.08, which is the ankle height given above the bone table.
Vec3 RestPosition(Bone bone) {
    Vec3 position(0);
    for (Bone b = bone; b != Bone::Count; b = Info(b).Parent) position += Info(b).Offset;
    return position;
}

// Adds the metarig under the body and returns the metarig, not the body. Every call adds a new
// one; an existing metarig is not looked for.
engine::SceneObject& BuildSkeleton(engine::SceneObject& body) {
    engine::SceneObject& root = body.AddChild(std::string(RootName));
    std::array<engine::SceneObject*, BoneCount> made{};
    for (const BoneInfo& bone : BoneTable) {
        // The parent's slot is read without a check, so a bone's row must come after its parent's
        // row.
        engine::SceneObject& parent = bone.Parent == Bone::Count ? root : *made[static_cast<std::size_t>(bone.Parent)];
        engine::SceneObject& object = parent.AddChild(std::string(bone.Name));
        // No rotation at rest, which RestPosition also counts on.
        object.SetLocalPose(bone.Offset, engine::IdentityQuat());
        made[static_cast<std::size_t>(bone.Id)] = &object;
    }
    // Anchors wait until every bone exists, so their table can be in any order.
    for (const AnchorInfo& anchor : AnchorTable)
        made[static_cast<std::size_t>(anchor.Parent)]
            ->AddChild(std::string(anchor.Name))
            .SetLocalPosition(anchor.Offset);
    return root;
}

engine::SkeletonHandle PeopleSkeleton() {
    // Made on the first call; later calls return a handle to the same description.
    static const engine::SkeletonHandle description = [] {
        auto made = std::make_shared<engine::SkeletonDescription>();
        made->Name = "People";
        // Nineteen of the 21 bones have a role. The two shoulder bones are left out, so this
        // description does not name them.
        const std::array<std::pair<engine::HumanBone, Bone>, 19> roles{{
            {engine::HumanBone::Hips, Bone::Hips},
            {engine::HumanBone::Spine, Bone::Spine},
            {engine::HumanBone::Chest, Bone::Chest},
            {engine::HumanBone::Neck, Bone::Neck},
            {engine::HumanBone::Head, Bone::Head},
            {engine::HumanBone::LeftUpperArm, Bone::UpperArmL},
            {engine::HumanBone::LeftLowerArm, Bone::ForearmL},
            {engine::HumanBone::LeftHand, Bone::HandL},
            {engine::HumanBone::RightUpperArm, Bone::UpperArmR},
            {engine::HumanBone::RightLowerArm, Bone::ForearmR},
            {engine::HumanBone::RightHand, Bone::HandR},
            {engine::HumanBone::LeftUpperLeg, Bone::ThighL},
            {engine::HumanBone::LeftLowerLeg, Bone::ShinL},
            {engine::HumanBone::LeftFoot, Bone::FootL},
            {engine::HumanBone::LeftToes, Bone::ToeL},
            {engine::HumanBone::RightUpperLeg, Bone::ThighR},
            {engine::HumanBone::RightLowerLeg, Bone::ShinR},
            {engine::HumanBone::RightFoot, Bone::FootR},
            {engine::HumanBone::RightToes, Bone::ToeR},
        }};
        // Stores the bare name, such as "hand.L", not the path, so bone names must stay unique
        // within the skeleton. Renaming a bone in the table carries over to here, but its path and
        // those of the bones below it must be changed by hand.
        for (auto [role, bone] : roles) made->Bones[static_cast<std::size_t>(role)] = std::string(Info(bone).Name);
        return engine::SkeletonHandle(std::move(made));
    }();
    return description;
}

}  // namespace content::people
