#pragma once
// Exceptions with fixed texts. Game code throws these for configuration errors; the engine catches
// everything at the edge of a hook, routine, delayed call or interface handler, logs it and goes on.

#include <stdexcept>
#include <string>

namespace engine {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Thrown when a Ref whose target is gone is used.
class NoneRefError final : public Error {
public:
    NoneRefError() : Error("the referenced object has been destroyed") {}
};

}  // namespace engine
