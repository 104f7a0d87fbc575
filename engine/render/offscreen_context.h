#pragma once
// OffscreenContext: a GL ES 3.0 context without a window, for the tools and the tests that draw
// (software GL works). The game itself draws into the platform window's context instead.

#include <memory>
#include <string>

namespace engine {

class OffscreenContext {
public:
    /// Makes the context current, or throws engine::Error saying why it cannot.
    OffscreenContext();
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    /// "OpenGL ES 3.0 Mesa ... (llvmpipe ...)".
    std::string Description() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace engine
