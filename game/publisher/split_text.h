#pragma once
// Splits a plugin text at every separator: "1,20,0" gives three fields, "" one empty field, "a,"
// two ("a" and ""). The fields view `text`, so they live only as long as it does.

#include <string_view>
#include <vector>

namespace game::publisher {

inline std::vector<std::string_view> SplitText(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        fields.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return fields;
        start = at + 1;
    }
}

}  // namespace game::publisher
