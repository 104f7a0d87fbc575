/*
 * Extracts a lower-cased scheme by checking each character before the first colon, then the text
 * after it.
 */
#include "engine/platform/address.h"

#include <cctype>

namespace engine {

std::string AddressScheme(std::string_view address) {
    auto colon = address.find(':');
    if (colon == std::string_view::npos || colon == 0) return {};
    std::string scheme;
    for (char c : address.substr(0, colon)) {
        auto u = static_cast<unsigned char>(c);
        if (!std::isalnum(u) && c != '+' && c != '-' && c != '.') return {};
        scheme += static_cast<char>(std::tolower(u));
    }
    // "bundle:a" passes without slashes; "localhost:80" fails the "://" test and gives "".
    if (scheme == "bundle") return scheme;
    return address.substr(colon).starts_with("://") ? scheme : std::string{};
}

}  // namespace engine
