#include "engine/ui/draw/ui_color.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

using UiText = UiFixture;

// Moves every character up by its index, and remembers what it was handed.
class Lift final : public Component, public TextMeshModifier {
public:
    int Calls = 0;
    std::vector<int> LineStarts;
    int Visible = 0;
    float SecondTop = 0;
    void ModifyTextMesh(TextMesh& mesh) override {
        ++Calls;
        if (mesh.Vertices.size() > 4) SecondTop = mesh.Vertices[4].y;
        LineStarts = mesh.LineStarts;
        Visible = mesh.VisibleCount;
        for (std::size_t i = 0; i < mesh.Vertices.size(); ++i) mesh.Vertices[i].y += static_cast<float>(i / 4);
    }
};

Text& MakeText(UiFixture& f, SceneObject& node, const std::string& content, float width) {
    node.Get<RectTransform>()->SetSizeDelta({width, 200});
    auto& text = node.Add<Text>();
    text.SetText(content);
    (void)f;
    return text;
}

TEST_F(UiText, WrapsChineseWithoutBlanksAndKeepsLineStarts) {
    auto& node = Node("Dialogue", {0, 0}, {0, 0});
    auto& lift = node.Add<Lift>();
    // 28-unit characters in a 120-unit box: four to a line.
    Text& text = MakeText(*this, node, "你总算来了那批货今晚", 120);
    Frame();
    EXPECT_EQ(lift.LineStarts, (std::vector<int>{0, 4, 8}));
    EXPECT_EQ(lift.Visible, 10);
    ASSERT_EQ(text.Mesh().Vertices.size(), 40u);
    // Vertices 0 to 1 span the character's width; 0 and 2 are diagonal.
    const auto& v = text.Mesh().Vertices;
    EXPECT_GT(v[1].x, v[0].x);
    EXPECT_EQ(v[1].y, v[0].y);
    EXPECT_LT(v[2].y, v[0].y);
    EXPECT_FLOAT_EQ(v[4].y, lift.SecondTop + 1);  // what the modifier wrote is what is drawn
    EXPECT_GT(text.PreferredHeight(), 3 * 28 * 0.9f);

    // A comma never opens a line: it takes the character before it along.
    text.SetText("你总算来，了");
    Frame();
    EXPECT_EQ(lift.LineStarts, (std::vector<int>{0, 3}));

    // Line breaks force lines; a Latin word wraps at its blank.
    text.SetText("go to\nthe old dock now");
    Frame();
    EXPECT_GE(lift.LineStarts.size(), 3u);
    EXPECT_EQ(lift.LineStarts[1], 5);  // after "go to" and the break
}

TEST_F(UiText, ColourTagsTintTheirCharactersOnly) {
    auto& node = Node("Line", {0, 0}, {0, 0});
    Text& text = MakeText(*this, node, "先去<color=#FF8F4D>旧码头</color>看看", 800);
    text.SetColor(HexColor("#F7EEDB"));
    Frame();
    const UiMesh* mesh = ui.MeshOf(*canvas);
    ASSERT_TRUE(mesh);
    ASSERT_EQ(mesh->Vertices.size(), 7u * 4);
    auto colorOf = [&](int character) { return mesh->Vertices[character * 4].Color; };
    EXPECT_EQ(colorOf(0), PackColor(HexColor("#F7EEDB")));
    EXPECT_EQ(colorOf(2), PackColor(HexColor("#FF8F4D")));
    EXPECT_EQ(colorOf(6), PackColor(HexColor("#F7EEDB")));
}

TEST_F(UiText, OuterBlanksCountForAlignmentAndOutlinesDrawFirst) {
    auto& plain = Node("Plain", {0, 0}, {0, 0});
    Text& a = MakeText(*this, plain, "Lv", 400);
    auto& padded = Node("Padded", {0, 0}, {0, 0});
    Text& b = MakeText(*this, padded, "  Lv", 400);
    Frame();
    EXPECT_GT(b.PreferredWidth(), a.PreferredWidth());
    EXPECT_GT(b.Mesh().Vertices[8].x, a.Mesh().Vertices[0].x);

    a.SetOutline(3, {0, 0, 0, 1});
    b.SetEnabled(false);
    Frame();
    const UiMesh* mesh = ui.MeshOf(*canvas);
    ASSERT_EQ(mesh->Vertices.size(), 2u * 4 * 2);
    EXPECT_EQ(mesh->Vertices[0].Page, static_cast<float>(UiPage::GlyphOutline));
    EXPECT_EQ(mesh->Vertices[8].Page, static_cast<float>(UiPage::GlyphFill));
}

TEST_F(UiText, AMissingGlyphLogsOnceAndShowsABox) {
    auto& node = Node("Odd", {0, 0}, {0, 0});
    Text& text = MakeText(*this, node, "\U0001FAE8\U0001FAE8 ↑", 800);
    Frame();
    text.SetFontSize(40);
    Frame();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("U+1FAE8"), std::string::npos);
    const UiMesh* mesh = ui.MeshOf(*canvas);
    // Two boxes and the arrow are drawn; the blank is not.
    EXPECT_EQ(mesh->Vertices.size(), 3u * 4);
}

}  // namespace
}  // namespace engine::testing
