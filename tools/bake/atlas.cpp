/*
 * Gathers separate SVG icons into one sheet and records each icon's cell in a JSON index.
 * BuildAtlas first reads the whole atlas text into a list of entries, since the sheet's size
 * depends on their count, then places them row by row in the order they were listed. ReadSvg cuts
 * each icon's root element open, and its contents go into a new nested svg element that scales
 * them to the cell. A bad line or icon ends the run through Fail, so no partial sheet is returned.
 */
#include "tools/bake/atlas.h"
#include "tools/bake/fail.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace bake {

namespace {

struct Entry {
    std::string Name;
    std::filesystem::path File;
    bool Tinted = true;
};

// The leading space keeps "width" from matching inside "stroke-width"; the 3 added to the name's
// length skips that space, the equals sign and the opening quote. An absent attribute gives an
// empty string.
std::string Attribute(const std::string& tag, const std::string& name) {
    auto at = tag.find(" " + name + "=\"");
    if (at == std::string::npos) return {};
    at += name.size() + 3;
    return tag.substr(at, tag.find('"', at) - at);
}

/// The root element's view box and everything inside it.
std::pair<std::string, std::string> ReadSvg(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) Fail(file.string(), ": cannot be read");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto open = text.find("<svg");
    auto openEnd = open == std::string::npos ? open : text.find('>', open);
    // Searching from the end takes the root's own closing tag, so nested svg elements stay in the
    // body.
    auto close = text.rfind("</svg>");
    if (openEnd == std::string::npos || close == std::string::npos || close < openEnd)
        Fail(file.string(), ": no <svg> element");
    std::string tag = text.substr(open, openEnd - open);
    std::string viewBox = Attribute(tag, "viewBox");
    if (viewBox.empty()) {
        std::string width = Attribute(tag, "width"), height = Attribute(tag, "height");
        if (width.empty() || height.empty()) Fail(file.string(), ": no viewBox or size");
        viewBox = "0 0 " + width + " " + height;
    }
    return {viewBox, text.substr(openEnd + 1, close - openEnd - 1)};
}

}  // namespace

AtlasOutput BuildAtlas(const std::filesystem::path& atlasFile, const std::filesystem::path& iconFolder) {
    std::ifstream in(atlasFile);
    if (!in) Fail(atlasFile.string(), ": cannot be read");
    int cell = 64, padding = 4, columns = 8;
    std::vector<Entry> entries;
    std::string line, word;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::string where = atlasFile.string() + ":" + std::to_string(number);
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        if (!(words >> word)) continue;
        std::string value;
        if (!(words >> value)) Fail(where, ": '", word, "' needs a value");
        if (word == "cell")
            cell = std::stoi(value);
        else if (word == "padding")
            padding = std::stoi(value);
        else if (word == "columns")
            columns = std::stoi(value);
        else if (word == "icon")
            entries.push_back({value, iconFolder / (value + ".svg"), true});
        else if (word == "svg")
            entries.push_back({value, atlasFile.parent_path() / (value + ".svg"), false});
        else
            Fail(where, ": unknown statement '", word, "'");
        // Checked after each statement, so order counts: "padding 40" ahead of "cell 128" fails,
        // as 80 does not fit the default cell of 64.
        if (cell < 8 || padding < 0 || 2 * padding >= cell || columns < 1)
            Fail(where, ": cell, padding or columns out of range");
    }
    if (entries.empty()) Fail(atlasFile.string(), ": no icons");

    // Rounds up: 9 icons in 8 columns make (9 + 7) / 8 = 2 rows.
    int rows = (static_cast<int>(entries.size()) + columns - 1) / columns;
    int width = columns * cell, height = rows * cell, inner = cell - 2 * padding;
    std::ostringstream svg, index;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
        << "\" viewBox=\"0 0 " << width << " " << height << "\">\n";
    index << "{\"cell\":" << cell << ",\"width\":" << width << ",\"height\":" << height << ",\"icons\":{";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto [viewBox, body] = ReadSvg(entries[i].File);
        int x = static_cast<int>(i) % columns * cell, y = static_cast<int>(i) / columns * cell;
        svg << "  <svg x=\"" << x + padding << "\" y=\"" << y + padding << "\" width=\"" << inner << "\" height=\""
            << inner << "\" viewBox=\"" << viewBox << "\"";
        // The icon's own root attributes were dropped with its tag, so the white fill has to be
        // set on this wrapper.
        if (entries[i].Tinted) svg << " color=\"#ffffff\" fill=\"currentColor\"";
        svg << ">" << body << "</svg>\n";
        // The index names the full cell, padding included, while the drawing above is inset by the
        // padding.
        index << (i ? "," : "") << "\"" << entries[i].Name << "\":[" << x << "," << y << "," << cell << "," << cell
              << "]";
    }
    svg << "</svg>\n";
    index << "}}\n";
    return {svg.str(), index.str()};
}

}  // namespace bake
