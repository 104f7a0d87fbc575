#pragma once
// RenderTarget: an RGBA8 colour picture with depth that a camera draws into instead of the screen,
// then readable as a texture (a minimap, a shop preview) or as pixels (tests, captures).

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class RenderTarget {
public:
    /// Sizes in pixels, at least 1. `samples` above 1 draws with that much multisampling.
    RenderTarget(int width, int height, int samples = 1);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    int Width() const { return width; }
    int Height() const { return height; }
    int Samples() const { return samples; }
    /// Changes the size; the contents are lost.
    void Resize(int newWidth, int newHeight);

    /// The picture as RGBA rows, top row first.
    std::vector<std::uint8_t> ReadPixels();

    // Renderer use: the framebuffer to draw into, and the resolved colour texture.
    std::uint32_t DrawFramebuffer();
    std::uint32_t ColorTexture();
    /// Copies multisampled drawing into the texture; nothing without multisampling.
    void Resolve();

private:
    void Create();
    void Release();

    int width, height, samples;
    std::uint32_t framebuffer = 0, colorTexture = 0, depthBuffer = 0;
    std::uint32_t msFramebuffer = 0, msColor = 0, msDepth = 0;
};

}  // namespace engine
