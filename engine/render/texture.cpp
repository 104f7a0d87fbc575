/*
 * Keeps RGBA pixels in memory and turns them into a GL texture at the first Bind. Loading and
 * construction therefore make no GL calls, while Bind and the destruction of a bound texture need
 * the context. Unreadable files and wrong sizes end in a grey 1x1 texture, so callers of Load
 * always get something to draw.
 */
#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <mutex>
#include <set>

#include "engine/base/log.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_HDR
#define STBI_NO_LINEAR
#include <stb_image.h>

namespace engine {

Texture::Texture(int w, int h, std::vector<std::uint8_t> texels, TextureFilter f, TextureWrap r)
    : width(w), height(h), pixels(std::move(texels)), filter(f), wrap(r) {
    // Four bytes per texel are required, since the upload reads width * height * 4 bytes: a 2x2
    // texture needs 16.
    if (width < 1 || height < 1 || pixels.size() != static_cast<std::size_t>(width) * height * 4) {
        log::Error("texture of {}x{} got {} bytes; drawing it plain", width, height, pixels.size());
        width = height = 1;
        pixels = {200, 200, 200, 255};
        fallback = true;
    }
}

Texture::~Texture() {
    if (handle) glDeleteTextures(1, &handle);
}

std::shared_ptr<Texture> Texture::Fallback() {
    // Made once and shared by every caller, so a change to it would show everywhere.
    static auto texture = [] {
        auto made = std::make_shared<Texture>(1, 1, std::vector<std::uint8_t>{200, 200, 200, 255});
        made->fallback = true;
        return made;
    }();
    return texture;
}

std::shared_ptr<Texture> Texture::White() {
    static auto texture = std::make_shared<Texture>(1, 1, std::vector<std::uint8_t>{255, 255, 255, 255});
    return texture;
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    int w = 0, h = 0, channels = 0;
    // Asking for 4 channels makes stb expand grey and RGB files, which gives the size the
    // constructor checks; channels still reports the file's own count.
    stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data) {
        static std::set<std::string> reported;
        // insert succeeds only the first time, so each path is warned about once.
        if (reported.insert(path).second)
            log::Warn("texture {} cannot be read ({}); drawing it plain", path, stbi_failure_reason());
        return Fallback();
    }
    std::vector<std::uint8_t> texels(data, data + static_cast<std::size_t>(w) * h * 4);
    stbi_image_free(data);
    return std::make_shared<Texture>(w, h, std::move(texels));
}

// Filter and wrap are set only on the first call; later ones just bind. The unit stays active
// afterwards.
void Texture::Bind(int unit) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    if (handle) {
        glBindTexture(GL_TEXTURE_2D, handle);
        return;
    }
    glGenTextures(1, &handle);
    glBindTexture(GL_TEXTURE_2D, handle);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    GLint wrapMode = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapMode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapMode);
    GLint mag = filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    GLint min = mag;
    if (filter == TextureFilter::Trilinear && (width > 1 || height > 1)) {
        glGenerateMipmap(GL_TEXTURE_2D);
        // Nearest between mip levels: trilinear costs software GL time and shows no difference here.
        min = GL_LINEAR_MIPMAP_NEAREST;
    }
    // This must be set even without mipmaps: GL's default filter expects them, and the texture
    // would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
}

}  // namespace engine
