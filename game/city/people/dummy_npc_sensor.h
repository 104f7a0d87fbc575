#pragma once
// DummyNPCSensor: the trigger in front of a walking person. Anything inside it holds the walker;
// it walks on one second after the way is clear.

#include "engine/scene/component.h"

namespace game::city::people {

class DummyNPCSensor final : public engine::Component {
public:
    bool CanMove() const { return counter <= 0; }
    float Counter() const { return counter; }

private:
    void OnTriggerStay(engine::Collider& other) override;
    void OnFrame() override;

    float counter = 0;
};

}  // namespace game::city::people
