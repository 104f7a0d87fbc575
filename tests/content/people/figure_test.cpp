/*
 * Builds people from their looks and checks the skin data, the object tree, the triangle budgets
 * and the variety of passers-by. ExpectSoundSkin does the per-vertex work for the slot test, which
 * walks bare meshes and needs no world. The hero test creates a clock and a world first, since it
 * looks its parts up by path on a scene object. The last test compares looks alone and builds no
 * mesh.
 */
#include "content/people/figure.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>
#include <tuple>

#include "content/people/skeleton.h"
#include "engine/animation/cloth.h"
#include "engine/base/clock.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"

using namespace content::people;

namespace {

// Every vertex is bound to real bones with weights that add up, and stands above the floor.
void ExpectSoundSkin(const engine::MeshData& mesh, std::size_t bones, std::string_view what) {
    // The loop below reads Positions with an index that runs over Skin, so the sizes have to match
    // before it starts. A mismatch ends this helper only, and the caller goes on to its next slot.
    ASSERT_EQ(mesh.Skin.size(), mesh.Positions.size()) << what;
    for (std::size_t v = 0; v < mesh.Skin.size(); ++v) {
        float sum = 0;
        for (int k = 0; k < 4; ++k) {
            sum += mesh.Skin[v].Weights[static_cast<std::size_t>(k)];
            // An influence with no weight moves nothing, so its bone index is left unchecked.
            if (mesh.Skin[v].Weights[static_cast<std::size_t>(k)] > 0)
                EXPECT_LT(mesh.Skin[v].Bones[static_cast<std::size_t>(k)], bones) << what;
        }
        EXPECT_NEAR(sum, 1, 1e-4f) << what;
        EXPECT_GT(mesh.Positions[v].y, -0.005f) << what;
    }
}

TEST(PeopleFigure, EverySlotIsSkinnedToTheSkeleton) {
    for (const FigureLook& look : {HeroLook(), DummyLook(), PedestrianLook(3), DriverLook(7)}) {
        const FigureMeshes slots = BuildFigureMeshes(look);
        for (Slot s : {Slot::Head, Slot::Face, Slot::Body, Slot::Arms, Slot::Forearms, Slot::Hands, Slot::Thighs,
                       Slot::Shins, Slot::Foots})
            EXPECT_FALSE(slots[static_cast<std::size_t>(s)].Empty()) << SlotName(s);
        // The nine slots above must hold a mesh for each look. The others may be empty, and only
        // what is there is checked for its skin.
        for (int s = 0; s < SlotCount; ++s)
            if (!slots[static_cast<std::size_t>(s)].Empty())
                ExpectSoundSkin(slots[static_cast<std::size_t>(s)], BoneCount, SlotName(static_cast<Slot>(s)));
    }
    EXPECT_TRUE(BuildFigureMeshes(DummyLook())[static_cast<std::size_t>(Slot::ExternalBody)].Empty());
}

TEST(PeopleFigure, TheHeroIsBuiltOnItsBodyWithSlotsAndAClothScarf) {
    engine::SimulatedClock clock;
    engine::World world(clock);
    auto& body = world.CreateObject("Hero");
    auto& model = BuildFigure(body, HeroLook(), {.SlotRenderers = true});
    ASSERT_NE(body.Find(RightHandPath), nullptr);
    std::size_t triangles = 0;
    for (int s = 0; s < SlotCount; ++s) {
        auto* part = model.FindChild(SlotName(static_cast<Slot>(s)));
        ASSERT_NE(part, nullptr) << SlotName(static_cast<Slot>(s));
        // Each slot must have its child object, but a child without a renderer is passed over, so
        // the triangle sum covers only the slots that carry one.
        if (auto* r = part->Get<engine::SkinnedMeshRenderer>()) {
            EXPECT_EQ(r->Bones.size(), static_cast<std::size_t>(BoneCount));
            triangles += r->Mesh->Data().TriangleCount();
        }
    }
    auto* scarf = body.Find("metarig/hips/spine/chest/neck/Scarf");
    ASSERT_NE(scarf, nullptr);
    auto* cloth = scarf->Get<engine::Cloth>();
    ASSERT_NE(cloth, nullptr);
    EXPECT_FALSE(cloth->Enabled());  // the player's body switches it on
    // Twenty of them are on screen at once: keep within the drawing budget.
    EXPECT_LT(triangles, 3500u);
    // A passer-by is one renderer.
    auto& passer = world.CreateObject("Passer");
    // Built without SlotRenderers, the figure has its renderer on the model object itself and not
    // on the slots' children.
    auto& one = BuildFigure(passer, PedestrianLook(11));
    auto* renderer = one.Get<engine::SkinnedMeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_LT(renderer->Mesh->Data().TriangleCount(), 3000u);
}

TEST(PeopleFigure, PassersByDiffer) {
    // The set merges equal combinations of the six values, so its size is the number of distinct
    // people. More than 25 out of 30 seeds leaves room for at most four repeats.
    std::set<std::tuple<int, int, int, std::uint32_t, std::uint32_t, int>> seen;
    for (std::uint32_t seed = 0; seed < 30; ++seed) {
        const FigureLook a = PedestrianLook(seed);
        const FigureLook b = PedestrianLook(seed);
        EXPECT_EQ(a.TopColor, b.TopColor);  // the same seed, the same person
        seen.insert({static_cast<int>(a.TopStyle), static_cast<int>(a.HairStyle), static_cast<int>(a.LegStyle),
                     a.TopColor, a.Skin, a.Face});
    }
    EXPECT_GT(seen.size(), 25u);
}

}  // namespace
