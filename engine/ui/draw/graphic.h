#pragma once
// Graphic: something an interface node draws (Image, Text). It can be disabled apart from its
// object, blocks pointers when RaycastTarget is set, and fades its alpha over game time (or real
// time), landing exactly on the target. Its material names a shader: "UI/Default", or "UI/Shine",
// a bright band across the graphic at "_ShineLocation" (0 at its left edge, 1 at its right),
// "_ShineWidth" wide (the same share of the width), brightening by "_EmissionGain". The shine's
// values are read as the graphic is drawn, so moving it changes no mesh. Other shaders are kept
// with their keywords and values, reported unsupported and drawn with the default look.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "engine/ui/draw/ui_mesh.h"

namespace engine {

class RectTransform;

class Graphic : public Component {
public:
    Vec4 Color() const { return color; }
    void SetColor(Vec4 value);
    /// Colour alpha times the running fade.
    float CurrentAlpha() const { return color.w * fadeAlpha; }
    bool RaycastTarget = true;

    /// Fades the alpha factor to `target` (0..1) over `seconds` of game time, or real time.
    void CrossFadeAlpha(float target, float seconds, bool ignoreTimeScale = false);
    float FadeAlpha() const { return fadeAlpha; }
    bool Fading() const { return fadeLeft > 0; }

    static constexpr const char* DefaultShader = "UI/Default";
    static constexpr const char* ShineShader = "UI/Shine";
    /// Whether the interface renderer draws this shader.
    static bool ShaderSupported(std::string_view shader);

    std::string MaterialName = "UI/Default";
    std::set<std::string> Keywords;
    std::map<std::string, float> MaterialValues;
    const std::string& Shader() const { return shader; }
    /// The material's shader; a change makes a new mesh.
    void SetShader(std::string name);
    bool MaterialSupported() const { return ShaderSupported(shader); }
    /// Drawn with a shader of its own (supported and not the default).
    bool OwnShader() const { return shader != DefaultShader && MaterialSupported(); }

    RectTransform& Rect() const;
    /// Writes this graphic's quads. Called only when something changed.
    virtual void Populate(MeshContext& context) = 0;
    /// Marks the canvas for a new mesh (subclasses call it from their setters).
    void LookChanged();
    /// Moves on every change of how this graphic looks.
    std::uint32_t Version() const { return version; }

    /// Advances every running fade; the interface system calls it once a frame.
    static void AdvanceFades(float deltaTime, float unscaledDeltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec4 color{1};
    std::string shader = DefaultShader;
    float fadeAlpha = 1;
    float fadeFrom = 1, fadeTo = 1, fadeLength = 0, fadeLeft = 0;
    bool fadeUnscaled = false;
    std::uint32_t version = 0;
};

}  // namespace engine
