#pragma once
// WinnerStarsController: the stars of a won level; all hidden at creation, SetStarts(n) shows the
// first n.

#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class SceneObject;
}

namespace game::interface {

class WinnerStarsController final : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> Stars;

    void SetStarts(int count);

private:
    void OnCreate() override;
};

}  // namespace game::interface
