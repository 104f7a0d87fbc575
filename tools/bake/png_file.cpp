/*
 * Encodes RGBA pixels as a complete PNG in memory, then writes it to disk in one go. WritePng
 * filters the rows, packs them with zlib and wraps the result in the three chunks, which must come
 * in the order IHDR, IDAT, IEND. Bad dimensions, a failed compression or a failed write return
 * false.
 */
#include "tools/bake/png_file.h"

#include <zlib.h>

#include <fstream>

namespace bake {

namespace {

void PutBig(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// A chunk: length, type, data, and the CRC of type and data.
void Chunk(std::vector<std::uint8_t>& file, const char* type, const std::vector<std::uint8_t>& data) {
    // The length counts the data alone; the start is taken after it so that the CRC leaves the
    // length out.
    PutBig(file, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = file.size();
    file.insert(file.end(), type, type + 4);
    file.insert(file.end(), data.begin(), data.end());
    const auto crc = crc32(0, file.data() + start, static_cast<uInt>(file.size() - start));
    PutBig(file, static_cast<std::uint32_t>(crc));
}

}  // namespace

bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
    // Widening before the multiplication keeps a large picture's byte count from overflowing int.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) return false;
    // Each row starts with its filter: "up" (the difference to the row above) packs a map's
    // flat areas well.
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> raw;
    raw.reserve((row + 1) * height);
    for (int y = 0; y < height; ++y) {
        raw.push_back(2);
        const std::uint8_t* line = rgba.data() + row * y;
        // The first row has none above and is stored as it is. Differences wrap at 256: 10 below
        // 250 is stored as 16, and the reader's addition wraps back.
        const std::uint8_t* above = y > 0 ? line - row : nullptr;
        for (std::size_t x = 0; x < row; ++x)
            raw.push_back(static_cast<std::uint8_t>(line[x] - (above ? above[x] : 0)));
    }
    // The buffer takes the worst case; compress2 then replaces packedSize with the real size.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 9) != Z_OK) return false;
    packed.resize(packedSize);

    std::vector<std::uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    PutBig(header, static_cast<std::uint32_t>(width));
    PutBig(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, filtered, not interlaced
    Chunk(file, "IHDR", header);
    Chunk(file, "IDAT", packed);
    Chunk(file, "IEND", {});
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    return static_cast<bool>(out);
}

}  // namespace bake
