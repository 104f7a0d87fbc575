#pragma once
// Base of everything that a Ref can point at: scene objects, components and long-lived services.
// An Object is never copied. Its handle outlives it, so that Refs read as none afterwards. The one
// handle is kept from the first Ref to the object's last byte, so every Ref to an object, taken
// before or after its destruction, is the same key.

#include <cstdint>

namespace engine {

class Object;

namespace detail {
struct Handle {
    Object* Target = nullptr;  // none once the object is destroyed
    std::uint32_t Refs = 0;    // the Refs to it, plus one while the object's memory exists
};
}  // namespace detail

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// True once the engine has destroyed this object. Its memory may still be readable until the
    /// end of the running call, but every Ref to it reads as none.
    bool IsDestroyed() const { return destroyed; }

    /// The shared handle, made on first use; the caller counts its own Ref in Refs.
    detail::Handle* AcquireHandle();

protected:
    /// Cuts every Ref (they read as none from now on). Called by the owner when the object is
    /// destroyed; safe to call twice.
    void MarkDestroyed();

private:
    detail::Handle* handle = nullptr;
    bool destroyed = false;
};

}  // namespace engine
