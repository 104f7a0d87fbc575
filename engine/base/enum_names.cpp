#include "engine/base/enum_names.h"

namespace engine {

std::string ShortTypeName(std::string_view fullName) {
    // The last "::" outside template arguments, so that "a::Box<b::Item>" gives "Box<b::Item>".
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < fullName.size(); ++i) {
        char c = fullName[i];
        if (c == '<' || c == '(') ++depth;
        if (c == '>' || c == ')') --depth;
        if (depth == 0 && c == ':' && i + 1 < fullName.size() && fullName[i + 1] == ':') start = i + 2;
    }
    return std::string(fullName.substr(start));
}

}  // namespace engine
