// After the cameras: screen effects, edge smoothing, overlays, the copy to the window, captures.
#include <GLES3/gl3.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer_internals.h"
#include "engine/render/screen_effect.h"
#include "engine/scene/scene_object.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace engine {

namespace {

// Creates the target on first use; after that the same object is kept and only resized, so raw
// pointers to it, such as in.Finished, stay good from frame to frame.
RenderTarget& Sized(std::unique_ptr<RenderTarget>& target, int width, int height) {
    if (!target) target = std::make_unique<RenderTarget>(width, height);
    target->Resize(width, height);
    return *target;
}

// One full-screen pass from `source` into `destination`.
void Pass(Renderer::Internals& in, detail::ShaderProgram& program, RenderTarget& source, RenderTarget& destination) {
    // Source and destination must be different targets: GL leaves the result undefined when a pass
    // samples the texture it is drawing into. FinishPicture picks its targets to keep this.
    glBindFramebuffer(GL_FRAMEBUFFER, destination.DrawFramebuffer());
    glViewport(0, 0, destination.Width(), destination.Height());
    program.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, source.ColorTexture());
    glUniform1i(program.Uniform("uSource"), 0);
    // The size of one source texel in texture coordinates, for shaders that look at neighbours: a
    // source 1280 wide gives 1/1280 across.
    glUniform2f(program.Uniform("uTexel"), 1.0f / static_cast<float>(source.Width()),
                1.0f / static_cast<float>(source.Height()));
    DrawFullScreen(in);
}

// The program must be in use already, since glUniform calls act on the current one. The picture's
// size is handed to GetVector as the fallback resolution.
void SetEffectValues(detail::ShaderProgram& program, const Material& material, int width, int height) {
    for (const char* name : {"_TimeX", "_Distortion", "_Progress"})
        glUniform1f(program.Uniform(name), material.GetFloat(name));
    Vec4 resolution = material.GetVector("_ScreenResolution", Vec4(width, height, 0, 0));
    glUniform4fv(program.Uniform("_ScreenResolution"), 1, glm::value_ptr(resolution));
}

}  // namespace

// Takes in.Scene through the active effects, then smoothing, then overlays. Each step reads the
// picture `current` points at and moves `current` on, so a skipped step just passes the last
// picture along. A null screenCamera means no effects.
void FinishPicture(Renderer::Internals& in, Renderer& renderer, Camera* screenCamera) {
    RenderTarget* current = in.Scene.get();
    const int width = current->Width(), height = current->Height();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);

    if (screenCamera) {
        std::vector<ScreenEffect*> effects;
        screenCamera->Owner().GetAll(effects);
        for (ScreenEffect* effect : effects) {
            if (!effect->IsActiveAndEnabled() || !effect->EffectMaterial) continue;
            // Runs before the material's shader and values are read, so what an effect sets on its
            // material here counts in this frame's pass.
            effect->BeforeImage(width, height);
            auto* program = NamedProgram(in, effect->EffectMaterial->Shader());
            if (!program) continue;
            // Effects swap between two targets and never write into Scene. Three effects go Scene
            // to Spare, Spare to Final, Final to Spare.
            RenderTarget& next =
                current == in.Spare.get() ? Sized(in.Final, width, height) : Sized(in.Spare, width, height);
            program->Use();
            SetEffectValues(*program, *effect->EffectMaterial, width, height);
            Pass(in, *program, *current, next);
            current = &next;
        }
    }
    if (renderer.Quality().Smoothing == AntiAliasing::Fxaa) {
        if (auto* fxaa = NamedProgram(in, "fxaa")) {
            // Takes whichever target the effects did not end in: with none or one the result lands
            // in Final, with two it is read from Final and lands in Spare.
            RenderTarget& next =
                current == in.Final.get() ? Sized(in.Spare, width, height) : Sized(in.Final, width, height);
            Pass(in, *fxaa, *current, next);
            current = &next;
        }
    }
    // ReadPixels reads from here. Overlays are drawn into this same target below, so they show up
    // in captures too.
    in.Finished = current;

    glBindFramebuffer(GL_FRAMEBUFFER, current->DrawFramebuffer());
    glViewport(0, 0, width, height);
    std::erase_if(in.Overlays, [](const Overlay& o) { return !o.Owner; });
    // Walks a copy, so a Draw call may add or remove overlays without upsetting the loop. The
    // owner is tested again because an earlier Draw may have ended it.
    for (const Overlay& overlay : std::vector<Overlay>(in.Overlays))
        if (overlay.Owner) overlay.Draw(width, height);

    // Framebuffer 0 is the window. A picture as wide as the window is copied texel for texel, any
    // other width is filtered.
    if (renderer.Present) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, current->DrawFramebuffer());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, width, height, 0, 0, renderer.ScreenWidth(), renderer.ScreenHeight(),
                          GL_COLOR_BUFFER_BIT, width == renderer.ScreenWidth() ? GL_NEAREST : GL_LINEAR);
    }
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Empty until a first frame has been finished.
std::vector<std::uint8_t> Renderer::ReadPixels() {
    if (!internals->Finished) return {};
    return internals->Finished->ReadPixels();
}

bool Renderer::Capture(const std::string& path, int multiple) {
    if (multiple < 1 || multiple > 8) {
        log::Error("capture {}: a multiple of {} is not 1 to 8", path, multiple);
        return false;
    }
    const int width = screenWidth, height = screenHeight;
    const bool present = Present;
    // The frame is drawn as if the screen were larger: 1280x720 with a multiple of 2 becomes
    // 2560x1440. Present is off so that this frame does not reach the window.
    screenWidth *= multiple;
    screenHeight *= multiple;
    Present = false;
    RenderFrame();
    auto pixels = ReadPixels();
    // The size comes from the finished target, not from the enlarged screen size, because the rows
    // written below must match the pixels read.
    int w = internals->Finished ? internals->Finished->Width() : 0,
        h = internals->Finished ? internals->Finished->Height() : 0;
    // Put back before the file is written, so a failed write leaves the renderer's settings as
    // they were.
    screenWidth = width;
    screenHeight = height;
    Present = present;
    if (pixels.empty() || !stbi_write_png(path.c_str(), w, h, 4, pixels.data(), w * 4)) {
        log::Error("capture: cannot write {}", path);
        return false;
    }
    return true;
}

}  // namespace engine
