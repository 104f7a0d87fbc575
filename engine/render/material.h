#pragma once
// Material: a shader by name plus the values it reads. Shared between renderers by default; Copy
// gives a private one (what a renderer's per-object colour change needs).
//
// Shaders: "Diffuse" and "VertexLit" (the lit look: vertex colour x "_Color" x "_MainTex", sun,
// shadow, sky light, fog), "Unlit", "Transparent" (lit and blended), "Water", "Line" (reads
// "_Progress": 0 shows nothing, 1 the whole line), "Sprite" and full-screen effects such as
// "PostEffect/Drawing_Crosshatch". Unknown names draw as "Diffuse" and log once.
//
// Names the lit shaders read: "_Color" (alpha below 1 blends; components clamp to 0..1 when
// drawn), "_MainTex" with its offset and scale, "_Emission" (0..1: 0.35 for signs, 0.6 for shop
// windows), "_Gloss" (0..1), "_SpecColor".

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/types.h"

namespace engine {

class Texture;

class Material {
public:
    explicit Material(std::string shader = "Diffuse");

    static std::shared_ptr<Material> Create(std::string shader = "Diffuse");
    /// A private copy with the same values.
    std::shared_ptr<Material> Copy() const;

    const std::string& Shader() const { return shader; }
    void SetShader(std::string name) { shader = std::move(name); }

    // Named values. Reading an absent name gives `fallback`.
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name, float fallback = 0) const;
    void SetVector(std::string_view name, Vec4 value);
    Vec4 GetVector(std::string_view name, Vec4 fallback = Vec4(0)) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    void SetTextureOffset(std::string_view name, Vec2 offset);
    void SetTextureScale(std::string_view name, Vec2 scale);
    Vec2 GetTextureOffset(std::string_view name) const;
    Vec2 GetTextureScale(std::string_view name) const;
    bool HasFloat(std::string_view name) const { return floats.contains(std::string(name)); }

    // Shortcuts for "_Color" and "_MainTex".
    Vec4 Color() const { return GetVector("_Color", Vec4(1)); }
    void SetColor(Vec4 color) { SetVector("_Color", color); }
    std::shared_ptr<Texture> MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }

    /// Drawn after opaque things, back to front, blended: "_Color" alpha below 1 or a blending shader.
    bool Transparent() const;
    /// What the material is called; game code may look materials up by it. Copied by Copy().
    std::string Name;
    /// Both faces drawn (flat sprites, leaves, flags).
    bool DoubleSided = false;
    /// Whether it throws a shadow when the renderer asks for one.
    bool CastsShadows = true;

private:
    struct TextureSlot {
        std::shared_ptr<Texture> Texture;
        Vec2 Offset{0};
        Vec2 Scale{1};
    };
    std::string shader;
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, Vec4, std::less<>> vectors;
    std::map<std::string, TextureSlot, std::less<>> textures;
};

}  // namespace engine
