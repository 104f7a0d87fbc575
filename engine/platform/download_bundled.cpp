// Kept apart from the service so that code which brings its own reader does not need resources.
#include "engine/platform/download.h"
#include "engine/store/resources.h"

namespace engine {

std::optional<std::vector<std::byte>> ReadBundledResource(std::string_view path) { return resources::Bytes(path); }

}  // namespace engine
