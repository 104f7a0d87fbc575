#include "content/kit/colour.h"

#include <algorithm>

namespace content::kit {

engine::Vec4 Rgb(std::uint32_t hex) {
    auto channel = [&](int shift) {
        float c = static_cast<float>((hex >> shift) & 0xFFu) / 255.0f;
        return c * c;
    };
    return {channel(16), channel(8), channel(0), 1};
}

engine::Vec4 Shade(engine::Vec4 c, float k) {
    if (k >= 1) return {c.x * k, c.y * k, c.z * k, c.w};
    // In squared terms: red falls fastest, blue least, so dark corners look like sky-lit shade.
    return {c.x * k * k, c.y * (k * 0.97f + 0.03f) * (k * 0.97f + 0.03f),
            c.z * (k * 0.86f + 0.14f) * (k * 0.86f + 0.14f), c.w};
}

engine::Vec4 Mix(engine::Vec4 a, engine::Vec4 b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

}  // namespace content::kit
