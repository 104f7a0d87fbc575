// Drawing sorted lists of meshes and the camera-facing lines.
#include <GLES3/gl3.h>

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "engine/base/log.h"
#include "engine/render/facing_renderer.h"
#include "engine/render/ground_projector.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer_internals.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

// Picks the program for one draw and hands the material's style back through `style`. Line
// materials share one fixed program; the rest are put together from flag bits, so draws with equal
// flags share a program and DrawItems can skip the switch between them. DrawItems leaves the item
// out when the result is null.
detail::ShaderProgram* ProgramFor(Renderer::Internals& in, const Material& material, bool skinned, bool prelit,
                                  bool instanced, ShaderStyle& style) {
    style = StyleOf(material.Shader());
    // insert().second is true only the first time a name goes in, so an unknown shader is logged
    // once and not on each draw of each frame.
    if (!style.Known && in.UnknownShaders.insert(material.Shader()).second)
        log::Warn("no shader named \"{}\"; drawing with \"Diffuse\"", material.Shader());
    if (style.Kind == ShaderKind::Line) return NamedProgram(in, "line");
    unsigned flags = style.Flags;
    // Kinds other than Lit lose the flags of their style but still collect those of the item and
    // frame below.
    if (style.Kind != ShaderKind::Lit) flags = 0;
    if (skinned) flags |= FlagSkinned;
    if (in.ShadowsOn) flags |= FlagShadows;
    if (in.ShadowsOn && in.ShadowTaps4) flags |= FlagShadowTaps4;
    // Untextured materials skip the texture read, the dearest thing a software pixel does.
    if (material.MainTexture()) flags |= FlagTextured;
    // Software GL runs both sides of a branch, so reflections and point lights are variants.
    if (material.GetFloat("_Gloss") > 0 && !style.Unlit) flags |= FlagGlossy;
    if (in.PointLights) flags |= FlagPointLights;
    // A prelit item keeps just the shadow bits of what was gathered above: Shadows, Textured and
    // Glossy together become Shadows and Prelit. The instanced bit must be added after this line
    // or it would be masked away too.
    if (prelit) flags = (flags & (FlagShadows | FlagShadowTaps4)) | FlagPrelit;
    if (instanced) flags |= FlagInstanced;
    return LitProgram(in, flags);
}

// glUniform writes to the program in use, so the caller must have called Use() on this one first.
// The texture goes to unit 0, where SetViewUniforms points uTexture; a material without one gets
// plain white.
void SetMaterialUniforms(detail::ShaderProgram& program, const Material& material, const ShaderStyle& style) {
    glUniform4fv(program.Uniform("uColor"), 1, glm::value_ptr(material.Color()));
    Vec2 offset = material.GetTextureOffset("_MainTex"), scale = material.GetTextureScale("_MainTex");
    glUniform4f(program.Uniform("uUvTransform"), offset.x, offset.y, scale.x, scale.y);
    // Unlit styles ignore the material's own gloss and emission: none of the first, full of the
    // second.
    glUniform1f(program.Uniform("uGloss"), style.Unlit ? 0 : material.GetFloat("_Gloss"));
    glUniform1f(program.Uniform("uEmission"), style.Unlit ? 1 : material.GetFloat("_Emission"));
    glUniform1f(program.Uniform("_Progress"), material.GetFloat("_Progress", 1));
    auto texture = material.MainTexture();
    (texture ? texture : Texture::White())->Bind(0);
}

// Up to four point lights nearest the box that reach it.
void SetPointLights(detail::ShaderProgram& program, const Bounds& box, const std::vector<Light*>& points) {
    std::pair<float, Light*> near[4];
    int count = 0;
    for (Light* light : points) {
        Vec3 p = light->Owner().DrawnPosition();
        // Distance from the light to the surface of the box, 0 inside it. For a box with extents 1
        // around the origin and a light at (4, 0, 0), the axes give (3, -1, -1), clamped to (3, 0,
        // 0), so the gap is 3 and a light of range 2 is passed over.
        float gap = glm::length(glm::max(glm::abs(p - box.Center) - box.Extents, Vec3(0)));
        if (gap > light->Range) continue;
        if (count < 4) {
            near[count++] = {gap, light};
        } else {
            // With four found, a nearer light replaces the farthest of them: gaps 1, 5, 2, 3 and a
            // new 4 leave 1, 4, 2, 3. On a tie the earlier light stays.
            auto* worst = std::max_element(near, near + 4, [](auto& a, auto& b) { return a.first < b.first; });
            if (gap < worst->first) *worst = {gap, light};
        }
    }
    Vec4 positions[4], colors[4];
    for (int i = 0; i < count; ++i) {
        // The range travels in w and is kept at 0.01 or more, even for a light whose range is 0.
        positions[i] = Vec4(near[i].second->Owner().DrawnPosition(), std::max(near[i].second->Range, 0.01f));
        colors[i] = Vec4(near[i].second->Color * near[i].second->Intensity, 1);
    }
    // Sent even when it is 0, because a uniform keeps its last value and the previous item's
    // lights would otherwise shine on this one. The arrays are uninitialised past `count`, so no
    // more than that is uploaded.
    glUniform1i(program.Uniform("uPointCount"), count);
    if (count) {
        glUniform4fv(program.Uniform("uPointPosition"), count, glm::value_ptr(positions[0]));
        glUniform4fv(program.Uniform("uPointColor"), count, glm::value_ptr(colors[0]));
    }
}

}  // namespace

// The direction points from the scene towards the sun, hence the minus. Without a sun the colour
// is black, and a fixed direction still gives the shader a vector of length 1.
void SetSunUniforms(detail::ShaderProgram& program, const Light* sun) {
    Vec3 direction = sun ? -sun->Owner().Forward() : glm::normalize(Vec3(-0.56f, 0.54f, -0.63f));
    Vec3 color = sun ? sun->Color * sun->Intensity : Vec3(0);
    glUniform3fv(program.Uniform("uSunDirection"), 1, glm::value_ptr(direction));
    glUniform3fv(program.Uniform("uSunColor"), 1, glm::value_ptr(color));
}

// Starts the GPU on the work queued so far without waiting for it. The count lives in `in`, so it
// runs on across lists and cameras. Draws of 2500, 2500 and 1500 triangles reach 6500 and flush at
// the third; the count then restarts at 0, not at 500.
void HandOnNowAndThen(Renderer::Internals& in, std::uint32_t triangles) {
    // Measured on the street: 3000 hands on too often, 12000 leaves the workers idle for longer.
    constexpr std::uint32_t chunk = 6000;
    in.TrianglesSinceFlush += triangles;
    if (in.TrianglesSinceFlush < chunk) return;
    glFlush();
    in.TrianglesSinceFlush = 0;
}

// Draws the items in the order given, so sorting is the caller's task, as are blending and depth
// writes. Program and material are set again only when they differ from the previous item's, which
// makes runs of equal material cheap.
void DrawItems(Renderer::Internals& in, Renderer& renderer, std::vector<DrawItem>& items,
               const std::vector<Light*>& points, const Light* sun, FrameStats& stats) {
    detail::ShaderProgram* current = nullptr;
    const Material* lastMaterial = nullptr;
    // Mirrors the GL state instead of asking for it, so face culling must be on when this is
    // called. The last line of the function turns it on again for whoever comes next.
    bool cullOn = true;
    for (DrawItem& item : items) {
        const Material& material = *item.MaterialToUse;
        ShaderStyle style;
        const bool instanced = item.InstanceCount > 0;
        detail::ShaderProgram* program = ProgramFor(in, material, item.Skin != nullptr, item.Prelit, instanced, style);
        if (!program) continue;
        if (program != current) {
            program->Use();
            SetViewUniforms(in, *program, renderer);
            SetSunUniforms(*program, sun);
            current = program;
            // Uniform values belong to a program, so after a switch even the same material has to
            // be sent again.
            lastMaterial = nullptr;
        }
        if (&material != lastMaterial) {
            SetMaterialUniforms(*program, material, style);
            lastMaterial = &material;
            bool wantCull = !material.DoubleSided && style.Kind != ShaderKind::Line;
            if (wantCull != cullOn) {
                (wantCull ? glEnable : glDisable)(GL_CULL_FACE);
                cullOn = wantCull;
            }
        }
        // Instanced copies have a matrix each in in.Instances, so the single uModel and
        // uNormalMatrix are set for plain items only.
        if (!instanced) {
            glUniformMatrix4fv(program->Uniform("uModel"), 1, GL_FALSE, glm::value_ptr(item.Model));
            // The inverse transpose keeps normals at right angles to their surface under uneven
            // scale: a model stretched by 2 along x scales normals by 0.5 along x. A model scaled
            // to 0 on an axis has no inverse.
            glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.Model)));
            glUniformMatrix3fv(program->Uniform("uNormalMatrix"), 1, GL_FALSE, glm::value_ptr(normalMatrix));
        }
        glUniform1f(program->Uniform("uReceiveShadows"), item.Receive ? 1.0f : 0.0f);
        // The lights are chosen by the item's box, so copies in one instanced draw share the same
        // four at most.
        SetPointLights(*program, item.Box, points);
        ++stats.Draws;
        stats.Instances += static_cast<std::size_t>(item.InstanceCount);
        std::uint32_t drawn = DrawItemPart(in, *program, item);
        stats.Triangles += drawn;
        HandOnNowAndThen(in, drawn);
    }
    if (!cullOn) glEnable(GL_CULL_FACE);
}

// Draws one part of a mesh and returns its triangle count, copies included. The program must be in
// use with its other uniforms set; only the bones are sent from here.
std::uint32_t DrawItemPart(Renderer::Internals& in, detail::ShaderProgram& program, const DrawItem& item) {
    if (item.Skin) {
        item.Skin->BoneMatrices(in.BoneScratch);
        // Bones past MaxBones are not sent. An empty list is skipped, since BoneScratch[0] would
        // then read outside the vector.
        int count = std::min<int>(static_cast<int>(in.BoneScratch.size()), SkinnedMeshRenderer::MaxBones);
        if (count) glUniformMatrix4fv(program.Uniform("uBones"), count, GL_FALSE, glm::value_ptr(in.BoneScratch[0]));
    }
    item.MeshToDraw->Bind();
    const SubMesh& part = item.MeshToDraw->Part(item.Part);
    // First counts indices of 4 bytes, while GL wants a byte offset: First 300 becomes 1200.
    const auto* first = reinterpret_cast<const void*>(  // NOLINT(performance-no-int-to-ptr): a buffer offset
        static_cast<std::size_t>(part.First) * 4);
    if (item.InstanceCount > 0) {
        BindInstances(in, item);
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(part.Count), GL_UNSIGNED_INT, first,
                                item.InstanceCount);
        UnbindInstances();
        // A part of 36 indices drawn 10 times counts as 12 * 10 = 120 triangles.
        return part.Count / 3 * static_cast<std::uint32_t>(item.InstanceCount);
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(part.Count), GL_UNSIGNED_INT, first);
    return part.Count / 3;
}

// Rebuilds each sheet to face the current eye, then uploads and draws it on its own through one
// shared mesh. It relies on DrawCamera having set Eye and ViewUp, turned blending on and depth
// writes off.
void DrawLines(Renderer::Internals& in, Renderer& renderer, const Frustum& frustum, std::uint32_t mask,
               FrameStats& stats) {
    if (in.Facing.empty()) return;
    auto* program = NamedProgram(in, "line");
    if (!program) return;
    program->Use();
    SetViewUniforms(in, *program, renderer);
    glDisable(GL_CULL_FACE);
    if (!in.FacingMesh) in.FacingMesh = Mesh::Create({});
    MeshData ribbon;
    // Far sheets first, so nearer smoke and sparks blend over them.
    std::vector<std::pair<float, FacingRenderer*>> order;
    for (FacingRenderer* sheet : in.Facing)
        if (sheet->IsActiveAndEnabled()) order.emplace_back(glm::distance(sheet->Owner().Position(), in.Eye), sheet);
    // The distance is measured to the owner's position, not to the ribbon's own points.
    std::sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.first > b.first; });
    for (auto [distance, line] : order) {
        int layer = line->Owner().Layer();
        // The layer's range is checked before the shift, because shifting a 32-bit value by a
        // negative amount or by 32 and more is undefined.
        if (layer < 0 || layer >= 32 || !(mask >> layer & 1u) || !line->FacingMaterial) continue;
        line->BuildFacing(in.Eye, in.ViewUp, ribbon);
        if (ribbon.Empty()) continue;
        Bounds box = Bounds::FromPoints(ribbon.Positions);
        if (!frustum.Intersects(box)) {
            ++stats.Culled;
            continue;
        }
        ShaderStyle style{ShaderKind::Line};
        SetMaterialUniforms(*program, *line->FacingMaterial, style);
        // The ribbon is already in world space, which is also why its box can be tested against
        // the frustum as it is.
        glUniformMatrix4fv(program->Uniform("uModel"), 1, GL_FALSE, glm::value_ptr(Mat4(1)));
        // Counted before the move, which leaves the ribbon's contents unspecified; for the same
        // reason it is reset after the draw.
        std::size_t triangles = ribbon.TriangleCount();
        in.FacingMesh->SetData(std::move(ribbon));
        in.FacingMesh->Bind();
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(triangles * 3), GL_UNSIGNED_INT, nullptr);
        ++stats.Draws;
        stats.Triangles += triangles;
        ribbon = {};
    }
    glEnable(GL_CULL_FACE);
}

// Draws the opaque items inside each projector's frustum a second time, blended over what they
// already show. It reads in.Opaque and in.Instances, so it must run after the current camera has
// filled them and before the next one clears them.
void DrawProjectors(Renderer::Internals& in, Renderer& renderer, FrameStats& stats) {
    if (in.Projectors.empty()) return;
    auto* program = NamedProgram(in, "projector");
    if (!program) return;
    program->Use();
    SetViewUniforms(in, *program, renderer);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // The surfaces have written their depth already; these passes only add colour.
    glDepthMask(GL_FALSE);
    // Drawn over the same surfaces: pull towards the eye a little so the depth test passes.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -2);
    for (GroundProjector* projector : in.Projectors) {
        if (!projector->IsActiveAndEnabled()) continue;
        Mat4 throwMatrix = projector->ViewProjection();
        // The projector's matrix doubles as its culling volume, so items outside the throw cost no
        // draw.
        Frustum cone(throwMatrix);
        glUniformMatrix4fv(program->Uniform("uProjector"), 1, GL_FALSE, glm::value_ptr(throwMatrix));
        glUniform4fv(program->Uniform("uColor"), 1, glm::value_ptr(projector->Color));
        glUniform1f(program->Uniform("uPictured"), projector->Picture ? 1.0f : 0.0f);
        glUniform1f(program->Uniform("uDarken"), projector->Darken ? 1.0f : 0.0f);
        (projector->Picture ? projector->Picture : Texture::White())->Bind(0);
        for (const DrawItem& item : in.Opaque) {
            // Skinned bodies would need their bones here; a spot on the ground is what this is for.
            if (item.Skin || !cone.Intersects(item.Box)) continue;
            item.MeshToDraw->Bind();
            const SubMesh& part = item.MeshToDraw->Part(item.Part);
            // The projector's program draws one copy at a time: instanced items are few and far between here.
            const int copies = std::max(item.InstanceCount, 1);
            for (int copy = 0; copy < copies; ++copy) {
                // Copies of one item lie side by side in in.Instances: with FirstInstance 40, copy
                // 2 uses entry 42.
                const Mat4& model =
                    item.InstanceCount > 0
                        ? in.Instances[static_cast<std::size_t>(item.FirstInstance) + static_cast<std::size_t>(copy)]
                              .Model
                        : item.Model;
                glUniformMatrix4fv(program->Uniform("uModel"), 1, GL_FALSE, glm::value_ptr(model));
                glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(part.Count), GL_UNSIGNED_INT,
                               reinterpret_cast<const void*>(  // NOLINT(performance-no-int-to-ptr): a buffer offset
                                   static_cast<std::size_t>(part.First) * 4));
                ++stats.Draws;
                stats.Triangles += part.Count / 3;
            }
        }
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Draws the segments in one call with the framebuffer, viewport and view values the caller has
// set, then drops the expired ones. Expiry comes last, so a line whose time is already up is still
// shown once.
void DrawDebugLines(Renderer::Internals& in, Renderer& renderer, FrameStats& stats) {
    if (in.DebugLines.empty()) return;
    auto* program = NamedProgram(in, "line");
    if (program) {
        MeshData lines;
        for (const auto& segment : in.DebugLines) {
            // The line shader squares colours in; hand it linear ones.
            Vec4 linear(Vec3(segment.Color) * Vec3(segment.Color), segment.Color.w);
            // Each end gets a vertex of its own, so the indices simply count up: two segments give
            // 0, 1, 2, 3.
            for (Vec3 p : {segment.From, segment.To}) {
                lines.Indices.push_back(static_cast<std::uint32_t>(lines.Positions.size()));
                lines.Positions.push_back(p);
                lines.Normals.push_back(VecUp);
                lines.Colors.push_back(linear);
                lines.Uvs.push_back({0, 0});
            }
        }
        if (!in.DebugMesh) in.DebugMesh = Mesh::Create({});
        const auto count = static_cast<GLsizei>(lines.Indices.size());
        in.DebugMesh->SetData(std::move(lines));
        program->Use();
        SetViewUniforms(in, *program, renderer);
        glUniformMatrix4fv(program->Uniform("uModel"), 1, GL_FALSE, glm::value_ptr(Mat4(1)));
        // DrawLines uses this same program and leaves its last material's values there. White
        // colour, full progress and a white texture let the vertex colours through unchanged.
        glUniform4f(program->Uniform("uColor"), 1, 1, 1, 1);
        glUniform1f(program->Uniform("_Progress"), 1);
        Texture::White()->Bind(0);
        // Lets the lines show through whatever stands in front of them.
        glDisable(GL_DEPTH_TEST);
        in.DebugMesh->Bind();
        glDrawElements(GL_LINES, count, GL_UNSIGNED_INT, nullptr);
        glEnable(GL_DEPTH_TEST);
        ++stats.Draws;
    }
    const double now = Time::UnscaledTime();
    // Runs even when the program is missing, so undrawable lines do not pile up.
    std::erase_if(in.DebugLines, [now](const auto& segment) { return segment.Until <= now; });
}

}  // namespace engine
