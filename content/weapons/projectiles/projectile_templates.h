#pragma once
// The three projectiles the launchers and vehicle guns fire: the rocket (flown by physics, blasts
// on contact), the grenade-launcher shell (bounces nowhere: blasts and leaves a burning patch) and
// the homing rocket (rises to a point in front of the launcher, then chases its target).

namespace engine {
class Template;
}

namespace content::weapons::projectiles {

const engine::Template& RocketTemplate();
const engine::Template& FireShellTemplate();
const engine::Template& HomingRocketTemplate();

}  // namespace content::weapons::projectiles
