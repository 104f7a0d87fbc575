#pragma once
// Base of everything that a Ref can point at: scene objects, components and long-lived services.
// An Object is never copied. Its handle outlives it, so that Refs read as none afterwards.

#include <cstdint>

namespace engine {

class Object;

namespace detail {
struct Handle {
    Object* Target = nullptr;
    std::uint32_t Refs = 0;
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

    detail::Handle* AcquireHandle();

protected:
    /// Cuts every Ref. Called by the owner when the object is destroyed; safe to call twice.
    void MarkDestroyed();

private:
    detail::Handle* handle = nullptr;
    bool destroyed = false;
};

}  // namespace engine
