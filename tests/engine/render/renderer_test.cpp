/*
 * Renders small scenes through RenderFixture and judges them by pixels read back, by the
 * renderer's draw statistics and by the log lines the fixture collects. A test builds its objects,
 * calls Draw and then samples; Draw also empties the cached picture, so a change to the scene
 * shows in Pixel only after another Draw. The sky counts as one draw of one triangle, which is why
 * expected totals are one higher than the objects alone would give. Pixel counts rows from the top
 * while WorldToScreenPoint counts from the bottom, so projected points are flipped with 89 - y on
 * the 90 pixel high screen.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/physics/layers.h"
#include "engine/render/ground_projector.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/quality.h"
#include "engine/render/render_fixture.h"
#include "engine/render/render_target.h"
#include "engine/render/screen_effect.h"
#include "engine/render/shader_program.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/render/trail_renderer.h"

using engine::Vec3;
using engine::Vec4;

TEST_F(RenderFixture, RenderFrameDrawsAMeshOverTheSky) {
    AddCube({0, 0, 4}, {1, 0, 0, 1});
    Draw();
    auto centre = Pixel(80, 45);
    EXPECT_GT(centre[0], 200);
    EXPECT_LT(centre[1], 40);
    EXPECT_LT(centre[2], 40);
    // The corner shows sky: bluer than red.
    auto corner = Pixel(2, 2);
    EXPECT_GT(corner[2], corner[0]);
    EXPECT_EQ(renderer.Stats().Draws, 2u);  // the cube and the sky
    // Six faces of two triangles make 12, and the sky adds one.
    EXPECT_EQ(renderer.Stats().Triangles, 13u);
}

TEST_F(RenderFixture, RenderFrameSkipsWhatTheCameraShouldNotSee) {
    struct Case {
        const char* Name;
        Vec3 At;
        int Layer;
        bool Enabled;
    };
    const Case cases[] = {
        {"behind the camera", {0, 0, -4}, 0, true},
        {"beyond the far clip", {0, 0, 2000}, 0, true},
        {"on a masked layer", {0, 0, 4}, 3, true},
        {"disabled", {0, 0, 4}, 0, false},
    };
    // Clears bit 3 alone, so the third case is hidden by its layer while the layer 0 cases are
    // still hidden for their own reasons.
    camera->CullingMask = ~(1u << 3);
    for (const Case& c : cases) {
        auto& cube = AddCube(c.At, {1, 0, 0, 1});
        cube.Owner().SetLayer(c.Layer);
        cube.SetEnabled(c.Enabled);
        Draw();
        // The one draw left is the sky.
        EXPECT_EQ(renderer.Stats().Draws, 1u) << c.Name;
        EXPECT_GT(Pixel(80, 45)[1], 150) << c.Name;  // sky, not the red cube
        // The cube goes at once, so that the next case starts from an empty scene and its count of
        // draws concerns its own cube.
        world.DestroyImmediate(cube.Owner());
    }
}

TEST_F(RenderFixture, StaticRenderersShareOneDrawPerSectorAndMaterial) {
    // One material for all the posts: AddCube would make a new one for each cube, and they could
    // not share a draw.
    auto material = engine::Material::Create("Unlit");
    for (int i = 0; i < 6; ++i) {
        auto& object = world.CreateObject("Post");
        object.SetPosition({static_cast<float>(i) * 0.5f + 1, 0, 8});
        auto& r = object.Add<engine::MeshRenderer>(Cube(), material);
        r.Static = true;
    }
    Draw();
    EXPECT_EQ(renderer.StaticBatchCount(), 1);
    // The six posts merge into one draw, and the sky is the other. Merging saves draws, not
    // triangles, so the next count still has 12 for each post.
    EXPECT_EQ(renderer.Stats().Draws, 2u);
    EXPECT_EQ(renderer.Stats().Triangles, 6u * 12 + 1);
    // A batch on the far side of the city lands in its own sector.
    auto& far = world.CreateObject("Far");
    far.SetPosition({500, 0, 8});
    far.Add<engine::MeshRenderer>(Cube(), material).Static = true;
    Draw();
    EXPECT_EQ(renderer.StaticBatchCount(), 2);
    // Both batches exist, but the one around x = 500 is outside the view and is counted as culled
    // instead of drawn.
    EXPECT_EQ(renderer.Stats().Culled, 1u);
}

TEST_F(RenderFixture, NearerThingsHideFartherOnesAndBlendedOnesShowThrough) {
    AddCube({0, 0, 6}, {0, 0, 1, 1});
    auto& front = AddCube({0, 0, 3}, {1, 0, 0, 1});
    Draw();
    EXPECT_GT(Pixel(80, 45)[0], 200);
    EXPECT_LT(Pixel(80, 45)[2], 40);
    // At half alpha the front cube must stop hiding the blue one, so both channels have to come
    // through in the same pixel.
    front.OwnMaterial().SetColor({1, 0, 0, 0.5f});
    Draw();
    auto mixed = Pixel(80, 45);
    EXPECT_GT(mixed[0], 100);
    EXPECT_GT(mixed[2], 100);
}

TEST_F(RenderFixture, TheSunCastsAShadowOnTheGround) {
    // The fixture starts at level 7; level 8 has a shadow map of 1024 in the quality table.
    renderer.SetQualityLevel(8);
    auto& sun = world.CreateObject("Sun");
    sun.SetForward({0.3f, -1, 0.2f});
    sun.Add<engine::Light>();
    camera->Owner().SetPosition({0, 6, -2});
    camera->Owner().SetForward({0, -1, 0.6f});
    auto& ground = AddCube({0, -0.5f, 6}, {0.8f, 0.8f, 0.8f, 1}, "Diffuse");
    // The unit cube centred at y = -0.5 and scaled by 1 in height has its top at y = 0, the plane
    // on which the shadow is worked out below.
    ground.Owner().SetLocalScale({30, 1, 30});
    auto& caster = AddCube({0, 2, 6}, {0.8f, 0.8f, 0.8f, 1}, "Diffuse");
    caster.Owner().SetLocalScale({2, 0.2f, 2});
    Draw();
    EXPECT_GT(renderer.Stats().ShadowDraws, 0u);
    // The slab's shadow falls along the sun onto the ground; a spot beside it stays in the sun.
    auto onGround = [&](Vec3 p) {
        Vec3 s = camera->WorldToScreenPoint(p);
        // The material is grey, so one channel is enough to compare brightness; green is used.
        return Pixel(static_cast<int>(s.x), 89 - static_cast<int>(s.y))[1];
    };
    Vec3 sunward = glm::normalize(Vec3(0.3f, -1, 0.2f));
    // Starts at the slab's underside, y = 2 - 0.1 = 1.9, and follows the sun down to y = 0. That
    // moves it by 1.9 * 0.3 = 0.57 in x and 1.9 * 0.2 = 0.38 in z, to (0.57, 0, 6.38).
    Vec3 shadow = Vec3(0, 1.9f, 6) + sunward * (1.9f / -sunward.y);
    // The slab is 2 wide, so its shadow spans about -0.43 to 1.57 in x, and the spot at 3.5 is
    // well clear of it.
    EXPECT_GT(onGround({3.5f, 0, 3}) - onGround({shadow.x, 0, shadow.z}), 40);
}

TEST_F(RenderFixture, CaptureWritesAPngAtAMultipleOfTheScreen) {
    AddCube({0, 0, 4}, {1, 0, 0, 1});
    auto path = (std::filesystem::temp_directory_path() / "render_capture_test.png").string();
    ASSERT_TRUE(renderer.Capture(path, 2));
    std::ifstream file(path, std::ios::binary);
    // A PNG begins with an 8 byte signature, then the length and type of its first chunk, so the
    // big-endian width is at byte 16 and the height at byte 20. These 24 bytes are all the test
    // needs.
    unsigned char header[24] = {};
    file.read(reinterpret_cast<char*>(header), sizeof header);
    auto be = [&](int at) { return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]; };
    EXPECT_EQ(header[1], 'P');
    // 160 x 90 at a multiple of 2.
    EXPECT_EQ(be(16), 320);
    EXPECT_EQ(be(20), 180);
    // A multiple of 0 and a path that cannot be opened are both reported by the return value, not
    // by an exception.
    EXPECT_FALSE(renderer.Capture(path, 0));
    EXPECT_FALSE(renderer.Capture("/nonexistent-folder/x.png", 1));
    std::filesystem::remove(path);
    // The screen size is back for the next frame.
    EXPECT_EQ(renderer.ScreenWidth(), 160);
}

TEST_F(RenderFixture, ACameraWithATargetDrawsIntoItAndLeavesTheScreen) {
    auto& second = world.CreateObject("MapCamera");
    auto& map = second.Add<engine::Camera>();
    map.Target = std::make_shared<engine::RenderTarget>(32, 32);
    map.Clear = engine::CameraClear::Color;
    // Nothing stands in front of this camera, so the target should hold the clear colour alone,
    // and a green above 250 tells it from the sky on the screen.
    map.BackgroundColor = {0, 1, 0, 1};
    map.Depth = -1;
    Draw();
    auto texels = map.Target->ReadPixels();
    EXPECT_GT(texels[1], 250);
    EXPECT_LT(texels[0], 5);
    EXPECT_LT(Pixel(80, 45)[1], 250);  // the screen still shows sky
    EXPECT_EQ(renderer.Stats().Cameras, 2);
}

TEST_F(RenderFixture, MissingTexturesAndUnknownShadersLogOnceAndStillDraw) {
    auto& cube = AddCube({0, 0, 4}, {1, 1, 1, 1});
    auto texture = engine::Texture::Load("/no/such/picture.png");
    EXPECT_TRUE(texture->IsFallback());
    // A second load of the same path must not log again.
    engine::Texture::Load("/no/such/picture.png");
    EXPECT_EQ(CountLines("/no/such/picture.png"), 1);
    cube.Materials[0]->SetMainTexture(texture);
    cube.Materials[0]->SetShader("Toon/Outline");
    // Drawn twice because a shader is looked up while drawing: a message repeated for each frame
    // would show up as a count of 2.
    Draw();
    Draw();
    EXPECT_EQ(CountLines("Toon/Outline"), 1);
    EXPECT_GT(Pixel(80, 45)[0], 100);
    // Drawing with a replacement must not make the unknown name count as supported.
    EXPECT_FALSE(renderer.ShaderSupported("Toon/Outline"));
    EXPECT_TRUE(renderer.ShaderSupported("PostEffect/Drawing_Crosshatch"));
    EXPECT_TRUE(renderer.ShaderSupported("Water"));
}

namespace {
// Counts how often the renderer calls the effect and hands the picture size to its shader.
// EffectMaterial has to be set before the first draw, since the hook uses it without checking for
// null.
class Hatching final : public engine::ScreenEffect {
public:
    int Calls = 0;

private:
    void OnRenderImage(int width, int height) override {
        ++Calls;
        EffectMaterial->SetVector("_ScreenResolution", Vec4(width, height, 0, 0));
    }
};
}  // namespace

TEST_F(RenderFixture, ScreenEffectsAndOverlaysRunAfterTheScene) {
    auto& effect = camera->Owner().Add<Hatching>();
    effect.EffectMaterial = engine::Material::Create("PostEffect/Drawing_Crosshatch");
    effect.EffectMaterial->SetFloat("_Distortion", 2);
    int overlays = 0, width = 0;
    engine::Object owner;
    // The callback refers to locals of this test, so no draw may follow once the test body has
    // ended.
    renderer.AddOverlay(owner, [&](int w, int) {
        ++overlays;
        width = w;
    });
    Draw();
    EXPECT_EQ(effect.Calls, 1);
    EXPECT_EQ(overlays, 1);
    // The overlay gets the screen's width, in pixels.
    EXPECT_EQ(width, 160);
    // Paper: the hatched sky is pale, near the paper colour.
    auto p = Pixel(3, 3);
    EXPECT_GT(p[0], 150);
}

TEST_F(RenderFixture, LinesRevealAsTheirProgressGrows) {
    auto& rope = world.CreateObject("Rope");
    auto& line = rope.Add<engine::LineRenderer>();
    line.StartWidth = line.EndWidth = 0.3f;
    line.StartColor = line.EndColor = {1, 1, 0, 1};
    const Vec3 points[] = {{-2, 0, 5}, {2, 0, 5}};
    line.SetPositions(points);
    // u runs from 0 at the first point, x = -2, to 1 at the second, x = 2, so a progress of 0.5
    // ends the line at x = 0, the middle column of the picture.
    line.FacingMaterial->SetFloat("_Progress", 0.5f);
    Draw();
    // The left half (where u < 0.5) shows yellow, the right half the sky behind.
    EXPECT_LT(Pixel(62, 45)[2], 100);
    // Columns 62 and 98 lie 18 pixels either side of the centre at 80. Yellow has no blue in it,
    // so the blue channel tells line from sky.
    EXPECT_GT(Pixel(98, 45)[2], 150);
    EXPECT_EQ(renderer.Stats().Draws, 2u);
}

TEST(RenderQuality, TheTableHasTheGameLevels) {
    auto table = engine::QualityTable();
    // An assertion that ends the test, because entry 9 is read below and needs at least ten
    // entries.
    ASSERT_GE(table.size(), 10u);
    EXPECT_EQ(table[6].Name, "Low");
    EXPECT_EQ(table[9].Name, "Ultra");
    EXPECT_EQ(table[6].ShadowResolution, 0);
    // The shadow tests pick level 8 by its number, so reordering the table would change what they
    // draw with.
    EXPECT_EQ(table[8].ShadowResolution, 1024);
    EXPECT_EQ(table[8].Smoothing, engine::AntiAliasing::Fxaa);
}

TEST_F(RenderFixture, AShaderThatFailsNamesItsFileAndLine) {
    using engine::detail::ShaderSource;
    // The fault is on the second line of the second fragment piece, after the two lines of
    // head.glsl. A number counted over the joined text would be at least 4, so the message has to
    // be mapped back to the piece and its own line.
    engine::detail::ShaderProgram broken("broken", {{"plain.vert", "void main() { gl_Position = vec4(0.0); }"}},
                                         {{"head.glsl", "precision mediump float;\nout vec4 o;"},
                                          {"broken.frag", "void main() {\n  o = vec4(missing);\n}"}},
                                         {});
    EXPECT_FALSE(broken.Ok());
    // On failure the last logged line is printed, if there is one, to show what the message looked
    // like.
    EXPECT_EQ(CountLines("broken.frag:2:"), 1) << (lines.empty() ? "" : lines.back());
}

TEST_F(RenderFixture, SkinnedMeshesFollowTheirBones) {
    // Two cubes' worth of corners: the left cube bound to bone 0, the right one to bone 1.
    engine::MeshData data;
    for (float x : {-1.0f, 1.0f}) {
        engine::MeshData cube = Cube()->Data();
        // Indices of each cube start at 0, so the second cube's are shifted by the 24 corners
        // already stored; without the shift both would draw the left one.
        auto base = static_cast<std::uint32_t>(data.Positions.size());
        for (std::size_t i = 0; i < cube.Positions.size(); ++i) {
            data.Positions.push_back(cube.Positions[i] * 0.6f + Vec3(x, 0, 0));
            data.Normals.push_back(cube.Normals[i]);
            engine::BoneWeights w;
            // Only the bone numbers are set here; the weights keep the defaults of BoneWeights.
            w.Bones = {static_cast<std::uint8_t>(x < 0 ? 0 : 1), 0, 0, 0};
            data.Skin.push_back(w);
        }
        for (auto index : cube.Indices) data.Indices.push_back(base + index);
    }
    auto& body = world.CreateObject("Body");
    body.SetPosition({0, 0, 5});
    auto& left = body.AddChild("Left");
    auto& right = body.AddChild("Right");
    auto material = engine::Material::Create("Unlit");
    material->SetColor({1, 0, 0, 1});
    auto& skin = body.Add<engine::SkinnedMeshRenderer>();
    skin.Mesh = engine::Mesh::Create(std::move(data));
    skin.Materials = {material};
    // The order matters: the numbers stored in the skin data are positions in this list, 0 for
    // left and 1 for right.
    skin.Bones = {left, right};
    // Has to come after the bones are assigned and before any of them moves, because later
    // movement is measured from this pose. Both bones sit at the body's origin, not at their
    // cubes.
    skin.CaptureBindPoses();
    Draw();
    // Turns a world x at the body's depth into a picture column. Row 45 fits both cubes, as they
    // are centred on the camera's height.
    auto column = [&](float worldX) { return static_cast<int>(camera->WorldToScreenPoint({worldX, 0, 5}).x); };
    EXPECT_GT(Pixel(column(1), 45)[0], 200);
    // Lift the right bone out of view: only the left cube stays where it was.
    right.SetLocalPosition({0, 10, 0});
    Draw();
    EXPECT_GT(Pixel(column(-1), 45)[0], 200);
    EXPECT_GT(Pixel(column(1), 45)[2], 150);  // sky where the right cube was
}

TEST_F(RenderFixture, ParticlesBurstFlowAndFade) {
    auto& fire = world.CreateObject("Sparks");
    fire.SetPosition({0, 0, 6});
    auto& sparks = fire.Add<engine::ParticleSystem>();
    sparks.Burst = 5;
    sparks.RatePerSecond = 50;
    sparks.Lifetime = 0.5f;
    sparks.Play();
    // The burst is out as soon as Play returns, before any frame has run.
    EXPECT_EQ(sparks.AliveCount(), 5);
    for (int i = 0; i < 10; ++i) world.RunFrame(0.02f);  // 0.2 s: about ten more
    // 5 from the burst and 50 * 0.2 = 10 from the rate make about 15. None has died yet, since 0.2
    // s is less than the lifetime of 0.5 s; the range leaves room for rounding at the frame edges.
    EXPECT_GE(sparks.AliveCount(), 12);
    EXPECT_LE(sparks.AliveCount(), 20);
    Draw();
    EXPECT_EQ(renderer.Stats().Draws, 2u);
    // All the particles go into one draw with two triangles each, and the sky adds the last one.
    EXPECT_EQ(renderer.Stats().Triangles, static_cast<std::size_t>(sparks.AliveCount()) * 2 + 1);
    sparks.Stop();
    // 40 frames are 0.8 s, longer than the lifetime, so even a particle born just before Stop is
    // gone.
    for (int i = 0; i < 40; ++i) world.RunFrame(0.02f);
    EXPECT_EQ(sparks.AliveCount(), 0);
}

TEST_F(RenderFixture, TrailsFollowTheirObjectAndClear) {
    auto& rocket = world.CreateObject("Rocket");
    auto& trail = rocket.Add<engine::TrailRenderer>();
    // Points last for 0.1 s, or five frames of 0.02 s, so the four frames below lose none of
    // theirs.
    trail.Time = 0.1f;
    for (int i = 0; i < 4; ++i) {
        rocket.SetPosition({0, 0, 3 + static_cast<float>(i)});
        world.RunFrame(0.02f);
    }
    EXPECT_EQ(trail.PointCount(), 4);
    for (int i = 0; i < 10; ++i) world.RunFrame(0.02f);  // standing still: old points expire
    // The 0.2 s at rest outlast the old points, and standing still must not pile up new ones: a
    // single point remains.
    EXPECT_EQ(trail.PointCount(), 1);
    trail.Clear();
    EXPECT_EQ(trail.PointCount(), 0);
}

TEST_F(RenderFixture, SpritesShowTheirTintedPicture) {
    auto& marker = world.CreateObject("Marker");
    marker.SetPosition({0, 0, 4});
    auto& sprite = marker.Add<engine::SpriteRenderer>();
    // No picture is assigned, so the green on the screen has to come from this tint.
    sprite.Color = {0, 1, 0, 1};
    sprite.Billboard = true;
    Draw();
    auto p = Pixel(80, 45);
    EXPECT_GT(p[1], 200);
    EXPECT_LT(p[0], 100);
}

TEST_F(RenderFixture, AGroundProjectorThrowsASpotOnWhatItPointsAt) {
    auto& wall = AddCube({0, 0, 6}, {0.2f, 0.2f, 0.8f, 1});
    wall.Owner().SetLocalScale({8, 8, 1});
    auto& torch = world.CreateObject("Torch");
    // The wall's front face is at z = 5.5, 3.5 ahead of the torch. A 20 degree cone is 3.5 * tan
    // 10 = 0.62 in radius there, a small spot on a wall 8 wide.
    torch.SetPosition({0, 0, 2});
    auto& spot = torch.Add<engine::GroundProjector>();
    spot.Color = {1, 1, 0, 1};
    spot.FieldOfView = 20;
    Draw();
    auto centre = Pixel(80, 45), edge = Pixel(20, 45);
    EXPECT_GT(centre[0], 200);  // yellow in the middle of the spot
    EXPECT_GT(centre[0], centre[2]);
    EXPECT_GT(edge[2], edge[0] + 60);  // the wall's own blue outside it
    // The wall, the spot thrown on it and the sky.
    EXPECT_EQ(renderer.Stats().Draws, 3u);
}

TEST_F(RenderFixture, DebugLinesShowOverEverythingForTheirTime) {
    AddCube({0, 0, 3}, {0, 0, 1, 1});
    // The line lies at z = 6, behind the cube at z = 3, so a normal depth test would hide it. It
    // is to last 0.05 s.
    renderer.DebugLine({-3, 0, 6}, {3, 0, 6}, {1, 1, 0, 1}, 0.05f);
    Draw();
    auto p = Pixel(80, 45);
    EXPECT_GT(p[0], 200);  // yellow across the blue cube in front of it
    EXPECT_LT(p[2], 100);
    // 0.1 s pass, twice the line's time, so the cube's blue is back in the next picture.
    for (int i = 0; i < 5; ++i) world.RunFrame(0.02f);
    Draw();
    EXPECT_GT(Pixel(80, 45)[2], 200);

    // An overlay camera elsewhere, drawing over the picture, does not move them off the world's.
    auto& lens = world.CreateObject("Overlay");
    lens.SetPosition({40, 0, 0});
    auto& overlay = lens.Add<engine::Camera>();
    overlay.Depth = 1;
    // Keeps the colours of the first camera's picture; together with the empty mask below, this
    // camera adds no objects that could cover the line.
    overlay.Clear = engine::CameraClear::DepthOnly;
    overlay.CullingMask = 0;
    // The first line has expired, so a new one is needed here.
    renderer.DebugLine({-3, 0, 6}, {3, 0, 6}, {1, 1, 0, 1}, 0.05f);
    Draw();
    EXPECT_GT(Pixel(80, 45)[0], 200);
}

TEST_F(RenderFixture, CopiesOfOneMeshAndMaterialDrawAsOneInstancedDraw) {
    // One mesh object for all copies. AddCube is no use here, since it makes a new mesh and a new
    // material on each call.
    auto mesh = Cube();
    auto red = engine::Material::Create("Diffuse");
    red->SetColor({1, 0, 0, 1});
    const float xs[] = {-2.5f, -1.25f, 0, 1.25f, 2.5f};
    for (float x : xs) {
        auto& object = world.CreateObject("Post");
        object.SetPosition({x, 0, 6});
        object.Add<engine::MeshRenderer>(mesh, red);
    }
    // A copy in a material of its own stays a draw of its own.
    auto blue = engine::Material::Create("Diffuse");
    blue->SetColor({0, 0, 1, 1});
    auto& odd = world.CreateObject("Odd");
    odd.SetPosition({0, 1.5f, 6});
    odd.Add<engine::MeshRenderer>(mesh, blue);
    Draw();
    EXPECT_EQ(renderer.Stats().Draws, 3u);  // the five reds, the blue, the sky
    // Counts the five reds drawn together; the single blue cube is not an instance.
    EXPECT_EQ(renderer.Stats().Instances, 5u);
    EXPECT_EQ(renderer.Stats().Triangles, 6u * 12 + 1);
    // Every copy is where its own object is.
    for (float x : xs) {
        engine::Vec3 s = camera->WorldToScreenPoint({x, 0, 6});
        auto p = Pixel(static_cast<int>(s.x), 89 - static_cast<int>(s.y));
        // There is no sun, so the shade of red is not known beforehand; comparing it with blue
        // tests the colour whatever the brightness.
        EXPECT_GT(p[0], 2 * p[2]) << "copy at x " << x;
    }
    engine::Vec3 s = camera->WorldToScreenPoint({0, 1.5f, 6});
    auto p = Pixel(static_cast<int>(s.x), 89 - static_cast<int>(s.y));
    EXPECT_GT(p[2], 2 * p[0]);
}

namespace {
/// The shadow tests' scene: the High level, a sun from above, the camera looking down at a static
/// ground slab 30 m wide.
class ShadowFixture : public RenderFixture {
protected:
    // Sets up the scene without any caster and draws nothing, so tests add their own cubes before
    // the first Draw. The ground's top is at y = 0, the height at which the tests look for
    // shadows.
    void SunOverGround() {
        renderer.SetQualityLevel(8);
        auto& sun = world.CreateObject("Sun");
        sun.SetForward({0.3f, -1, 0.2f});
        sun.Add<engine::Light>();
        camera->Owner().SetPosition({0, 6, -2});
        camera->Owner().SetForward({0, -1, 0.6f});
        auto& ground = AddCube({0, -0.5f, 6}, {0.8f, 0.8f, 0.8f, 1}, "Diffuse");
        ground.Owner().SetLocalScale({30, 1, 30});
        ground.Static = true;
    }
};
}  // namespace

TEST_F(ShadowFixture, TheShadowMapIsRedrawnOnlyWhenSomethingMoves) {
    SunOverGround();
    auto& wall = AddCube({-2, 1, 6}, {0.8f, 0.8f, 0.8f, 1}, "Diffuse");
    wall.Owner().SetLocalScale({0.5f, 2, 2});
    wall.Static = true;
    auto& mover = AddCube({2, 2, 6}, {0.8f, 0.8f, 0.8f, 1}, "Diffuse");
    mover.Owner().SetLocalScale({2, 0.2f, 2});
    // Follows the sun from a point on a caster down to y = 0 and returns the green there. From (2,
    // 1.9, 6) it arrives at (2.57, 0, 6.38). It samples the last picture and draws nothing itself.
    auto shadeAt = [&](engine::Vec3 caster) {
        engine::Vec3 down = glm::normalize(engine::Vec3(0.3f, -1, 0.2f));
        engine::Vec3 p = caster + down * (caster.y / -down.y);
        engine::Vec3 s = camera->WorldToScreenPoint(p);
        return Pixel(static_cast<int>(s.x), 89 - static_cast<int>(s.y))[1];
    };
    // Run on the spot, this also makes the first Draw, so the statistics checked next belong to
    // it. The value is kept because later draws replace the picture, and it serves as the sunlit
    // level for all the comparisons below.
    const int sunlit = [&] {
        Draw();
        engine::Vec3 s = camera->WorldToScreenPoint({0.5f, 0, 2.5f});
        return Pixel(static_cast<int>(s.x), 89 - static_cast<int>(s.y))[1];
    }();
    EXPECT_GT(renderer.Stats().ShadowDraws, 0u);
    // Nothing moved: the map stands, and both shadows are still in the picture.
    Draw();
    EXPECT_EQ(renderer.Stats().ShadowDraws, 0u);
    EXPECT_GT(sunlit - shadeAt({2, 1.9f, 6}), 40);
    // y = 1.9 lies just under the wall's top at 2, so the ray starts inside the wall and its end
    // is in the wall's shadow.
    EXPECT_GT(sunlit - shadeAt({-2, 1.9f, 6}), 40);
    // The slab moves: the map is drawn again, static casters and all.
    mover.Owner().SetPosition({2, 2, 8});
    Draw();
    // The count matches the three cubes: ground, wall and the moved slab. Drawing the slab alone
    // into an emptied map would lose the wall's shadow, which the next check looks for.
    EXPECT_EQ(renderer.Stats().ShadowDraws, 3u);
    EXPECT_GT(sunlit - shadeAt({-2, 1.9f, 6}), 40);
    // A small step of the camera keeps the map where it is; a long walk moves it.
    camera->Owner().SetPosition({0.2f, 6, -2});
    Draw();
    // A step of 0.2 must not count as movement; otherwise a walking camera would redraw the map on
    // every frame.
    EXPECT_EQ(renderer.Stats().ShadowDraws, 0u);
    camera->Owner().SetPosition({0, 6, 10});
    Draw();
    EXPECT_GT(renderer.Stats().ShadowDraws, 0u);
}

TEST_F(ShadowFixture, AnOverlayCameraWithoutShadowsLeavesTheShadowMapStanding) {
    SunOverGround();
    AddCube({2, 2, 6}, {0.8f, 0.8f, 0.8f, 1}, "Diffuse");
    // An overlay elsewhere, looking another way, drawing one layer over the picture.
    auto& lens = world.CreateObject("Overlay");
    lens.SetPosition({50, 0, 50});
    auto& overlay = lens.Add<engine::Camera>();
    overlay.Depth = 1;
    overlay.Clear = engine::CameraClear::DepthOnly;
    // No object is on layer 3, so the overlay draws nothing itself and what remains to be seen is
    // its effect on the shadow map.
    overlay.CullingMask = engine::Layers::Bit(3);
    // The case without shadows comes last, because the pixels compared after the loop are from its
    // picture.
    for (bool shadows : {true, false}) {
        overlay.Shadows = shadows;
        Draw();
        // The statistics are read after the second draw. The first one after the switch may still
        // have to put the map back where the main camera needs it.
        Draw();
        // With shadows the overlay places the map for itself, so every draw redraws it twice.
        if (shadows)
            EXPECT_GT(renderer.Stats().ShadowDraws, 0u);
        else
            EXPECT_EQ(renderer.Stats().ShadowDraws, 0u);
    }
    // The slab's shadow is still in the picture under the overlay.
    engine::Vec3 down = glm::normalize(engine::Vec3(0.3f, -1, 0.2f));
    // This caster is an unscaled cube, so its underside is at 2 - 0.5 = 1.5. The sun carries that
    // point to (2.45, 0, 6.3).
    engine::Vec3 s = camera->WorldToScreenPoint(engine::Vec3(2, 1.5f, 6) + down * (1.5f / -down.y));
    engine::Vec3 lit = camera->WorldToScreenPoint({-3, 0, 4});
    EXPECT_GT(Pixel(static_cast<int>(lit.x), 89 - static_cast<int>(lit.y))[1] -
                  Pixel(static_cast<int>(s.x), 89 - static_cast<int>(s.y))[1],
              30);
}
