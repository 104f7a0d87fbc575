/*
 * Turns a look (cut, colours, accessories) into skinned meshes, one per outfit slot, and hangs
 * them on a body's skeleton. BuildFigure is the way in for scene objects: it makes the skeleton if
 * needed, gathers the bones, then has BuildFigureMeshes model the slots through the part
 * functions, weight them and bake occlusion over the whole person. Vertex weights refer to bones
 * by the number of their Bone value, so the bone list given to the renderers has to be in that
 * same order. The scarf's tails stand apart, with their own joints, weights and renderer. The look
 * functions only fill in data; the seeded ones depend on the order of their random draws.
 */
#include "content/people/figure.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/kit/occlusion.h"
#include "content/kit/skin_weights.h"
#include "content/people/figure_parts.h"
#include "content/people/skeleton.h"
#include "engine/animation/cloth.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace content::people {

using engine::Vec3;
using kit::BoneSegment;
using kit::MeshBuilder;

namespace {

// Indexed by Slot, so the order must follow the enum. BuildFigure also uses these strings as the
// names of the slot objects, so renaming one changes what a lookup by name finds.
constexpr const char* SlotNames[SlotCount] = {"Head",   "Face",  "Body",  "Arms",         "Forearms",     "Hands",
                                              "Thighs", "Shins", "Foots", "ExternalBody", "ExternalFoots"};

// Each bone as a segment from its joint to its child's (or to a tip), for the skin weights.
BoneSegment Segment(Bone bone) {
    const Vec3 start = RestPosition(bone);
    // A bone with no case below and no child keeps end equal to start, which makes its segment a
    // single point.
    Vec3 end = start;
    switch (bone) {
        case Bone::Head:
            end = start + Vec3(0, 0.22f, 0.01f);
            break;
        case Bone::HandL:
        case Bone::HandR:
            end = start + Vec3(0, -0.17f, 0.01f);
            break;
        case Bone::ToeL:
        case Bone::ToeR:
            end = start + Vec3(0, 0, 0.08f);
            break;
        default:
            // The first child in table order wins. For a bone that branches, the order of Bones()
            // therefore decides which way its segment points.
            for (const BoneInfo& child : Bones())
                if (child.Parent == bone) {
                    end = RestPosition(child.Id);
                    break;
                }
            break;
    }
    return {start, end, static_cast<int>(bone)};
}

// Takes the geometry gathered in the builder and weights it to the listed bones only, so a part
// can't be pulled by a bone that merely lies close, such as a hand beside a thigh. The blend is
// the width over which neighbouring bones share a vertex: small for stiff parts such as hands,
// larger for the torso.
engine::MeshData Skinned(MeshBuilder& b, std::initializer_list<Bone> bones, float blend = 0.06f) {
    engine::MeshData mesh = b.Take();
    std::vector<BoneSegment> segments;
    for (Bone bone : bones) segments.push_back(Segment(bone));
    kit::AssignSkinWeights(mesh, segments, {blend});
    return mesh;
}

// The scarf's tails are cloth: two joint chains from the neck that trail and swing. The cloth
// starts switched off (the player's body switches it on); off, the tails hold their streaming shape.
template <class MakeRenderer>
void BuildScarf(engine::SceneObject& body, engine::SceneObject& model, const FigureLook& look,
                const MakeRenderer& renderer) {
    engine::SceneObject* neck = body.Find(Info(Bone::Neck).Path);
    // The skeleton has to exist by now. Without a neck to hang from, the figure gets no tails and
    // no cloth.
    if (!neck) return;
    auto& scarf = neck->AddChild("Scarf");
    std::vector<engine::Ref<engine::SceneObject>> joints;
    std::vector<engine::Mat4> bindPoses;
    std::vector<BoneSegment> segments;
    for (int tail = 0; tail < 2; ++tail) {
        engine::SceneObject* parent = &scarf;
        Vec3 previous = RestPosition(Bone::Neck);
        for (int j = 0; j < parts::ScarfJoints; ++j) {
            // The parameter runs from 0 at the neck to 1 at the tip, so a tail needs at least two
            // joints or the division is by zero.
            const Vec3 at = parts::ScarfPoint(tail, static_cast<float>(j) / (parts::ScarfJoints - 1));
            auto& joint = parent->AddChild((tail == 0 ? "TailA" : "TailB") + std::to_string(j));
            // Each joint is a child of the one before it, so its place is stored as the step from
            // there. Plain subtraction is enough because nothing in the chain is turned at rest.
            joint.SetLocalPosition(at - previous);
            // The bone number is the joint's index in the joint list, read before the joint is
            // added below. The second tail continues the count where the first one stopped. The
            // last joint of a tail begins no segment, so no vertices are weighted to it.
            if (j + 1 < parts::ScarfJoints)
                segments.push_back({at, parts::ScarfPoint(tail, static_cast<float>(j + 1) / (parts::ScarfJoints - 1)),
                                    static_cast<int>(joints.size())});
            joints.emplace_back(&joint);
            bindPoses.push_back(kit::Translate(-at));
            parent = &joint;
            previous = at;
        }
    }
    auto& cloth = scarf.Add<engine::Cloth>();
    cloth.Stiffness = 0.3f;
    cloth.Damping = 0.92f;
    cloth.TieColumns = false;
    // The cloth is given these body parts as spheres to stay out of, each tied to its bone object
    // so that it moves with the animation.
    for (auto [bone, radius] : {std::pair{Bone::Chest, 0.17f}, {Bone::Spine, 0.16f}, {Bone::Head, 0.12f}})
        cloth.Colliders.push_back({body.Find(Info(bone).Path), radius});
    cloth.SetEnabled(false);
    engine::MeshData tails = parts::ScarfTails(parts::Colours(look));
    kit::AssignSkinWeights(tails, segments, {0.05f});
    // The tails are skinned to their own joints and bind poses, not to the figure's bones, because
    // their weights count from the first scarf joint.
    renderer(model.AddChild("Scarf"), std::move(tails), std::move(joints), std::move(bindPoses));
}

}  // namespace

// Takes real slots only; Count is the size of the table and would index past its end.
std::string_view SlotName(Slot slot) { return SlotNames[static_cast<int>(slot)]; }

// Models each slot in the rest pose, weights it, then bakes occlusion across the slots together.
// The scarf's tails are not among the results, only its wrap round the neck, which comes with the
// accessories.
FigureMeshes BuildFigureMeshes(const FigureLook& look) {
    using namespace parts;
    const Palette c = Colours(look);
    FigureMeshes out;
    auto slot = [&](Slot s) -> engine::MeshData& { return out[static_cast<std::size_t>(s)]; };
    // One builder serves slot after slot. Each part must be taken out before the next is modelled,
    // or its geometry would end up in the wrong slot.
    MeshBuilder b;
    Head(b, look, c);
    HairAndHat(b, look, c);
    slot(Slot::Head) = Skinned(b, {Bone::Neck, Bone::Head}, 0.03f);
    Face(b, look, c);
    slot(Slot::Face) = b.Take();
    // The face is fixed to the head bone alone, so eyes, brows and mouth never stretch when the
    // neck bends.
    kit::BindToBone(slot(Slot::Face), static_cast<int>(Bone::Head));
    Torso(b, look, c);
    slot(Slot::Body) = Skinned(b, {Bone::Hips, Bone::Spine, Bone::Chest, Bone::Neck}, 0.08f);
    UpperArms(b, look, c);
    // The list reaches one bone past the part at both ends, here chest and forearms. The shoulder
    // and elbow edges can then share weights with the slots they meet instead of tearing open.
    slot(Slot::Arms) = Skinned(b, {Bone::Chest, Bone::UpperArmL, Bone::UpperArmR, Bone::ForearmL, Bone::ForearmR});
    Forearms(b, look, c);
    slot(Slot::Forearms) =
        Skinned(b, {Bone::UpperArmL, Bone::UpperArmR, Bone::ForearmL, Bone::ForearmR, Bone::HandL, Bone::HandR}, 0.05f);
    Hands(b, look, c);
    slot(Slot::Hands) = Skinned(b, {Bone::ForearmL, Bone::ForearmR, Bone::HandL, Bone::HandR}, 0.02f);
    Thighs(b, look, c);
    slot(Slot::Thighs) = Skinned(b, {Bone::Hips, Bone::ThighL, Bone::ThighR, Bone::ShinL, Bone::ShinR}, 0.07f);
    Shins(b, look, c);
    slot(Slot::Shins) = Skinned(b, {Bone::ThighL, Bone::ThighR, Bone::ShinL, Bone::ShinR, Bone::FootL, Bone::FootR});
    Feet(b, look, c);
    slot(Slot::Foots) = Skinned(b, {Bone::FootL, Bone::FootR, Bone::ToeL, Bone::ToeR}, 0.03f);
    BootShafts(b, look, c);
    // BootShafts adds nothing unless the shoes are boots, so this slot is empty for other shoes.
    slot(Slot::ExternalFoots) = Skinned(b, {Bone::ShinL, Bone::ShinR, Bone::FootL, Bone::FootR}, 0.04f);
    {
        std::vector<engine::MeshData> pieces;
        for (BoundPiece& piece : Accessories(look, c)) {
            // Each piece is bound while it is still separate, because after the merge there is no
            // telling which vertices follow which bone.
            kit::BindToBone(piece.Mesh, static_cast<int>(piece.Follows));
            pieces.push_back(std::move(piece.Mesh));
        }
        std::vector<kit::SubRange> ranges;
        slot(Slot::ExternalBody) = kit::Combine(pieces, ranges);
    }
    // Occlusion over the whole person (an arm shades the flank), then handed back slot by slot.
    std::vector<engine::MeshData> all(out.begin(), out.end());
    std::vector<kit::SubRange> ranges;
    engine::MeshData whole = kit::Combine(all, ranges);
    kit::OcclusionOptions occlusion;
    occlusion.Cell = 0.03f;
    occlusion.Reach = 0.3f;
    occlusion.Rays = 8;
    occlusion.Strength = 0.45f;
    kit::BakeOcclusion(whole, occlusion);
    std::size_t first = 0;
    // Slots are cut back out of the merged colours by vertex count, in the order they were merged.
    // If the first slot has 300 vertices and the second 120, they take colours 0 to 299 and 300 to
    // 419. Neither the order nor a slot's vertex count may change between the merge and this loop.
    for (engine::MeshData& mesh : out) {
        const auto count = mesh.Positions.size();
        mesh.Colors.assign(whole.Colors.begin() + static_cast<std::ptrdiff_t>(first),
                           whole.Colors.begin() + static_cast<std::ptrdiff_t>(first + count));
        first += count;
    }
    return out;
}

// Merges after the slots are finished, so the weights and the baked occlusion are those of the
// slot meshes.
engine::MeshData BuildFigureMesh(const FigureLook& look) {
    FigureMeshes slots = BuildFigureMeshes(look);
    std::vector<engine::MeshData> all(slots.begin(), slots.end());
    std::vector<kit::SubRange> ranges;
    return kit::Combine(all, ranges);
}

engine::SceneObject& BuildFigure(engine::SceneObject& body, const FigureLook& look, const FigureOptions& options) {
    // A body that already has a skeleton keeps it, and the new meshes are bound to those bones.
    if (!body.FindChild(RootName)) BuildSkeleton(body);
    // Created on the first call and shared by every figure after that, so a change to this
    // material shows on everybody. Differences in colour between people live in the vertices.
    static const std::shared_ptr<engine::Material> material = engine::Material::Create("Diffuse");
    engine::SceneObject& model = body.AddChild("Model");
    std::vector<engine::Ref<engine::SceneObject>> bones;
    std::vector<engine::Mat4> bindPoses;
    for (const BoneInfo& bone : Bones()) {
        // The position in this list is the bone number that the weights use, so Bones() has to be
        // in Bone order.
        bones.emplace_back(body.Find(bone.Path));
        // Modelled at rest in the body's space, and bones rest unturned: the bind pose only
        // takes the joint's place away.
        bindPoses.push_back(kit::Translate(-RestPosition(bone.Id)));
    }
    auto skinned = [&](engine::SceneObject& on, engine::MeshData mesh, std::vector<engine::Ref<engine::SceneObject>> by,
                       std::vector<engine::Mat4> poses) {
        auto& r = on.Add<engine::SkinnedMeshRenderer>();
        r.Mesh = engine::Mesh::Create(std::move(mesh));
        r.Materials = {material};
        r.Bones = std::move(by);
        r.BindPoses = std::move(poses);
        r.BoundsMargin = 1.2f;  // lying, reaching and kicking go well past the standing box
    };
    auto renderer = [&](engine::SceneObject& on, engine::MeshData mesh) {
        // Bones and bind poses are passed on as copies, which lets the slot loop below use the
        // same lists again for each slot.
        skinned(on, std::move(mesh), bones, bindPoses);
    };
    if ((look.Accessories & Scarf) != 0) BuildScarf(body, model, look, skinned);
    if (options.SlotRenderers) {
        FigureMeshes slots = BuildFigureMeshes(look);
        for (int s = 0; s < SlotCount; ++s) {
            // The object is added even when its mesh is empty, so each slot can be found by name.
            // Only the renderer is left out.
            engine::SceneObject& part = model.AddChild(std::string(SlotNames[s]));
            if (!slots[static_cast<std::size_t>(s)].Empty())
                renderer(part, std::move(slots[static_cast<std::size_t>(s)]));
        }
    } else {
        renderer(model, BuildFigureMesh(look));
    }
    return model;
}

// With the hero jacket the trim colour paints the yoke, collar and cuffs, and the top colour also
// paints the bands on the scarf's tails.
FigureLook HeroLook() {
    FigureLook look;
    look.HairStyle = Hair::Crop;
    look.TopStyle = Top::HeroJacket;
    look.LegStyle = Legs::Trousers;
    look.ShoeStyle = Shoes::Boots;
    look.Accessories = Scarf | Satchel | Goggles | Gauntlet;
    look.Face = 1;
    look.Skin = 0xECB993;
    look.HairColor = 0x3A2A26;
    look.TopColor = 0xBC582C;
    look.TrimColor = 0x44546A;
    look.LegColor = 0x3F4C60;
    look.ShoeColor = 0x5C3D2E;
    look.AccentColor = 0xBC582C;
    look.Build = 0.85f;
    return look;
}

FigureLook DummyLook() {
    FigureLook look = HeroLook();
    look.Accessories = NoAccessory;
    return look;
}

namespace {

// A small deterministic generator: the same seed dresses the same person on every run.
struct Dice {
    std::uint32_t State;
    std::uint32_t Next() {
        State ^= State << 13;
        State ^= State >> 17;
        State ^= State << 5;
        return State;
    }
    template <class T, std::size_t N>
    T Pick(const T (&items)[N]) {
        return items[Next() % N];
    }
    bool Chance(int percent) { return static_cast<int>(Next() % 100) < percent; }
};

}  // namespace

FigureLook PedestrianLook(std::uint32_t seed) {
    // The multiplication wraps and spreads neighbouring seeds far apart; the added constant keeps
    // seed 0 from starting at state zero.
    Dice d{seed * 2654435761u + 0x9E3779B9u};
    // These draws are thrown away. Changing their number, or adding, removing or reordering any
    // draw below, gives existing seeds different people.
    for (int i = 0; i < 3; ++i) d.Next();
    static constexpr std::uint32_t skins[] = {0xECB993, 0xE0A884, 0xD49A74, 0xC68863, 0xF0C8A4, 0xB87A56, 0xE8B48C};
    static constexpr std::uint32_t hairs[] = {0x2E2426, 0x1F1A1C, 0x4A3328, 0x6B4A32, 0x8C8A88, 0x3A2A26, 0x5A3A2A};
    static constexpr std::uint32_t tops[] = {0xC2473A, 0x2A7F80, 0xE8AC3A, 0x35546F, 0x4F8A5E, 0xF2E8D6,
                                             0x9DBFB4, 0xD98A68, 0xA9BAC6, 0xB56A54, 0x6A4C7A, 0xEED9B4};
    static constexpr std::uint32_t legs[] = {0x3F4C60, 0x35404A, 0x6D5A4A, 0x2C3E50, 0x8A7B6A,
                                             0x4A4F5A, 0x2A7F80, 0x264653, 0xC9B79C};
    static constexpr std::uint32_t shoes[] = {0x5C3D2E, 0x2A2224, 0xF2EEE6, 0x8A5A3C, 0xC2473A, 0x35404A};
    static constexpr std::uint32_t accents[] = {0xC2473A, 0xE8AC3A, 0x2A7F80, 0x35546F, 0x4F8A5E, 0x8F3510};
    FigureLook look;
    const bool skirt = d.Chance(30);
    // Later rolls happen only if the earlier ones fail. That makes roughly 30% skirts, 10.5%
    // shorts (15% of the remaining 70%), 23.8% jeans and 35.7% trousers.
    look.LegStyle = skirt ? Legs::Skirt : (d.Chance(15) ? Legs::Shorts : (d.Chance(40) ? Legs::Jeans : Legs::Trousers));
    static constexpr Top anyTop[] = {Top::Jacket, Top::Shirt, Top::TShirt, Top::Suit, Top::Hoodie, Top::Overalls};
    static constexpr Top skirtTop[] = {Top::Blouse, Top::Shirt, Top::TShirt, Top::Jacket};
    look.TopStyle = skirt ? d.Pick(skirtTop) : d.Pick(anyTop);
    static constexpr Hair anyHair[] = {Hair::Short, Hair::Swept, Hair::Crop, Hair::Bald, Hair::Short};
    static constexpr Hair longHair[] = {Hair::Bob, Hair::Long, Hair::Bun};
    // The condition reads as (skirt or a 20% roll), and a skirt skips the roll. Short stands twice
    // in the other list, so it comes up two times in five there.
    look.HairStyle = skirt || d.Chance(20) ? d.Pick(longHair) : d.Pick(anyHair);
    static constexpr Shoes anyShoes[] = {Shoes::Shoes, Shoes::Sneakers, Shoes::Flats, Shoes::Boots};
    look.ShoeStyle = skirt ? (d.Chance(60) ? Shoes::Flats : Shoes::Sneakers) : d.Pick(anyShoes);
    look.Face = static_cast<int>(d.Next() % 8);
    look.Skin = d.Pick(skins);
    look.HairColor = d.Pick(hairs);
    look.TopColor = d.Pick(tops);
    look.TrimColor = d.Chance(50) ? 0xF6EEDC : d.Pick(tops);
    look.LegColor = d.Pick(legs);
    look.ShoeColor = d.Pick(shoes);
    if (look.ShoeStyle == Shoes::Boots && look.ShoeColor == 0xF2EEE6)
        look.ShoeColor = 0x5C3D2E;  // white boots read as socks
    look.AccentColor = d.Pick(accents);
    // Gives 0 to 0.99 in steps of a hundredth.
    look.Build = static_cast<float>(d.Next() % 100) / 100.0f;
    // The roll is made only for suits, so other tops use up no draw here.
    if (look.TopStyle == Top::Suit && d.Chance(70)) look.Accessories |= Tie;
    if (d.Chance(20)) look.Accessories |= Glasses;
    // The roll comes first, so it uses up a draw even when a bun then rules out the cap.
    if (d.Chance(15) && look.HairStyle != Hair::Bun) look.Accessories |= Cap;
    if (d.Chance(30)) look.Accessories |= ShoulderBag;
    return look;
}

// The same seed gives the same person as PedestrianLook, less the items that don't fit a seat.
FigureLook DriverLook(std::uint32_t seed) {
    FigureLook look = PedestrianLook(seed);
    look.Accessories &= ~static_cast<std::uint32_t>(ShoulderBag | Satchel | Scarf);
    return look;
}

}  // namespace content::people
