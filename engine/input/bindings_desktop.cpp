// Kept apart so that code which parses its own bindings text does not need resources.
#include "engine/base/error.h"
#include "engine/input/bindings.h"
#include "engine/store/resources.h"

namespace engine {

Bindings LoadDesktopBindings() {
    const std::string* text = resources::Text("input/bindings.json");
    if (!text) throw Error("missing resource input/bindings.json");
    return ParseBindings(*text, "input/bindings.json");
}

}  // namespace engine
