// The hero's figure until the people's skinned figures arrive: rounded pieces that ride on the
// bones (rust jacket, slate trousers, leather boots, cream scarf, satchel), so every pose of the
// clips shows on the body.

#include <memory>

#include "content/hero/player_body.h"
#include "content/kit/colour.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/shapes.h"
#include "content/people/skeleton.h"
#include "engine/math/rotation.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace content::hero {
namespace {

using engine::Vec3;
using kit::Rgb;
using people::Bone;

// These are sRGB hex values that Rgb divides by 255 and squares for the linear light of the
// models: the red channel 0xA4 is 164, or 0.643, and becomes about 0.41.
constexpr std::uint32_t Jacket = 0xA4482C;
constexpr std::uint32_t Yoke = 0x4A5566;
constexpr std::uint32_t Trousers = 0x3E4756;
constexpr std::uint32_t Boots = 0x5A3B2A;
constexpr std::uint32_t Skin = 0xE2B48E;
constexpr std::uint32_t Hair = 0x2E2426;
constexpr std::uint32_t Scarf = 0xEFE3CC;
constexpr std::uint32_t Satchel = 0x7A5232;

/// A piece from a bone toward its child: `width` across, `depth` front to back.
struct Segment {
    // The piece hangs on this bone and moves with it; To lends nothing but its offset, so it has
    // to be a direct child of From for the piece to end at the next joint.
    Bone From;
    Bone To;
    // Width and Depth are the x and z sizes of the box before it is turned along the bone; the
    // length comes from the skeleton.
    float Width;
    float Depth;
    std::uint32_t Colour;
};

// Head, hands and feet do not appear as From, because there is no child bone here to stretch
// toward; AddExtremities shapes them with fixed sizes.
constexpr Segment Segments[] = {
    {Bone::Hips, Bone::Spine, 0.34f, 0.22f, Trousers},       {Bone::Spine, Bone::Chest, 0.34f, 0.22f, Jacket},
    {Bone::Chest, Bone::Neck, 0.42f, 0.25f, Jacket},         {Bone::Neck, Bone::Head, 0.1f, 0.1f, Skin},
    {Bone::UpperArmL, Bone::ForearmL, 0.12f, 0.12f, Jacket}, {Bone::ForearmL, Bone::HandL, 0.1f, 0.1f, Jacket},
    {Bone::UpperArmR, Bone::ForearmR, 0.12f, 0.12f, Jacket}, {Bone::ForearmR, Bone::HandR, 0.1f, 0.1f, Jacket},
    {Bone::ThighL, Bone::ShinL, 0.16f, 0.17f, Trousers},     {Bone::ShinL, Bone::FootL, 0.13f, 0.14f, Trousers},
    {Bone::ThighR, Bone::ShinR, 0.16f, 0.17f, Trousers},     {Bone::ShinR, Bone::FootR, 0.13f, 0.14f, Trousers},
};

// The static lets the pieces share one material created on first use. It carries no colour, since
// the colours go into the meshes.
std::shared_ptr<engine::Material> FigureMaterial() {
    static auto material = engine::Material::Create("Diffuse");
    return material;
}

// Position and rotation are in the bone's own space, and the mesh is modelled around the piece's
// origin. The build callback runs before this returns, so it may capture the caller's locals by
// reference.
void AddPiece(engine::SceneObject& bone, const std::string& name, Vec3 at, engine::Quat rotation,
              const std::function<void(kit::MeshBuilder&)>& build) {
    kit::MeshBuilder builder;
    build(builder);
    auto& piece = bone.AddChild(name);
    piece.SetLocalPosition(at);
    piece.SetLocalRotation(rotation);
    piece.Add<engine::MeshRenderer>(engine::Mesh::Create(builder.Take()), FigureMaterial());
}

void AddSegment(engine::SceneObject& root, const Segment& segment) {
    auto* bone = root.Find(people::Info(segment.From).Path);
    // A skeleton without this bone loses just this piece, with no message.
    if (!bone) return;
    const Vec3 toChild = people::Info(segment.To).Offset;
    const float length = glm::length(toChild);
    // The box is modelled along +Y, so this turns Y onto the direction of the child. The offset
    // must not be zero, or the division gives no direction.
    const engine::Quat along = engine::FromToRotation(engine::VecUp, toChild / length);
    // A share of the thinner side keeps opposite bevels from meeting: a thigh of 0.16 by 0.17 gets
    // 0.048, leaving 0.064 flat across its width.
    const float bevel = 0.3f * std::min(segment.Width, segment.Depth);
    AddPiece(*bone, std::string(people::Info(segment.From).Name) + "Piece", toChild * 0.5f, along,
             [&](kit::MeshBuilder& b) {
                 // The extra 0.04 puts 0.02 beyond both joints, so neighbouring pieces overlap and
                 // a bent limb shows no gap.
                 kit::BevelledBox(b, Vec3(0), Vec3(segment.Width, length + 0.04f, segment.Depth), bevel,
                                  Rgb(segment.Colour));
             });
}

void AddExtremities(engine::SceneObject& root) {
    if (auto* head = root.Find(people::HeadPath)) {
        // Coordinates inside are relative to this piece, with +z toward the face; the hair is
        // therefore shifted to -z.
        AddPiece(*head, "HeadPiece", Vec3(0, 0.1f, 0.01f), engine::IdentityQuat(), [](kit::MeshBuilder& b) {
            kit::Blob(b, Vec3(0), Vec3(0.1f, 0.12f, 0.11f), 0.01f, 7, [](float) { return Rgb(Skin); });
            kit::BevelledBox(b, Vec3(0, 0.09f, -0.015f), Vec3(0.21f, 0.07f, 0.22f), 0.03f, Rgb(Hair));
            // Eyes, brows and nose, so the face reads from the front.
            for (float side : {-1.0f, 1.0f}) {
                kit::BevelledBox(b, Vec3(side * 0.038f, 0.0f, 0.1f), Vec3(0.026f, 0.018f, 0.02f), 0.006f,
                                 Rgb(0x2A2220));
                kit::BevelledBox(b, Vec3(side * 0.04f, 0.03f, 0.098f), Vec3(0.04f, 0.012f, 0.02f), 0.004f, Rgb(Hair));
            }
            // The nose reaches z = 0.108 + 0.015 = 0.123, ahead of the eyes at 0.11 and the mouth
            // at 0.105, so it stands out in profile.
            kit::BevelledBox(b, Vec3(0, -0.025f, 0.108f), Vec3(0.024f, 0.04f, 0.03f), 0.008f, Rgb(0xD49F7B));
            kit::BevelledBox(b, Vec3(0, -0.07f, 0.095f), Vec3(0.05f, 0.012f, 0.02f), 0.004f, Rgb(0x9A5A4A));
            // Goggles pushed up on the forehead.
            kit::BevelledBox(b, Vec3(0, 0.06f, 0.095f), Vec3(0.17f, 0.04f, 0.04f), 0.012f, Rgb(0x39414D));
        });
    }
    if (auto* chest = root.Find(people::ChestPath)) {
        // Scarf and yoke share one mesh and ride on the chest; the satchel itself is a separate
        // piece on the hips.
        AddPiece(*chest, "ScarfAndSatchel", Vec3(0, 0.17f, 0), engine::IdentityQuat(), [](kit::MeshBuilder& b) {
            kit::BevelledBox(b, Vec3(0, 0.02f, 0.01f), Vec3(0.26f, 0.08f, 0.22f), 0.035f, Rgb(Scarf));
            kit::BevelledBox(b, Vec3(0.05f, -0.1f, 0.13f), Vec3(0.08f, 0.16f, 0.03f), 0.012f, Rgb(Scarf));
            kit::BevelledBox(b, Vec3(0, -0.05f, -0.13f), Vec3(0.38f, 0.12f, 0.02f), 0.008f, Rgb(Yoke));
        });
    }
    if (auto* hips = root.Find(people::HipsPath)) {
        // With its width of 0.08 the bag spans x from 0.16 to 0.24, so it slightly enters the hip
        // piece, whose half width is 0.17, instead of floating beside it.
        AddPiece(*hips, "Satchel", Vec3(0.2f, 0.02f, -0.02f), engine::IdentityQuat(), [](kit::MeshBuilder& b) {
            kit::BevelledBox(b, Vec3(0), Vec3(0.08f, 0.2f, 0.24f), 0.025f, Rgb(Satchel));
        });
    }
    for (Bone hand : {Bone::HandL, Bone::HandR}) {
        if (auto* bone = root.Find(people::Info(hand).Path))
            AddPiece(*bone, "HandPiece", Vec3(0, -0.06f, 0.01f), engine::IdentityQuat(), [](kit::MeshBuilder& b) {
                // Centred 0.06 below the bone and 0.12 tall, the box starts at the wrist and hangs
                // down from it.
                kit::BevelledBox(b, Vec3(0), Vec3(0.08f, 0.12f, 0.05f), 0.02f, Rgb(Skin));
            });
    }
    for (Bone foot : {Bone::FootL, Bone::FootR}) {
        if (auto* bone = root.Find(people::Info(foot).Path))
            AddPiece(*bone, "BootPiece", Vec3(0, -0.04f, 0.06f), engine::IdentityQuat(), [](kit::MeshBuilder& b) {
                // The forward shift of 0.06 makes the boot run from z = -0.075 at the heel to
                // 0.195 at the toe.
                kit::BevelledBox(b, Vec3(0), Vec3(0.12f, 0.1f, 0.27f), 0.03f, Rgb(Boots));
            });
    }
}

}  // namespace

// The skeleton must already stand under the root, because pieces are attached by bone path. A
// second call would add a second set of pieces.
void BuildHeroFigure(engine::SceneObject& root) {
    for (const Segment& segment : Segments) AddSegment(root, segment);
    AddExtremities(root);
}

}  // namespace content::hero
