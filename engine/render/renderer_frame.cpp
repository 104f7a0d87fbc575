// One frame: cameras in depth order, each culled, sorted and drawn, then the finish.
#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <glm/gtc/type_ptr.hpp>

#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer_internals.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

// The first directional light in the list is the sun and further directional ones are ignored.
// Other kinds are appended to `points`, which is not cleared here, so callers pass an empty
// vector.
Light* FindSun(const std::vector<Light*>& lights, std::vector<Light*>& points) {
    Light* sun = nullptr;
    for (Light* light : lights) {
        if (light->Kind == LightKind::Directional) {
            if (!sun) sun = light;
        } else {
            points.push_back(light);
        }
    }
    return sun;
}

// The range test comes first because shifting by a negative amount or by 32 and more is undefined;
// a layer outside 0..31 is never visible.
bool Visible(std::uint32_t mask, int layer) { return layer >= 0 && layer < 32 && (mask >> layer & 1u); }

// The finest mesh whose switch height the object still reaches on screen.
Mesh* PickLod(const MeshRenderer& renderer, const Bounds& box, const Camera& camera, Vec3 eye, float bias) {
    if (renderer.Lods.empty()) return renderer.Mesh.get();
    // Keeps the division below from meeting 0 when the eye sits at the centre of the box.
    float distance = std::max(glm::distance(box.Center, eye), 0.01f);
    // The share of the view's height that the box fills. With Extents.y 1, distance 10 and a 60
    // degree view, it is 2 / (20 * tan 30°), about 0.17. OrthographicSize is half the view's
    // height, so half the box is set against it.
    float screen = camera.Orthographic
                       ? box.Extents.y / camera.OrthographicSize
                       : box.Extents.y * 2 / (distance * 2 * std::tan(glm::radians(camera.FieldOfView) / 2));
    Mesh* chosen = renderer.Mesh.get();
    // The last match wins, so the list has to run from the largest switch height to the smallest.
    // At 0.17 and bias 1, heights 0.5, 0.2 and 0.1 pick the second. A larger bias switches to the
    // later meshes sooner.
    for (const MeshLod& lod : renderer.Lods)
        if (lod.Mesh && screen < lod.ScreenHeight * bias) chosen = lod.Mesh.get();
    return chosen;
}

}  // namespace

// Sends the values shared by a whole view, at most once for each program and view. The program
// must be in use already, since glUniform writes to the current one.
void SetViewUniforms(Renderer::Internals& in, detail::ShaderProgram& program, const Renderer& renderer) {
    // ProgramView remembers the ViewSerial a program was last filled for. Whoever changes the view
    // must raise ViewSerial first, or programs seen before keep the old camera's values.
    auto [it, fresh] = in.ProgramView.try_emplace(&program, in.ViewSerial);
    if (!fresh && it->second == in.ViewSerial) return;
    it->second = in.ViewSerial;
    const Environment& env = renderer.Scene;
    auto v3 = [&](const char* name, Vec3 v) { glUniform3fv(program.Uniform(name), 1, glm::value_ptr(v)); };
    glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(in.ViewProjection));
    glUniformMatrix4fv(program.Uniform("uInverseViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(glm::inverse(in.ViewProjection)));
    glUniformMatrix4fv(program.Uniform("uShadowMatrix"), 1, GL_FALSE, glm::value_ptr(in.ShadowMatrix));
    v3("uEye", in.Eye);
    v3("uAmbientDown", env.Ambient.Down);
    v3("uAmbientUp", env.Ambient.Up);
    v3("uAmbientBack", env.Ambient.Back);
    v3("uSkyHorizon", env.Sky.Horizon);
    v3("uSkyMiddle", env.Sky.Middle);
    v3("uSkyZenith", env.Sky.Zenith);
    v3("uFogLow", env.Fog.Color);
    v3("uFogHigh", env.Fog.HighColor);
    const FogSettings& fog = env.Fog;
    // Fog needs both the environment's and the camera's consent. The mode rides in the fourth
    // component: -1 for off, 1 for exponential, 0 otherwise.
    float mode = !(fog.Enabled && in.Fog) ? -1.0f : fog.Mode == FogMode::Exponential ? 1.0f : 0.0f;
    glUniform4f(program.Uniform("uFog"), fog.Start, fog.End, fog.MaxDensity, mode);
    glUniform2f(program.Uniform("uScreenSize"), in.ViewSize.x, in.ViewSize.y);
    glUniform4fv(program.Uniform("uTint"), 1, glm::value_ptr(env.ScreenTint));
    glUniform1f(program.Uniform("uVignette"), env.Vignette);
    // Wrapped each hour while still a double: a float near 3600 has steps of about 0.00024 s, but
    // they would grow with a long session and make motion jerky.
    glUniform1f(program.Uniform("uTime"), static_cast<float>(std::fmod(Time::GameTime(), 3600.0)));
    glUniform1f(program.Uniform("uClouds"), env.Sky.Clouds);
    glUniform2fv(program.Uniform("uWind"), 1, glm::value_ptr(env.Sky.Wind));
    glUniform1f(program.Uniform("uNormalOffset"), in.NormalOffset);
    glUniform1f(program.Uniform("uShadowTexel"), in.ShadowSize ? 1.0f / static_cast<float>(in.ShadowSize) : 0.0f);
    // Samplers hold texture unit numbers. Materials bind to unit 0, which uTexture and uSource
    // share; the shadow map has unit 1 to itself.
    glUniform1i(program.Uniform("uTexture"), 0);
    glUniform1i(program.Uniform("uShadowMap"), 1);
    glUniform1i(program.Uniform("uSource"), 0);
}

namespace {
double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
}  // namespace

// Charges the time since the previous lap to `into` and starts the next one. It adds, so several
// cameras sum up; the passes must call it in the order they run. Without glFinish it would time
// the queueing of commands, not the drawing.
void Lap(Renderer::Internals& in, double& into) {
    if (!in.TimePasses) return;
    glFinish();
    double now = SteadySeconds();
    into += (now - in.LapStart) * 1000.0;
    in.LapStart = now;
}

// Draws three vertices with no vertex data, so the shader must work out the corners from the
// vertex number. The empty vertex array keeps the last mesh's arrays out of the draw.
void DrawFullScreen(Renderer::Internals& in) {
    if (!in.EmptyVertexArray) glGenVertexArrays(1, &in.EmptyVertexArray);
    glBindVertexArray(in.EmptyVertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void Renderer::RenderFrame() {
    stats = {};
    internals->TimePasses = TimePasses;
    if (TimePasses) {
        glFinish();
        internals->LapStart = SteadySeconds();
    }
    // A renderer made static (or moving again) after it was enabled joins or leaves the batches.
    for (const MeshRenderer* renderer : internals->Renderers)
        if (renderer->Static != internals->Batched.contains(renderer)) staticDirty = true;
    // Done before any camera draws, because DrawCamera reads both Batches and Batched. FindSun is
    // called for the sun alone here; the point lights it gathers are dropped.
    if (staticDirty) {
        std::vector<Light*> points;
        BuildStaticBatches(*internals, SectorSize, Scene, FindSun(internals->Lights, points));
        staticDirty = false;
    }
    // A copy is sorted, so the joined list keeps its order, and the stable sort lets cameras of
    // equal Depth draw in that order.
    std::vector<Camera*> cameras = internals->Cameras;
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->Depth < b->Depth; });

    const QualityLevel& level = Quality();
    // 1280 x 720 at a RenderScale of 0.75 is drawn at 960 x 540. At least one pixel is kept for a
    // screen of size 0.
    int width = std::max(1, static_cast<int>(static_cast<float>(screenWidth) * level.RenderScale));
    int height = std::max(1, static_cast<int>(static_cast<float>(screenHeight) * level.RenderScale));
    int samples = level.Smoothing == AntiAliasing::Msaa4 ? 4 : 1;
    auto& scene = internals->Scene;
    // A change in sample count needs a new target; a change in size is left to Resize.
    if (!scene || scene->Samples() != samples) scene = std::make_unique<RenderTarget>(width, height, samples);
    scene->Resize(width, height);

    Camera* screenCamera = nullptr;
    // The first camera on the screen shows the world; later ones (overlays) draw over it.
    Camera* worldCamera = nullptr;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);
    for (Camera* camera : cameras) {
        if (camera->Target) {
            DrawCamera(*camera, camera->Target->Width(), camera->Target->Height(), camera->Target->DrawFramebuffer());
            // Resolved at once, so that cameras later in the order can show this picture.
            camera->Target->Resolve();
        } else {
            if (!screenCamera) {
                // The screen starts as sky or colour where the first camera does not cover it.
                glBindFramebuffer(GL_FRAMEBUFFER, scene->DrawFramebuffer());
                glViewport(0, 0, width, height);
                glClearColor(0, 0, 0, 1);
                // glClear ignores the viewport, so the whole framebuffer is cleared, including
                // parts no camera covers.
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                worldCamera = camera;
            }
            // Ends up as the last screen camera, which FinishPicture receives, while worldCamera
            // stays the first.
            screenCamera = camera;
            DrawCamera(*camera, width, height, scene->DrawFramebuffer());
        }
        ++stats.Cameras;
    }
    if (worldCamera) {
        // Developer lines go over the world camera's picture, not into render targets.
        glBindFramebuffer(GL_FRAMEBUFFER, scene->DrawFramebuffer());
        // The last camera drawn may not be the world camera, so the view is put back and the
        // serial raised; otherwise the line program would keep its earlier matrix.
        ++internals->ViewSerial;
        internals->ViewProjection = worldCamera->ViewProjection();
        internals->Eye = worldCamera->Owner().Position();
        DrawDebugLines(*internals, *this, stats);
    }
    // Comes after the developer lines so that they are part of the resolved picture.
    scene->Resolve();
    FinishPicture(*internals, *this, screenCamera);
    glBindVertexArray(0);
    Lap(*internals, stats.PassMilliseconds.Post);
}

// Draws one camera into the given framebuffer: shadows, clear, culling into two lists, opaque
// things, sky, projectors, then blended things. The view fields it sets in `in` are what the draw
// functions read, so two cameras cannot be interleaved.
void Renderer::DrawCamera(Camera& camera, int width, int height, std::uint32_t framebuffer) {
    Internals& in = *internals;
    std::vector<Light*> points;
    Light* sun = FindSun(in.Lights, points);
    // ProgramFor reads this and ShadowsOn to choose shader variants, so both are settled before
    // the first item is drawn.
    in.PointLights = !points.empty();
    const QualityLevel& level = Quality();

    // The sun's map follows each camera that draws with shadows; an overlay without leaves it be.
    in.Instances.clear();
    in.ShadowsOn = camera.Shadows && sun && sun->Shadows && level.ShadowResolution > 0;
    // Runs before the camera's framebuffer and viewport are bound, since it draws into the sun's
    // map instead.
    if (in.ShadowsOn) RenderShadows(in, *this, camera, *sun, stats);
    Lap(in, stats.PassMilliseconds.Shadow);

    // Rect holds fractions of the picture: (0.5, 0, 0.5, 1) on 1280 x 720 gives x 640, width 640
    // and the full height. A camera with a target always fills it.
    Vec4 rect = camera.Target ? Vec4(0, 0, 1, 1) : camera.Rect;
    int x = static_cast<int>(rect.x * static_cast<float>(width)),
        y = static_cast<int>(rect.y * static_cast<float>(height));
    int w = std::max(1, static_cast<int>(rect.z * static_cast<float>(width)));
    int h = std::max(1, static_cast<int>(rect.w * static_cast<float>(height)));
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(x, y, w, h);
    // glClear obeys the scissor box but not the viewport. Without it, a camera in a corner would
    // wipe the others' pictures.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    if (camera.Clear == CameraClear::Color) {
        Vec4 c = camera.BackgroundColor;
        glClearColor(c.x, c.y, c.z, c.w);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (camera.Clear != CameraClear::Nothing) {
        // Colour is left as it is: the sky will cover it later, or the picture underneath is meant
        // to stay.
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);

    ++in.ViewSerial;
    in.ViewProjection = camera.ViewProjection();
    in.Eye = camera.Owner().Position();
    in.ViewUp = camera.Owner().Up();
    in.ViewSize = {w, h};
    in.Fog = camera.Fog;
    Frustum frustum(in.ViewProjection);
    std::uint32_t mask = camera.CullingMask;

    in.Opaque.clear();
    in.Blended.clear();
    auto add = [&](DrawItem item) {
        // Measured to the centre of the box; both sorts below depend on it.
        item.Distance = glm::distance(item.Box.Center, in.Eye);
        (item.MaterialToUse->Transparent() ? in.Blended : in.Opaque).push_back(item);
    };
    for (const StaticBatch& batch : in.Batches) {
        if (!Visible(mask, batch.Layer)) continue;
        if (!frustum.Intersects(batch.Box)) {
            ++stats.Culled;
            continue;
        }
        // A batch's vertices are already in world space, so its model matrix is the identity.
        add({batch.Batch.get(), 0, batch.BatchMaterial.get(), Mat4(1), nullptr, batch.Receives, batch.Box, 0,
             batch.Prelit});
    }
    for (MeshRenderer* renderer : in.Renderers) {
        // Batched renderers were drawn into a batch's mesh already and would otherwise appear
        // twice.
        if (in.Batched.contains(renderer) || !renderer->Mesh || renderer->Materials.empty()) continue;
        if (!Visible(mask, renderer->Owner().Layer())) continue;
        Bounds box = renderer->DrawnBounds();
        if (!frustum.Intersects(box)) {
            ++stats.Culled;
            continue;
        }
        auto* skin = dynamic_cast<const SkinnedMeshRenderer*>(renderer);
        // Skinned renderers keep their full mesh at any distance.
        Mesh* mesh = skin ? renderer->Mesh.get() : PickLod(*renderer, box, camera, in.Eye, level.LodBias);
        const Mat4 model = renderer->Owner().DrawnLocalToWorld();
        for (int part = 0; part < mesh->PartCount(); ++part) {
            // Parts beyond the last material reuse it: three parts with two materials take 0, 1,
            // 1. A null material leaves its part undrawn.
            std::size_t m = std::min<std::size_t>(static_cast<std::size_t>(part), renderer->Materials.size() - 1);
            if (!renderer->Materials[m]) continue;
            DrawItem item{mesh, part, renderer->Materials[m].get(), model, skin, renderer->ReceiveShadows, box};
            item.Movable = true;
            add(item);
        }
    }
    // Only opaque copies are grouped; blended ones each need their own place in the back-to-front
    // order.
    GroupInstances(in, in.Opaque);
    // Near things first, so hidden pixels fail the depth test before they are shaded: on software GL
    // shading pixels costs far more than switching materials.
    std::sort(in.Opaque.begin(), in.Opaque.end(), [](const DrawItem& a, const DrawItem& b) {
        // Sorts by the nearest the box could be, not by its centre. Ground 50 away with a half
        // diagonal of 60 counts as 0 and goes before a crate at 10 with 1, which counts as 9. Ties
        // go by material, which saves uploads in DrawItems.
        float da = std::max(a.Distance - glm::length(a.Box.Extents), 0.0f);
        float db = std::max(b.Distance - glm::length(b.Box.Extents), 0.0f);
        if (da != db) return da < db;
        return a.MaterialToUse < b.MaterialToUse;
    });
    std::sort(in.Blended.begin(), in.Blended.end(),
              [](const DrawItem& a, const DrawItem& b) { return a.Distance > b.Distance; });

    // Sets the state DrawItems assumes, whatever was drawn before.
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    DrawItems(in, *this, in.Opaque, points, sun, stats);
    Lap(in, stats.PassMilliseconds.Opaque);

    // After the opaque pass, so the depth test can reject covered pixels before the costly sky is
    // shaded.
    if (camera.Clear == CameraClear::Sky) {
        if (auto* sky = NamedProgram(in, "sky")) {
            sky->Use();
            SetViewUniforms(in, *sky, *this);
            if (sun) glUniform3fv(sky->Uniform("uSunDirection"), 1, glm::value_ptr(-sun->Owner().Forward()));
            glDepthMask(GL_FALSE);
            glDisable(GL_CULL_FACE);  // the screen triangle winds the other way
            DrawFullScreen(in);
            glEnable(GL_CULL_FACE);
            glDepthMask(GL_TRUE);
            ++stats.Draws;
            stats.Triangles += 1;
        }
    }

    Lap(in, stats.PassMilliseconds.Sky);
    DrawProjectors(in, *this, stats);
    // Set again because DrawProjectors turns blending off at its end, or returns early without
    // touching it.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // The depth test stays on, so opaque things still hide blended ones, but blended things do not
    // cut holes in each other.
    glDepthMask(GL_FALSE);
    DrawItems(in, *this, in.Blended, points, sun, stats);

    DrawLines(in, *this, frustum, mask, stats);
    // Must be restored: glClear leaves depth untouched while depth writes are off, so the next
    // camera would start with old depths.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    Lap(in, stats.PassMilliseconds.Blended);
}

}  // namespace engine
