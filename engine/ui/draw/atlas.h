#pragma once
// Atlas: one CPU-side texture page that pictures are packed into on demand, in shelves. The
// renderer uploads the rows that changed. A full atlas refuses new pictures; its owner clears it
// and packs again what is still in use.

#include <cstdint>
#include <vector>

namespace engine {

struct AtlasSlot {
    int X = 0, Y = 0, Width = 0, Height = 0;
};

class Atlas {
public:
    Atlas(int size, int channels);

    /// Room for a picture of this size plus a one-pixel gutter; false when full.
    bool Reserve(int width, int height, AtlasSlot& slot);
    /// Copies rows of `channels` bytes a pixel into a reserved slot.
    void Write(const AtlasSlot& slot, const std::uint8_t* pixels, int sourceChannels, int channelOffset = 0);
    void Clear();

    int Size() const { return size; }
    int Channels() const { return channels; }
    const std::uint8_t* Pixels() const { return pixels.data(); }
    /// Rows [DirtyFrom, DirtyTo) changed since MarkUploaded.
    int DirtyFrom() const { return dirtyFrom; }
    int DirtyTo() const { return dirtyTo; }
    void MarkUploaded() { dirtyFrom = size, dirtyTo = 0; }
    /// Moves on every Clear, so cached slots know they are stale.
    std::uint32_t Generation() const { return generation; }

private:
    int size;
    int channels;
    std::vector<std::uint8_t> pixels;
    int shelfX = 1, shelfY = 1, shelfHeight = 0;
    int dirtyFrom, dirtyTo = 0;
    std::uint32_t generation = 1;
};

}  // namespace engine
