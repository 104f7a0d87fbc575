#pragma once
// The GLSL of the renderer's shaders (renderer use only), each with the file name errors give.

#include "engine/render/shader_program.h"

namespace engine::detail::shaders {

extern const ShaderSource Common;       // uniforms of the scene, sky colour, fog, the final tone
extern const ShaderSource LitVertex;    // vertex lighting: sun, sky light, point lights, gloss, fog
extern const ShaderSource LitFragment;  // shadow, texture, tone
extern const ShaderSource ShadowVertex;
extern const ShaderSource ShadowFragment;
extern const ShaderSource SkyVertex;
extern const ShaderSource SkyFragment;   // gradient and drifting clouds
extern const ShaderSource ScreenVertex;  // one triangle over the screen
extern const ShaderSource CopyFragment;
extern const ShaderSource FxaaFragment;
extern const ShaderSource CrosshatchFragment;
extern const ShaderSource ProjectorVertex;
extern const ShaderSource ProjectorFragment;
extern const ShaderSource LineVertex;
extern const ShaderSource LineFragment;

}  // namespace engine::detail::shaders
