#pragma once
// The bake's one way of reporting a bad source: "file:line: reason", caught in main.

#include <stdexcept>
#include <string>
#include <string_view>

namespace bake {

template <class... Parts>
[[noreturn]] void Fail(const Parts&... parts) {
    std::string text;
    (text.append(std::string_view(parts)), ...);
    throw std::runtime_error(text);
}

}  // namespace bake
