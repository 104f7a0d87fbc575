/*
 * Ties an object to one counted handle, made on demand and deleted by whichever holder lets go
 * last.
 */
#include "engine/base/object.h"

namespace engine {

Object::~Object() {
    MarkDestroyed();
    if (handle && --handle->Refs == 0) delete handle;
}

detail::Handle* Object::AcquireHandle() {
    // A first Ref taken after MarkDestroyed still gets a handle, but one without a target.
    if (!handle) handle = new detail::Handle{destroyed ? nullptr : this, 1};
    return handle;
}

void Object::MarkDestroyed() {
    destroyed = true;
    if (handle) handle->Target = nullptr;
}

}  // namespace engine
