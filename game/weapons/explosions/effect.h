#pragma once
// Effect: the base of pooled effects (the explosion). The pool calls Init when it lends one and
// DeInit when it takes it back; both do nothing here.

#include "engine/scene/component.h"
#include "game/core/objects/initable.h"

namespace game::weapons::explosions {

class Effect : public engine::Component, public core::IInitable {
public:
    void Init() override {}
    void DeInit() override {}
};

}  // namespace game::weapons::explosions
