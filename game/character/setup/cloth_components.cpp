/*
 * Two components that switch a cloth on: one at start when a Player is found among its parents,
 * the other after a frame countdown that each OnEnable restarts.
 */
#include "game/character/setup/cloth_components.h"

#include "engine/animation/cloth.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "game/character/player/player.h"

namespace game::character::setup {

void TieInit::OnStart() {
    if (!GetInParent<player::Player>()) return;
    if (auto* cloth = Get<engine::Cloth>()) cloth->SetEnabled(true);
}

// Called from both OnStart and OnEnable, so the order of the two does not matter; a cloth already
// set is kept.
void CloakResetter::FindCloth() {
    if (!cloak)
        if (auto* found = Get<engine::Cloth>()) cloak = engine::Ref<engine::Cloth>(*found);
}

void CloakResetter::OnStart() { FindCloth(); }

void CloakResetter::OnEnable() {
    FindCloth();
    if (cloak) cloak->SetEnabled(false);
    reseted = false;
    framesToWait = Frames;
}

void CloakResetter::OnFrame() {
    if (reseted) return;
    // With Frames at 1, the first frame counts 1 down to 0 and leaves, and the second switches the
    // cloth on.
    if (framesToWait-- > 0) return;
    if (cloak) cloak->SetEnabled(true);
    reseted = true;
    if (DebugLog) engine::log::Info("Cloak reseted");
}

}  // namespace game::character::setup
