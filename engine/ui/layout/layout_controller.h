#pragma once
// LayoutController: a component that sizes or places rectangles during the layout pass. The pass
// runs only when something changed: first FitSize bottom-up (content that fits its children), then
// Arrange top-down (children placed inside their parent).

namespace engine {

class LayoutController {
public:
    virtual ~LayoutController() = default;
    virtual void FitSize() {}
    virtual void Arrange() {}
};

}  // namespace engine
