#pragma once
// GameManager: the start object of the game scene. When it is made it tells the publisher that the
// game has begun ("905") and asks whether the game-start offer is due ("309"); an answer whose
// first field is "1" opens it ("1008"). The calls go through the publisher port; an empty port
// answers "0" like a failed query.

#include <vector>

#include "engine/scene/component.h"

namespace game::core {

class GameManager final : public engine::Component {
public:
    /// Gates the optional debug lines of every service; nothing turns it on at run time.
    static bool ShowDebugs;
    /// Read by the drops of dying people (set in the scene).
    bool IsTransformersGame = false;
    /// The control kinds a transformation may take, by their number in the controls (set in the scene).
    std::vector<int> TransformationTypes;

    /// The registered manager; with none registered (or a destroyed one) the first manager on an
    /// active object of the loaded scenes is registered and returned; nullptr when there is none.
    static GameManager* Instance();

private:
    void OnCreate() override;
};

}  // namespace game::core
