/*
 * Packs pictures into shelves that fill from left to right, and tracks the span of rows changed
 * since the last upload. A caller reserves a slot and then writes its pixels; Clear forgets every
 * slot at once and moves the generation on. Shelves start at (1, 1), so the white texel at the
 * origin is never handed out.
 */
#include "engine/ui/draw/atlas.h"

#include <algorithm>
#include <cstring>

namespace engine {

Atlas::Atlas(int size, int channels)
    : size(size), channels(channels), pixels(static_cast<std::size_t>(size) * size * channels), dirtyFrom(size) {
    // A white texel at (0, 0) for untextured shapes.
    std::fill(pixels.begin(), pixels.begin() + channels, std::uint8_t{255});
    dirtyFrom = 0;
    dirtyTo = 1;
}

bool Atlas::Reserve(int width, int height, AtlasSlot& slot) {
    if (width + 2 > size || height + 2 > size) return false;
    if (shelfX + width + 1 > size) {
        // On a 256 page with shelfX at 200, a width of 60 would need 261, so a new shelf opens
        // above the tallest picture of this one.
        shelfY += shelfHeight + 1;
        shelfX = 1;
        shelfHeight = 0;
    }
    if (shelfY + height + 1 > size) return false;
    slot = {shelfX, shelfY, width, height};
    shelfX += width + 1;
    shelfHeight = std::max(shelfHeight, height);
    return true;
}

void Atlas::Write(const AtlasSlot& slot, const std::uint8_t* source, int sourceChannels, int channelOffset) {
    for (int y = 0; y < slot.Height; ++y)
        for (int x = 0; x < slot.Width; ++x) {
            const std::uint8_t* from = source + (static_cast<std::size_t>(y) * slot.Width + x) * sourceChannels;
            std::uint8_t* to = pixels.data() + ((static_cast<std::size_t>(slot.Y + y) * size) + slot.X + x) * channels;
            // The offset lets a one-channel source fill a chosen channel of a wider page; channels
            // past the page's last are dropped.
            for (int c = 0; c < sourceChannels && c + channelOffset < channels; ++c) to[c + channelOffset] = from[c];
        }
    dirtyFrom = std::min(dirtyFrom, slot.Y);
    dirtyTo = std::max(dirtyTo, slot.Y + slot.Height);
}

void Atlas::Clear() {
    std::fill(pixels.begin() + channels, pixels.end(), std::uint8_t{0});
    shelfX = 1, shelfY = 1, shelfHeight = 0;
    dirtyFrom = 0;
    dirtyTo = size;
    ++generation;
}

}  // namespace engine
