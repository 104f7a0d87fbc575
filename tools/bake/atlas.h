#pragma once
// Icon atlases: many SVG icons laid out on one grid as a single SVG, which rsvg-convert turns into
// the PNG, plus a JSON index of where each icon landed.
//
// Atlas text, one statement a line, '#' starts a comment:
//   cell 64        pixels a square cell      padding 4   empty pixels round each icon
//   columns 4      cells a row
//   icon NAME      from the installed icon set (white, for tinting at draw time)
//   svg NAME       our own NAME.svg beside the atlas file, in its own colours
// The index reads {"cell":64,"width":256,"height":128,"icons":{"NAME":[x,y,w,h],...}}, pixels from
// the top left.

#include <filesystem>
#include <string>

namespace bake {

struct AtlasOutput {
    std::string Svg;
    std::string Index;
};

/// Throws std::runtime_error "file:line: reason" for a bad line or an icon that cannot be read.
AtlasOutput BuildAtlas(const std::filesystem::path& atlasFile, const std::filesystem::path& iconFolder);

}  // namespace bake
