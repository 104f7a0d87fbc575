#pragma once
// Ref<T>: a weak reference to an engine Object. It reads as none once the target is destroyed and
// keeps its identity, so it stays usable as a set or map key. Using a none Ref through -> or *
// throws NoneRefError; Get() returns nullptr instead. Main thread only.

#include <cstddef>
#include <functional>
#include <type_traits>

#include "engine/base/error.h"
#include "engine/base/object.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : handle(Acquire(static_cast<Object*>(&target))) {}
    Ref(T* target) : handle(target ? Acquire(static_cast<Object*>(target)) : nullptr) {}

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : handle(other.RawHandle()) {
        if (handle) ++handle->Refs;
    }

    Ref(const Ref& other) : handle(other.handle) {
        if (handle) ++handle->Refs;
    }
    Ref(Ref&& other) noexcept : handle(other.handle) { other.handle = nullptr; }
    Ref& operator=(const Ref& other) {
        if (other.handle) ++other.handle->Refs;
        Release();
        handle = other.handle;
        return *this;
    }
    Ref& operator=(Ref&& other) noexcept {
        if (this != &other) {
            Release();
            handle = other.handle;
            other.handle = nullptr;
        }
        return *this;
    }
    ~Ref() { Release(); }

    /// The target, or nullptr when none.
    T* Get() const { return handle && handle->Target ? static_cast<T*>(handle->Target) : nullptr; }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsNone() const { return Get() == nullptr; }

    /// A Ref of another type to the same target, none when the target is not a U.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    void Reset() {
        Release();
        handle = nullptr;
    }

    detail::Handle* RawHandle() const { return handle; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.handle == b.handle; }
    friend bool operator<(const Ref& a, const Ref& b) { return std::less<detail::Handle*>()(a.handle, b.handle); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    static detail::Handle* Acquire(Object* object) {
        auto* h = object->AcquireHandle();
        ++h->Refs;
        return h;
    }
    void Release() {
        if (!handle) return;
        // The object holds a count of its own, so the last count is never dropped while it lives.
        if (--handle->Refs == 0) delete handle;
    }
    T& Checked() const {
        T* target = Get();
        if (!target) throw NoneRefError();
        return *target;
    }

    detail::Handle* handle = nullptr;
};

template <class T>
Ref(T&) -> Ref<T>;

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& ref) const noexcept {
        return std::hash<const void*>()(ref.RawHandle());
    }
};
