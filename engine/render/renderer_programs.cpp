// Shader look-up: material names to programs, compiled on first use per variant.
#include <GLES3/gl3.h>

#include "engine/base/log.h"
#include "engine/render/material.h"
#include "engine/render/renderer_internals.h"
#include "engine/render/shader_sources.h"

namespace engine {

namespace {

// Turns the flag bits into the names the shader sources test: 12, which is 4 + 8, gives SHADOWS
// and SHADOW_TAPS4. A new ShaderFlag needs its line here, or its variant would compile to the same
// program under another key.
std::vector<std::string> Defines(unsigned flags) {
    std::vector<std::string> out;
    if (flags & FlagSkinned) out.emplace_back("SKINNED");
    if (flags & FlagWater) out.emplace_back("WATER");
    if (flags & FlagShadows) out.emplace_back("SHADOWS");
    if (flags & FlagShadowTaps4) out.emplace_back("SHADOW_TAPS4");
    if (flags & FlagCutout) out.emplace_back("CUTOUT");
    if (flags & FlagTextured) out.emplace_back("TEXTURED");
    if (flags & FlagGlossy) out.emplace_back("GLOSSY");
    if (flags & FlagPointLights) out.emplace_back("POINT_LIGHTS");
    if (flags & FlagPrelit) out.emplace_back("PRELIT");
    if (flags & FlagInstanced) out.emplace_back("INSTANCED");
    return out;
}

}  // namespace

// Names must match exactly, case included.
ShaderStyle StyleOf(const std::string& shader) {
    if (shader == "Diffuse" || shader == "VertexLit" || shader == "Transparent" || shader == "Standard") return {};
    if (shader == "Unlit") return {ShaderKind::Lit, 0, true};
    if (shader == "Cutout") return {ShaderKind::Lit, FlagCutout};
    if (shader == "Water") return {ShaderKind::Lit, FlagWater};
    if (shader == "Line" || shader == "Sprite") return {ShaderKind::Line};
    // A starts-with test. The style is Known for any name with this prefix; whether there is a
    // source for it is settled in NamedProgram.
    if (shader.rfind("PostEffect/", 0) == 0) return {ShaderKind::Screen};
    // An unknown name still draws as plain lit; only Known tells it apart from "Diffuse".
    return {ShaderKind::Lit, 0, false, false};
}

// Each combination of flags is its own program: textured with shadows is 32 + 4, kept as "lit/36".
// The prefix keeps these keys apart from the names NamedProgram stores in the same map.
detail::ShaderProgram* LitProgram(Renderer::Internals& in, unsigned flags) {
    std::string key = "lit/" + std::to_string(flags);
    auto& slot = in.Programs[key];
    if (!slot) {
        using namespace detail::shaders;
        // The slot is filled even when the build fails, so a broken variant is compiled once and
        // later calls just get nullptr.
        slot = std::make_unique<detail::ShaderProgram>(key, std::vector{Common, LitVertex},
                                                       std::vector{Common, LitFragment}, Defines(flags));
    }
    return slot->Ok() ? slot.get() : nullptr;
}

// For programs with fixed sources, compiled at the first request and then kept by name. Callers
// must be ready for nullptr, from an unknown name or a failed build.
detail::ShaderProgram* NamedProgram(Renderer::Internals& in, const std::string& name) {
    auto& slot = in.Programs[name];
    if (!slot) {
        using namespace detail::shaders;
        std::vector<detail::ShaderSource> vertex, fragment;
        std::vector<std::string> defines;
        // The three shadow programs share their sources and differ only in the define; DrawCasters
        // picks among them per item.
        if (name == "shadow" || name == "shadow/skinned" || name == "shadow/instanced") {
            vertex = {Common, ShadowVertex};
            fragment = {ShadowFragment};
            if (name == "shadow/skinned") defines.emplace_back("SKINNED");
            if (name == "shadow/instanced") defines.emplace_back("INSTANCED");
        } else if (name == "sky") {
            vertex = {Common, SkyVertex};
            fragment = {Common, SkyFragment};
        } else if (name == "line") {
            vertex = {Common, LineVertex};
            fragment = {Common, LineFragment};
        } else if (name == "projector") {
            vertex = {Common, ProjectorVertex};
            fragment = {Common, ProjectorFragment};
        } else if (name == "copy") {
            vertex = {ScreenVertex};
            fragment = {CopyFragment};
        } else if (name == "fxaa") {
            vertex = {ScreenVertex};
            fragment = {FxaaFragment};
        } else if (name == "PostEffect/Drawing_Crosshatch") {
            vertex = {ScreenVertex};
            fragment = {CrosshatchFragment};
        } else {
            // The slot stays empty, so asking again for an unknown name comes back here and
            // compiles nothing.
            return nullptr;
        }
        // Only the fragment stage of screen passes names its precision; the vertex one needs it too.
        if (vertex.size() == 1 && vertex[0].Text == ScreenVertex.Text)
            vertex.insert(vertex.begin(), detail::ShaderSource{"precision", "precision highp float;\n"});
        slot = std::make_unique<detail::ShaderProgram>(name, vertex, fragment, defines);
    }
    return slot->Ok() ? slot.get() : nullptr;
}

// Answers by really building the program, so the first call for a name can cost a compile and
// needs a current GL context.
bool Renderer::ShaderSupported(const std::string& name) {
    ShaderStyle style = StyleOf(name);
    // Must come first: unknown names carry the Lit kind and would otherwise be reported as
    // supported.
    if (!style.Known) return false;
    switch (style.Kind) {
        case ShaderKind::Lit:
            // Tries only the variant with the style's own flags, such as 16 for "Cutout"; those
            // with shadows, skinning and the like are built when first asked for.
            return LitProgram(*internals, style.Flags) != nullptr;
        case ShaderKind::Line:
            // "Line" and "Sprite" materials share this one program.
            return NamedProgram(*internals, "line") != nullptr;
        case ShaderKind::Screen:
            return NamedProgram(*internals, name) != nullptr;
    }
    return false;
}

}  // namespace engine
