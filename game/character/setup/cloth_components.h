#pragma once
// The cloth of a body's outfit. TieInit switches its cloth on at start when it hangs on the
// player's body (a ragdoll's or a dummy's stays still). CloakResetter switches its cloth off each
// time it is enabled and on again `Frames` frames later, so a body that reappears somewhere else
// (a respawn, a ragdoll's hand-back) does not drag its cloth across the city.

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Cloth;
}

namespace game::character::setup {

class TieInit final : public engine::Component {
private:
    void OnStart() override;
};

class CloakResetter final : public engine::Component {
public:
    bool DebugLog = false;
    engine::Ref<engine::Cloth> cloak;
    int Frames = 1;

    bool Reseted() const { return reseted; }

private:
    void OnStart() override;
    void OnEnable() override;
    void OnFrame() override;
    void FindCloth();

    int framesToWait = 0;
    bool reseted = false;
};

}  // namespace game::character::setup
