#include "engine/ui/text/world_text.h"

#include <gtest/gtest.h>

#include "engine/render/mesh.h"
#include "engine/render/render_fixture.h"

using engine::Vec3;
using engine::Vec4;
using engine::WorldText;

class UiWorldText : public RenderFixture {
protected:
    WorldText& Sign(const std::string& text, Vec3 at, float height) {
        auto& object = world.CreateObject("Sign");
        object.SetPosition(at);
        auto& sign = object.Add<WorldText>();
        sign.SetHeight(height);
        sign.SetColor({1, 0.85f, 0.2f, 1});
        sign.SetText(text);
        return sign;
    }

    // Pixels of the sign's yellow in a box of the picture (x0..x1, y0..y1 from the top left).
    int Yellow(int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                auto p = Pixel(x, y);
                n += p[0] > 150 && p[1] > 110 && p[2] < 100;
            }
        return n;
    }
};

TEST_F(UiWorldText, AShopSignShowsItsCharactersFacingTheCamera) {
    renderer.Scene.Ambient = {{1, 1, 1}, {1, 1, 1}, {0, 0, 0}};
    auto& sign = Sign("五金店", {0, 0, 4}, 0.9f);
    Draw();
    ASSERT_NE(sign.Renderer(), nullptr);
    EXPECT_EQ(sign.CharacterCount(), 3);
    // Chinese characters are one em wide each.
    EXPECT_NEAR(sign.Size().x, 3 * 0.9f, 0.3f);
    EXPECT_EQ(renderer.Stats().Draws, 2u);
    // Strokes show in each third of the sign, and the sky between the characters' strokes.
    Vec3 left = camera->WorldToScreenPoint({-0.9f, 0, 4}), right = camera->WorldToScreenPoint({0.9f, 0, 4});
    int lx = static_cast<int>(left.x), rx = static_cast<int>(right.x);
    for (int third : {lx - 8, 80 - 8, rx - 8}) EXPECT_GT(Yellow(third, 35, third + 16, 55), 6) << third;
    EXPECT_EQ(Yellow(0, 0, 160, 20), 0);
    // A new text rebuilds the same renderer's mesh; the empty text draws nothing.
    sign.SetText("");
    Draw();
    EXPECT_EQ(renderer.Stats().Draws, 1u);
}

TEST_F(UiWorldText, ABladeSignStacksItsCharactersAndAnchorsMove) {
    auto& sign = Sign("凉茶", {0, 0, 6}, 0.5f);
    sign.SetVertical(true);
    EXPECT_GT(sign.Size().y, 1.6f * sign.Size().x);
    EXPECT_EQ(sign.CharacterCount(), 2);
    // A left anchor puts the text to the right of the object's origin.
    auto& plain = Sign("Kestrel Bay", {0, 0, 6}, 0.5f);
    plain.SetAnchor(WorldText::Anchor::Left);
    const auto& positions = plain.Renderer()->Mesh->Data().Positions;
    float lowest = 1e9f;
    for (Vec3 p : positions) lowest = std::min(lowest, p.x);
    EXPECT_GE(lowest, -0.01f);
    EXPECT_EQ(plain.CharacterCount(), 11);  // the blank counts, and draws no quad
    EXPECT_EQ(positions.size(), 10u * 4);
}
