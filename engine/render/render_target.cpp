/*
 * Owns the GL objects of an off-screen picture and makes them on first use, so constructing or
 * resizing a target that was never used needs no GL context. Drawing goes to the framebuffer from
 * DrawFramebuffer; with multisampling, Resolve must then run before the texture or ReadPixels
 * shows the result. A nonzero `framebuffer` is the mark that the objects exist.
 */
#include "engine/render/render_target.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstring>

namespace engine {

RenderTarget::RenderTarget(int w, int h, int s) : width(std::max(w, 1)), height(std::max(h, 1)), samples(s) {}

RenderTarget::~RenderTarget() { Release(); }

// The same size keeps the contents and GL names. Otherwise everything is deleted and made again at
// the next use, so names fetched earlier must be fetched anew.
void RenderTarget::Resize(int newWidth, int newHeight) {
    newWidth = std::max(newWidth, 1);
    newHeight = std::max(newHeight, 1);
    if (newWidth == width && newHeight == height) return;
    Release();
    width = newWidth;
    height = newHeight;
}

void RenderTarget::Create() {
    glGenTextures(1, &colorTexture);
    glBindTexture(GL_TEXTURE_2D, colorTexture);
    // This storage is immutable: its size can't change later, which is why Resize releases the
    // texture rather than reallocating it.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture, 0);
    glGenRenderbuffers(1, &depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
    // A GL ES 3.0 texture can't be multisampled, so drawing gets its own framebuffer of
    // renderbuffers, and the one above receives the resolved picture.
    if (samples > 1) {
        glGenFramebuffers(1, &msFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, msFramebuffer);
        glGenRenderbuffers(1, &msColor);
        glBindRenderbuffer(GL_RENDERBUFFER, msColor);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msColor);
        glGenRenderbuffers(1, &msDepth);
        glBindRenderbuffer(GL_RENDERBUFFER, msDepth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, msDepth);
    }
}

void RenderTarget::Release() {
    if (!framebuffer) return;
    GLuint framebuffers[2] = {framebuffer, msFramebuffer};
    GLuint renderbuffers[3] = {depthBuffer, msColor, msDepth};
    // GL ignores the name 0, so the multisample names may be passed even when they were never
    // made.
    glDeleteFramebuffers(2, framebuffers);
    glDeleteRenderbuffers(3, renderbuffers);
    glDeleteTextures(1, &colorTexture);
    // Zeroing makes a second Release do nothing and lets the next use call Create.
    framebuffer = colorTexture = depthBuffer = msFramebuffer = msColor = msDepth = 0;
}

std::uint32_t RenderTarget::DrawFramebuffer() {
    if (!framebuffer) Create();
    return samples > 1 ? msFramebuffer : framebuffer;
}

std::uint32_t RenderTarget::ColorTexture() {
    if (!framebuffer) Create();
    return colorTexture;
}

void RenderTarget::Resolve() {
    if (samples <= 1 || !framebuffer) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, msFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // GL ES requires identical rectangles when resolving samples. Only colour is copied; the
    // single-sample depth buffer is left alone.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// Reads the single-sample framebuffer, so multisampled drawing appears here only as of the last
// Resolve.
std::vector<std::uint8_t> RenderTarget::ReadPixels() {
    if (!framebuffer) Create();
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    // An alignment of 8 left set elsewhere would pad odd widths: 3 pixels take 12 bytes but would
    // be spaced 16 apart, overrunning the vector.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL reads bottom row first.
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> swap(row);
    // Stops at the middle: with 5 rows, 0 swaps with 4 and 1 with 3, while row 2 stays.
    for (int y = 0; y < height / 2; ++y) {
        std::uint8_t* a = pixels.data() + row * static_cast<std::size_t>(y);
        std::uint8_t* b = pixels.data() + row * static_cast<std::size_t>(height - 1 - y);
        std::memcpy(swap.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, swap.data(), row);
    }
    return pixels;
}

}  // namespace engine
