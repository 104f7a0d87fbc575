/*
 * Builds a two-state controller that cross-fades between idle and walk on one bool, and returns
 * the same handle on each call.
 */
#include "content/people/npc/calm_animator.h"

#include "content/people/clip_library.h"

namespace content::people::npc {

engine::ControllerHandle BuildCalmAnimator() {
    // Runs on the first call only, even if threads race, so the clips are looked up then.
    static const engine::ControllerHandle made = [] {
        engine::AnimatorController c;
        c.Name = "Calm";
        c.AddBool("Walk");
        auto& base = c.AddLayer("Base");
        base.AddState("Idle", engine::Motion::Single(PeopleClip("Idle")));
        // The walking clip carries 2 m/s; a passer-by strolls.
        base.AddState("Walk", engine::Motion::Single(PeopleClip("Walk"))).Speed = StrollSpeed / 2.0f;
        // The two transitions test opposite values of one bool, so they can't both hold.
        base.AddTransition("Idle", "Walk").When("Walk").Fade(0.25f);
        base.AddTransition("Walk", "Idle").WhenNot("Walk").Fade(0.3f);
        return engine::Finish(std::move(c));
    }();
    return made;
}

}  // namespace content::people::npc
