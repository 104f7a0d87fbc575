// The sun's shadow map: an orthographic depth picture over the ground ahead of the camera.
#include <GLES3/gl3.h>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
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

void EnsureShadowMap(Renderer::Internals& in, int size) {
    if (in.ShadowSize == size && in.ShadowTexture) return;
    if (in.ShadowTexture) glDeleteTextures(1, &in.ShadowTexture);
    if (!in.ShadowFramebuffer) glGenFramebuffers(1, &in.ShadowFramebuffer);
    glGenTextures(1, &in.ShadowTexture);
    glBindTexture(GL_TEXTURE_2D, in.ShadowTexture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    // Linear comparison filters 2x2 texels in one tap.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindFramebuffer(GL_FRAMEBUFFER, in.ShadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, in.ShadowTexture, 0);
    in.ShadowSize = size;
}

}  // namespace

void RenderShadows(Renderer::Internals& in, const Renderer& system, Camera& camera, const Light& sun,
                   FrameStats& stats) {
    const QualityLevel& level = system.Quality();
    EnsureShadowMap(in, level.ShadowResolution);
    in.ShadowTaps4 = level.ShadowTaps >= 4;

    // The map covers a 10:7 box on the ground that starts just behind the camera.
    const float width = level.ShadowDistance, height = width * 0.7f;
    Vec3 forward = camera.Owner().Forward();
    Vec3 flat =
        glm::length(Vec3(forward.x, 0, forward.z)) > 1e-4f ? glm::normalize(Vec3(forward.x, 0, forward.z)) : VecForward;
    Vec3 focus = camera.Owner().Position() + flat * (height * 0.42f);
    focus.y = std::max(0.0f, camera.Owner().Position().y - 2.0f) + 3.0f;
    Vec3 toSun = -sun.Owner().Forward();
    // Lined up with the view's ground direction, so the long side spans the street ahead.
    Vec3 up = glm::abs(glm::dot(flat, toSun)) > 0.99f ? VecRight : flat;
    Mat4 view = glm::lookAtLH(focus + toSun * 150.0f, focus, up);
    // Snap to whole texels, so the edges of shadows do not crawl as the camera moves.
    Vec4 origin = view * Vec4(0, 0, 0, 1);
    float texelX = 2 * width / 2 / static_cast<float>(in.ShadowSize),
          texelY = height / static_cast<float>(in.ShadowSize);
    Vec2 snap{std::fmod(origin.x, texelX), std::fmod(origin.y, texelY)};
    view = glm::translate(Mat4(1), Vec3(-snap, 0)) * view;
    Mat4 projection = glm::orthoLH_NO(-width / 2, width / 2, -height / 2, height / 2, 1.0f, 320.0f);
    Mat4 lightViewProjection = projection * view;
    const Mat4 toTexture{0.5f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 0.5f, 0, 0.5f, 0.5f, 0.5f, 1};
    in.ShadowMatrix = toTexture * lightViewProjection;
    // About one and a half texels of the map, along the normal, keeps faces from shadowing themselves.
    in.NormalOffset = 1.5f * width / static_cast<float>(in.ShadowSize);

    Frustum frustum(lightViewProjection);
    in.Casters.clear();
    for (const StaticBatch& batch : in.Batches)
        if (batch.Casts && frustum.Intersects(batch.Box))
            in.Casters.push_back({batch.Batch.get(), 0, batch.BatchMaterial.get(), Mat4(1), nullptr, true, batch.Box});
    for (MeshRenderer* renderer : in.Renderers) {
        if (in.Batched.contains(renderer) || !renderer->CastShadows || !renderer->Mesh || renderer->Materials.empty())
            continue;
        Bounds box = renderer->WorldBounds();
        if (!frustum.Intersects(box)) continue;
        auto* skin = dynamic_cast<const SkinnedMeshRenderer*>(renderer);
        Mesh* mesh = renderer->Mesh.get();
        for (int part = 0; part < mesh->PartCount(); ++part) {
            std::size_t m = std::min<std::size_t>(static_cast<std::size_t>(part), renderer->Materials.size() - 1);
            const Material* material = renderer->Materials[m].get();
            if (!material || !material->CastsShadows || material->Transparent()) continue;
            in.Casters.push_back(
                {mesh, part, renderer->Materials[m].get(), renderer->Owner().LocalToWorld(), skin, true, box});
        }
    }

    glBindFramebuffer(GL_FRAMEBUFFER, in.ShadowFramebuffer);
    glViewport(0, 0, in.ShadowSize, in.ShadowSize);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
    // Faces turned to the sun cast; closed shapes lose nothing and the map fills half as many pixels.
    glEnable(GL_CULL_FACE);
    detail::ShaderProgram* current = nullptr;
    for (const DrawItem& item : in.Casters) {
        detail::ShaderProgram* program = NamedProgram(in, item.Skin ? "shadow/skinned" : "shadow");
        if (!program) continue;
        if (program != current) {
            program->Use();
            glUniformMatrix4fv(program->Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(lightViewProjection));
            current = program;
        }
        glUniformMatrix4fv(program->Uniform("uModel"), 1, GL_FALSE, glm::value_ptr(item.Model));
        ++stats.ShadowDraws;
        stats.ShadowTriangles += DrawItemPart(in, *program, item);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glEnable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, in.ShadowTexture);
    glActiveTexture(GL_TEXTURE0);
    // Views drawn after this one read the new map.
    ++in.ViewSerial;
}

}  // namespace engine
