// The sun's shadow map: an orthographic depth picture over the ground ahead of the camera.
#include <GLES3/gl3.h>

#include <cmath>
#include <cstring>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer_internals.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

void MakeDepthMap(std::uint32_t& texture, std::uint32_t& framebuffer, int size) {
    if (texture) glDeleteTextures(1, &texture);
    if (!framebuffer) glGenFramebuffers(1, &framebuffer);
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    // Linear comparison filters 2x2 texels in one tap.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
}

void EnsureShadowMap(Renderer::Internals& in, int size) {
    if (in.ShadowSize == size && in.ShadowTexture) return;
    MakeDepthMap(in.ShadowTexture, in.ShadowFramebuffer, size);
    in.ShadowSize = size;
    in.ShadowGeneration = ~0ull;  // the picture went with the old texture
}

// Where the map lies: a 10:7 box on the ground that starts just behind the camera, its long side
// across the view. The box steps in whole metres and turns in 1/64ths of a turn, so a camera that
// moves or turns a little keeps the same placement and, while nothing moves, the map needs no redraw.
Mat4 Placement(const Camera& camera, const Light& sun, float width, int size) {
    const float height = width * 0.7f;
    Vec3 forward = camera.Owner().Forward();
    float yaw = std::atan2(forward.x, forward.z);
    const float step = glm::two_pi<float>() / 64;
    yaw = std::round(yaw / step) * step;
    Vec3 flat{std::sin(yaw), 0, std::cos(yaw)};
    Vec3 focus = camera.Owner().Position() + flat * (height * 0.42f);
    focus.x = std::round(focus.x);
    focus.z = std::round(focus.z);
    focus.y = std::max(0.0f, std::round(camera.Owner().Position().y) - 2.0f) + 3.0f;
    Vec3 toSun = -sun.Owner().Forward();
    Vec3 up = glm::abs(glm::dot(flat, toSun)) > 0.99f ? VecRight : flat;
    Mat4 view = glm::lookAtLH(focus + toSun * 150.0f, focus, up);
    // Snap to whole texels, so the edges of shadows do not crawl as the camera moves.
    Vec4 origin = view * Vec4(0, 0, 0, 1);
    float texelX = width / static_cast<float>(size), texelY = height / static_cast<float>(size);
    Vec2 snap{std::fmod(origin.x, texelX), std::fmod(origin.y, texelY)};
    view = glm::translate(Mat4(1), Vec3(-snap, 0)) * view;
    Mat4 projection = glm::orthoLH_NO(-width / 2, width / 2, -height / 2, height / 2, 1.0f, 320.0f);
    return projection * view;
}

// Appends the bits of what decides where a moving caster's shadow falls.
void AppendPose(std::vector<std::uint32_t>& out, const DrawItem& item, std::vector<Mat4>& bones) {
    auto put = [&](const Mat4& m) {
        const std::size_t at = out.size();
        out.resize(at + 16);
        std::memcpy(&out[at], glm::value_ptr(m), 64);
    };
    const auto mesh = reinterpret_cast<std::uintptr_t>(item.MeshToDraw);
    out.push_back(static_cast<std::uint32_t>(mesh));
    out.push_back(static_cast<std::uint32_t>(mesh >> 32));
    out.push_back(static_cast<std::uint32_t>(item.Part));
    put(item.Model);
    if (item.Skin) {
        item.Skin->BoneMatrices(bones);
        for (const Mat4& bone : bones) put(bone);
    }
}

void DrawCasters(Renderer::Internals& in, const std::vector<DrawItem>& casters, const Mat4& lightViewProjection,
                 FrameStats& stats) {
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
    // Faces turned to the sun cast; closed shapes lose nothing and the map fills half as many pixels.
    glEnable(GL_CULL_FACE);
    detail::ShaderProgram* current = nullptr;
    for (const DrawItem& item : casters) {
        const char* name = item.Skin ? "shadow/skinned" : item.InstanceCount > 0 ? "shadow/instanced" : "shadow";
        detail::ShaderProgram* program = NamedProgram(in, name);
        if (!program) continue;
        if (program != current) {
            program->Use();
            glUniformMatrix4fv(program->Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(lightViewProjection));
            current = program;
        }
        if (item.InstanceCount == 0)
            glUniformMatrix4fv(program->Uniform("uModel"), 1, GL_FALSE, glm::value_ptr(item.Model));
        ++stats.ShadowDraws;
        std::uint32_t drawn = DrawItemPart(in, *program, item);
        stats.ShadowTriangles += drawn;
        HandOnNowAndThen(in, drawn);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

}  // namespace

void RenderShadows(Renderer::Internals& in, const Renderer& system, Camera& camera, const Light& sun,
                   FrameStats& stats) {
    const QualityLevel& level = system.Quality();
    EnsureShadowMap(in, level.ShadowResolution);
    in.ShadowTaps4 = level.ShadowTaps >= 4;

    const float width = level.ShadowDistance;
    const Mat4 lightViewProjection = Placement(camera, sun, width, in.ShadowSize);
    const Mat4 toTexture{0.5f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 0.5f, 0, 0.5f, 0.5f, 0.5f, 1};
    in.ShadowMatrix = toTexture * lightViewProjection;
    // About one and a half texels of the map, along the normal, keeps faces from shadowing themselves.
    in.NormalOffset = 1.5f * width / static_cast<float>(in.ShadowSize);
    Frustum frustum(lightViewProjection);

    // The map is read on unit 1 by the views; it must not be bound there while it is drawn into.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
    const bool placed = in.ShadowGeneration != in.StaticGeneration || in.ShadowPlacement != lightViewProjection;
    in.MovingCasters.clear();
    in.MovingCasterScratch.clear();
    for (MeshRenderer* renderer : in.Renderers) {
        if (in.Batched.contains(renderer) || !renderer->CastShadows || !renderer->Mesh || renderer->Materials.empty())
            continue;
        Bounds box = renderer->DrawnBounds();
        if (!frustum.Intersects(box)) continue;
        auto* skin = dynamic_cast<const SkinnedMeshRenderer*>(renderer);
        Mesh* mesh = renderer->Mesh.get();
        for (int part = 0; part < mesh->PartCount(); ++part) {
            std::size_t m = std::min<std::size_t>(static_cast<std::size_t>(part), renderer->Materials.size() - 1);
            const Material* material = renderer->Materials[m].get();
            if (!material || !material->CastsShadows || material->Transparent()) continue;
            in.MovingCasters.push_back(
                {mesh, part, renderer->Materials[m].get(), renderer->Owner().DrawnLocalToWorld(), skin, true, box});
            in.MovingCasters.back().Movable = true;
            AppendPose(in.MovingCasterScratch, in.MovingCasters.back(), in.BoneScratch);
        }
    }
    GroupInstances(in, in.MovingCasters);
    // Nothing moved, the map lies where it lay and the sun stands: last frame's map is still right.
    if (placed || in.MovingCasterScratch != in.MovingCasterPoses) {
        std::swap(in.MovingCasterPoses, in.MovingCasterScratch);
        in.Casters.clear();
        for (const StaticBatch& batch : in.Batches)
            if (batch.Casts && frustum.Intersects(batch.Box))
                in.Casters.push_back(
                    {batch.Batch.get(), 0, batch.BatchMaterial.get(), Mat4(1), nullptr, true, batch.Box});
        glBindFramebuffer(GL_FRAMEBUFFER, in.ShadowFramebuffer);
        glViewport(0, 0, in.ShadowSize, in.ShadowSize);
        glClear(GL_DEPTH_BUFFER_BIT);
        DrawCasters(in, in.Casters, lightViewProjection, stats);
        DrawCasters(in, in.MovingCasters, lightViewProjection, stats);
        in.ShadowPlacement = lightViewProjection;
        in.ShadowGeneration = in.StaticGeneration;
        // The workers draw the map while this thread sets up the view that reads it.
        glFlush();
        in.TrianglesSinceFlush = 0;
    }
    glEnable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, in.ShadowTexture);
    glActiveTexture(GL_TEXTURE0);
    // Views drawn after this one read the new map.
    ++in.ViewSerial;
}

}  // namespace engine
