/*
 * Cuts a baked picture into one sprite per named box and hands them to the library. The JSON is
 * read and parsed before the picture is loaded, and a failure in either ends with a warning and 0.
 * After that point a bad box costs only its own icon.
 */
#include "engine/ui/draw/icon_sheet.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/render/texture.h"
#include "engine/store/json_value.h"
#include "engine/ui/draw/sprite.h"

namespace engine {

int LoadIconSheet(SpriteLibrary& library, const std::string& pngPath, float pixelsPerUnit) {
    const std::string jsonPath = std::filesystem::path(pngPath).replace_extension(".json").string();
    std::ifstream file(jsonPath);
    if (!file || !std::filesystem::exists(pngPath)) {
        log::Warn("no icon sheet at {}", pngPath);
        return 0;
    }
    std::stringstream text;
    text << file.rdbuf();
    json::Value sheet;
    try {
        sheet = json::Parse(text.str(), jsonPath);
    } catch (const Error& error) {
        log::Warn("icon sheet {}: {}", jsonPath, error.what());
        return 0;
    }
    auto picture = Texture::Load(pngPath);
    const json::Value* icons = sheet.Find("icons");
    // A picture flagged as a fallback counts as unreadable, since boxes cut from it would not show
    // the icons.
    if (picture->IsFallback() || !icons || !icons->IsObject()) {
        log::Warn("icon sheet {} is unreadable", pngPath);
        return 0;
    }
    const int width = picture->Width(), height = picture->Height();
    const auto& pixels = picture->Pixels();  // top row first
    int added = 0;
    for (const auto& [name, box] : icons->Members()) {
        // A box is [x, y, width, height] in pixels, counted from the top left of the picture.
        if (!box.IsArray() || box.Size() != 4) continue;
        const int x = static_cast<int>(box.Items()[0].AsInteger()), y = static_cast<int>(box.Items()[1].AsInteger());
        const int w = static_cast<int>(box.Items()[2].AsInteger()), h = static_cast<int>(box.Items()[3].AsInteger());
        // The copy below does no bounds checks of its own, so a box that is empty or reaches past
        // the picture is skipped here.
        if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > width || y + h > height) continue;
        // Sprites keep their rows from the bottom.
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
        // Turns the icon over while copying: in a box 64 high, source row 0 lands in row 63 and
        // row 63 in row 0.
        for (int row = 0; row < h; ++row) {
            const std::size_t from = (static_cast<std::size_t>(y + row) * width + x) * 4;
            std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(from), w * 4,
                        rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(h - 1 - row) * w * 4));
        }
        library.Add(Sprite::FromPixels(name, w, h, std::move(rgba), Vec4(0), pixelsPerUnit));
        ++added;
    }
    return added;
}

}  // namespace engine
