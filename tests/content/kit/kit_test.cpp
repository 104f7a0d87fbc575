/*
 * Builds small meshes with the kit's loft, shape and mesh-builder calls and checks the results
 * against numbers worked out by hand. Most cases follow one path: calls add geometry to a
 * MeshBuilder, Take hands back a MeshData, and the test reads its triangles, normals or colours.
 * InwardFaces is the shared measure for winding, so a wrong face order in a loft, a shape or a
 * mirrored copy shows up as a count above zero. The skin case fills in vertex positions by hand,
 * and the colour case needs no mesh.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "content/kit/colour.h"
#include "content/kit/loft.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/occlusion.h"
#include "content/kit/shapes.h"
#include "content/kit/skin_weights.h"

using namespace content::kit;
using engine::MeshData;
using engine::Vec3;

namespace {

// Every triangle's front (clockwise in our left-handed frame, cross(b - a, c - a)) must point away
// from `inside`.
int InwardFaces(const MeshData& mesh, Vec3 inside) {
    // Works for shapes whose faces can all be seen from `inside`; a concave shape could give false
    // hits. A triangle with no area has a zero cross product and is not counted.
    int inward = 0;
    for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
        Vec3 a = mesh.Positions[mesh.Indices[i]], b = mesh.Positions[mesh.Indices[i + 1]],
             c = mesh.Positions[mesh.Indices[i + 2]];
        Vec3 centre = (a + b + c) / 3.0f;
        // Example: a (0,0,0), b (0,1,0), c (1,0,0) give the normal (0,0,-1). Seen from (0,0,1),
        // centre - inside is (1/3,1/3,-1), so the dot is 1 and the face points out.
        if (glm::dot(glm::cross(b - a, c - a), centre - inside) < 0) ++inward;
    }
    return inward;
}

std::vector<Ring> Cylinder(bool upwards) {
    std::vector<Ring> rings;
    for (int i = 0; i < 4; ++i) {
        float y = upwards ? static_cast<float>(i) : 3.0f - static_cast<float>(i);
        // The rotation applies first and lays the ring flat; the other way round, it would also
        // turn the y offset onto the z axis.
        rings.push_back(Place(Superellipse(1, 1, 2, 10), Translate({0, y, 0}) * RotateX(90)));
    }
    return rings;
}

}  // namespace

TEST(KitLoft, FacesPointOutwardWhicheverWayTheRingsRun) {
    for (bool upwards : {true, false})
        for (bool reversedRings : {false, true}) {
            auto rings = Cylinder(upwards);
            // Reversing the points flips the winding just as reversing the ring order does, so the
            // four combinations cover both causes and their cancelling out.
            if (reversedRings)
                for (auto& ring : rings) std::reverse(ring.begin(), ring.end());
            MeshBuilder b;
            Loft(b, rings, {.Color = [](int, int) { return engine::Vec4(1); }, .Crease = 40});
            MeshData mesh = b.Take();
            // Four rings make 3 bands of 10 quads, 60 triangles; the other 20 close the two ends.
            EXPECT_EQ(mesh.TriangleCount(), 3u * 10 * 2 + 2 * 10);
            EXPECT_EQ(InwardFaces(mesh, {0, 1.5f, 0}), 0) << upwards << reversedRings;
            // Smoothing below the crease: side normals are horizontal and point out.
            for (std::size_t v = 0; v < mesh.Positions.size(); ++v) {
                Vec3 p = mesh.Positions[v];
                // The height range keeps the rings at y = 1 and 2 and leaves out the end rings,
                // which also border the caps. The radius is 1, so the dot is the cosine of the
                // normal's tilt from straight out.
                if (p.y > 0.5f && p.y < 2.5f) EXPECT_GT(glm::dot(mesh.Normals[v], Vec3(p.x, 0, p.z)), 0.9f);
            }
        }
}

TEST(KitShapes, ClosedShapesFaceOutEvenWhenMirrored) {
    struct Case {
        const char* Name;
        std::function<void(MeshBuilder&)> Build;
        Vec3 Inside;
    };
    const engine::Vec4 white(1);
    const Case cases[] = {
        {"box", [&](MeshBuilder& b) { Box(b, {0, 1, 0}, {2, 1, 3}, white); }, {0, 1, 0}},
        {"bevelled box", [&](MeshBuilder& b) { BevelledBox(b, {0, 1, 0}, {2, 1, 3}, 0.2f, white, 3); }, {0, 1, 0}},
        {"lathe",
         [&](MeshBuilder& b) { Lathe(b, {0, 0, 0}, {{0.5f, 0}, {0.8f, 1}, {0.2f, 2}}, 12, white); },
         {0, 1, 0}},
        {"extrusion",
         [&](MeshBuilder& b) { Extrude(b, {{0, 0}, {0, 2}, {3, 2}, {3, 0}}, 0, 1, white); },
         {1.5f, 0.5f, 1}},
        {"blob",
         [&](MeshBuilder& b) { Blob(b, {0, 1, 0}, {1, 1, 1}, 0.2f, 3, [](float) { return engine::Vec4(1); }); },
         {0, 1, 0}},
        {"mirrored box",
         [&](MeshBuilder& b) {
             // The mirror moves the box from x = 2 to x = -2, hence the case's Inside. Negating
             // one axis also reverses the winding, which the builder has to make up for.
             auto at = b.At(Scale({-1, 1, 1}));
             Box(b, {2, 1, 0}, {1, 1, 1}, white);
         },
         {-2, 1, 0}},
    };
    for (const Case& c : cases) {
        MeshBuilder b;
        c.Build(b);
        MeshData mesh = b.Take();
        // An empty mesh has no inward faces either, so without this check a shape that builds
        // nothing would pass.
        EXPECT_GT(mesh.TriangleCount(), 0u) << c.Name;
        EXPECT_EQ(InwardFaces(mesh, c.Inside), 0) << c.Name;
    }
}

TEST(KitShapes, MirrorCopiesAndKeepsFacesOutward) {
    MeshBuilder b;
    Box(b, {2, 0, 0}, {1, 1, 1}, engine::Vec4(1));
    MeshData mesh = b.Take();
    MirrorX(mesh);
    // The box's 12 triangles plus 12 mirrored ones. It must hold before the copy below steps 36
    // indices in.
    ASSERT_EQ(mesh.TriangleCount(), 24u);
    MeshData left;
    // All positions are taken, because the mirrored triangles' indices count from the start of the
    // joined vertex array.
    left.Positions = mesh.Positions;
    left.Indices.assign(mesh.Indices.begin() + 36, mesh.Indices.end());
    EXPECT_EQ(InwardFaces(left, {-2, 0, 0}), 0);
    // The copies follow the originals in the same order, so the last vertex mirrors the last one
    // of the first half.
    EXPECT_NEAR(mesh.Positions[mesh.Positions.size() - 1].x, -mesh.Positions[mesh.Positions.size() / 2 - 1].x, 1e-6f);
}

TEST(KitMeshBuilder, WeldSharesCornersThatAgree) {
    MeshBuilder b;
    // Two triangles of one flat quad share two corners; a box keeps its 24 corners (its faces differ).
    b.Quad({0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}, engine::Vec4(1));
    EXPECT_EQ(b.Take().Positions.size(), 4u);
    Box(b, {0, 0, 0}, {1, 1, 1}, engine::Vec4(1));
    // Take must have emptied the builder the first time: the quad's 4 corners left behind would
    // make 28 here.
    MeshData box = b.Take();
    EXPECT_EQ(box.Positions.size(), 24u);
    EXPECT_EQ(box.TriangleCount(), 12u);
}

TEST(KitMeshBuilder, CombineKeepsEachPartsRange) {
    MeshBuilder b;
    Box(b, {0, 0, 0}, {1, 1, 1}, engine::Vec4(1));
    MeshData a = b.Take();
    b.Triangle({0, 0, 0}, {0, 1, 0}, {1, 0, 0}, engine::Vec4(1));
    MeshData c = b.Take();
    std::vector<SubRange> parts;
    MeshData joined = Combine({a, c}, parts);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[1].First, 36u);
    EXPECT_EQ(parts[1].Count, 3u);
    // Indices are rebased: the triangle's first corner, 0 in its own mesh, comes after the box's
    // 24 vertices.
    EXPECT_EQ(joined.Indices[36], 24u);
    EXPECT_EQ(joined.Colors.size(), joined.Positions.size());
}

TEST(KitSkin, WeightsFollowTheNearestBonesAndSumToOne) {
    MeshData leg;
    for (float y : {0.9f, 0.5f, 0.47f, 0.1f}) leg.Positions.push_back({0.05f, y, 0});
    // The bones meet at y = 0.48. The vertex at 0.5 is 0.05 from the upper bone and about 0.054
    // from the lower, a gap far inside the 0.1 blend; at 0.9 the gap is about 0.37, so one bone
    // takes all.
    const BoneSegment bones[] = {{{0, 0.92f, 0}, {0, 0.48f, 0}, 4}, {{0, 0.48f, 0}, {0, 0.05f, 0}, 5}};
    AssignSkinWeights(leg, bones, {.Blend = 0.1f});
    ASSERT_EQ(leg.Skin.size(), 4u);
    EXPECT_EQ(leg.Skin[0].Bones[0], 4);
    EXPECT_FLOAT_EQ(leg.Skin[0].Weights[0], 1);
    EXPECT_EQ(leg.Skin[3].Bones[0], 5);
    // At the knee both bones share.
    for (int v : {1, 2}) {
        EXPECT_GT(leg.Skin[v].Weights[1], 0.3f);
        EXPECT_NEAR(leg.Skin[v].Weights[0] + leg.Skin[v].Weights[1], 1, 1e-6f);
    }
}

TEST(KitOcclusion, CornersDarkenAndOpenFacesKeepTheirColour) {
    MeshBuilder b;
    // A floor and a wall meeting at x = 0.
    b.Quad({0, 0, -1}, {0, 0, 1}, {1, 0, 1}, {1, 0, -1}, engine::Vec4(1));
    // This corner order makes the wall face +x, towards the floor, whose own order makes it face
    // up.
    b.Quad({0, 0, -1}, {0, 1, -1}, {0, 1, 1}, {0, 0, 1}, engine::Vec4(1));
    MeshData mesh = b.Take();
    BakeOcclusion(mesh, {.Cell = 0.05f, .Reach = 1.5f, .Rays = 16, .Strength = 0.8f, .UseGround = false});
    // Both start at values that fail the checks below, so a vertex that is never found cannot pass
    // unnoticed.
    float corner = 1, open = 0;
    for (std::size_t v = 0; v < mesh.Positions.size(); ++v) {
        Vec3 p = mesh.Positions[v];
        if (p.y == 0 && p.x == 1 && mesh.Normals[v].y > 0.9f) open = mesh.Colors[v].y;
        // The wall has corners at the same place; the normal picks out the floor's.
        if (p.y == 0 && p.x == 0 && mesh.Normals[v].y > 0.9f) corner = std::min(corner, mesh.Colors[v].y);
    }
    EXPECT_GT(open, 0.85f);
    EXPECT_LT(corner, 0.7f);
}

TEST(KitColour, PaletteHexIsSquaredIntoLinearLight) {
    engine::Vec4 c = Rgb(0x80FF00);
    EXPECT_NEAR(c.x, (128.0f / 255) * (128.0f / 255), 1e-6f);
    EXPECT_FLOAT_EQ(c.y, 1);
    EXPECT_FLOAT_EQ(c.z, 0);
    // White has equal channels, so a difference between red and blue can only come from Shade.
    engine::Vec4 shaded = Shade(Rgb(0xFFFFFF), 0.5f);
    EXPECT_LT(shaded.x, shaded.z);  // shade leans blue
}
