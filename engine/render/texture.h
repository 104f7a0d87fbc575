#pragma once
// Texture: RGBA8 pixels with mip maps, sampled in sRGB space by the shaders (they square it).
// Missing or unreadable files log once per path and give the fallback, a plain light grey, so a
// lost picture shows as a blank surface and never ends a frame.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class TextureFilter : std::uint8_t { Nearest, Bilinear, Trilinear };
enum class TextureWrap : std::uint8_t { Repeat, Clamp };

class Texture {
public:
    /// `pixels` holds width x height RGBA texels, top row first.
    Texture(int width, int height, std::vector<std::uint8_t> pixels, TextureFilter filter = TextureFilter::Trilinear,
            TextureWrap wrap = TextureWrap::Repeat);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// A PNG, JPEG or TGA file; on failure logs once and returns the fallback.
    static std::shared_ptr<Texture> Load(const std::string& path);
    /// One grey texel; also what a material without a texture draws with (tinted by its colour).
    static std::shared_ptr<Texture> Fallback();
    static std::shared_ptr<Texture> White();

    int Width() const { return width; }
    int Height() const { return height; }
    bool IsFallback() const { return fallback; }
    const std::vector<std::uint8_t>& Pixels() const { return pixels; }

    /// Binds to the given texture unit, uploading first when needed. Renderer use.
    void Bind(int unit);

private:
    int width, height;
    std::vector<std::uint8_t> pixels;
    TextureFilter filter;
    TextureWrap wrap;
    std::uint32_t handle = 0;
    bool fallback = false;
};

}  // namespace engine
