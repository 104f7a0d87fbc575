#pragma once
// Icon sheets: the PNG and JSON pair the build bakes from an icon list (resources/Icons/*.atlas),
// read into sprites named by icon ("check-circle-fill"). The set's icons are white, so an Image
// tints them with its colour.

#include <string>

namespace engine {

class SpriteLibrary;

/// Adds every icon of the sheet at `pngPath` (its JSON beside it, same name) to `library`, drawn
/// at `pixelsPerUnit` (2: a 64-pixel cell fills 32 canvas units). Returns how many were added;
/// 0 and a log line when either file is missing or unreadable.
int LoadIconSheet(SpriteLibrary& library, const std::string& pngPath, float pixelsPerUnit = 1);

}  // namespace engine
