#include "engine/base/object.h"

namespace engine {

Object::~Object() { MarkDestroyed(); }

detail::Handle* Object::AcquireHandle() {
    if (!handle) {
        handle = new detail::Handle;
        handle->Target = destroyed ? nullptr : this;
    }
    return handle;
}

void Object::MarkDestroyed() {
    destroyed = true;
    if (!handle) return;
    handle->Target = nullptr;
    if (handle->Refs == 0) delete handle;
    handle = nullptr;
}

}  // namespace engine
