#pragma once
// Pieces of web and resource addresses, shared by downloads and the browser opener.

#include <string>
#include <string_view>

namespace engine {

/// The scheme before "://", lower-cased ("https"), or "" when there is none. The bundled form
/// "bundle:path" gives "bundle".
std::string AddressScheme(std::string_view address);

}  // namespace engine
