// Animation cost: twenty figures of the house skeleton playing a locomotion blend, an upper-body
// aiming layer, hand IK and look-at, updated as the world's animation phase does it. Reports the
// time of one update of all twenty and the heap allocations made by it in steady state.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/scene/world.h"
#include "tools/bench/allocation_counter.h"

namespace {

using namespace engine;

// Parents must come before their children, because BuildSkeleton looks each parent up among the
// bones already made. Cycle also relies on the hips being first.
const char* const Bones[] = {
    "metarig/hips",
    "metarig/hips/spine",
    "metarig/hips/spine/chest",
    "metarig/hips/spine/chest/neck",
    "metarig/hips/spine/chest/neck/head",
    "metarig/hips/spine/chest/shoulder.L",
    "metarig/hips/spine/chest/shoulder.L/upper_arm.L",
    "metarig/hips/spine/chest/shoulder.L/upper_arm.L/forearm.L",
    "metarig/hips/spine/chest/shoulder.L/upper_arm.L/forearm.L/hand.L",
    "metarig/hips/spine/chest/shoulder.R",
    "metarig/hips/spine/chest/shoulder.R/upper_arm.R",
    "metarig/hips/spine/chest/shoulder.R/upper_arm.R/forearm.R",
    "metarig/hips/spine/chest/shoulder.R/upper_arm.R/forearm.R/hand.R",
    "metarig/hips/thigh.L",
    "metarig/hips/thigh.L/shin.L",
    "metarig/hips/thigh.L/shin.L/foot.L",
    "metarig/hips/thigh.L/shin.L/foot.L/toe.L",
    "metarig/hips/thigh.R",
    "metarig/hips/thigh.R/shin.R",
    "metarig/hips/thigh.R/shin.R/foot.R",
    "metarig/hips/thigh.R/shin.R/foot.R/toe.R",
};

void BuildSkeleton(SceneObject& body) {
    for (const char* path : Bones) {
        std::string p = path;
        auto slash = p.rfind('/');
        // "metarig/hips/spine" splits into the parent path "metarig/hips" and the name "spine".
        // For the very first bone the lookup finds nothing, as "metarig" is only created below,
        // and the fallback then supplies it.
        SceneObject* parent = slash == std::string::npos ? &body : body.Find(p.substr(0, slash));
        if (!body.Find("metarig")) body.AddChild("metarig");
        if (!parent) parent = body.Find("metarig");
        parent->AddChild(p.substr(slash + 1)).SetLocalPosition({0.05f, 0.2f, 0});
    }
}

ClipHandle Cycle(const char* name, float length, float swing, float speed) {
    AnimationClip clip(name, length, true);
    for (const char* bone : Bones) {
        auto& track = clip.Track(bone);
        for (int k = 0; k <= 4; ++k) track.Euler(length * k / 4, {swing * ((k % 2) ? 1.0f : -1.0f), 0, 0});
    }
    clip.Track(Bones[0]).Position(0, {0, 1, 0}).Position(length * 0.5f, {0, 0.95f, 0}).Position(length, {0, 1, 0});
    // Root travel is speed times length: Walk covers 1.4 * 1.1 = 1.54 along z per cycle, while
    // Idle, with speed 0, stays put.
    clip.RootPosition(0, {0, 0, 0}).RootPosition(length, {0, 0, speed * length});
    clip.Event(length * 0.5f, "Footstep");
    return Share(std::move(clip));
}

// Needs an Animator on the same object, looked up at each call, so the Animator may be added after
// this component. The targets are offsets from the owner's current position, so they keep up with
// a figure carried along by root motion.
class Aim final : public Component {
private:
    void OnIk(int layer) override {
        auto* animator = Get<Animator>();
        animator->SetLookAtPosition(Owner().Position() + Vec3(3, 1.6f, 10));
        animator->SetLookAtWeight(1, 0.2f, 1, 0, 0.5f);
        animator->SetIkPosition(IkGoal::LeftHand, Owner().Position() + Vec3(-0.2f, 1.3f, 0.5f));
        animator->SetIkPositionWeight(IkGoal::LeftHand, 1);
    }
};

class Steps final : public Component {
public:
    int Count = 0;

private:
    void OnCreate() override;
};

}  // namespace

#include "engine/animation/clip_event_receiver.h"

namespace {
void Steps::OnCreate() {
    // The name must match the event that Cycle puts halfway through every clip, or the handler is
    // never called.
    ClipEventReceiver::On(Owner()).Bind(*this, "Footstep", std::function<void()>([this] { ++Count; }));
}

void TwentyFigures(benchmark::State& state) {
    SimulatedClock clock;
    World world(clock);
    AnimationSystem system(world);
    AnimatorController c;
    c.AddFloat("Forward");
    c.AddBool("Aim");
    auto& base = c.AddLayer("Base");
    base.IkPass = true;
    // The thresholds share the scale of the "Forward" values set below: 0.2 lies midway between
    // Idle and Walk, 0.6 midway between Walk and Run.
    base.AddState("Grounded", Motion::Blend1D("Forward", {{Cycle("Idle", 2, 2, 0), 0},
                                                          {Cycle("Walk", 1.1f, 20, 1.4f), 0.4f},
                                                          {Cycle("Run", 0.7f, 35, 4), 0.8f}}));
    auto& upper = c.AddLayer("Upper");
    upper.Mask = {"metarig/hips/spine"};
    upper.AddState("Aim", Motion::Single(Cycle("AimPistol", 1, 3, 0)));
    // Finished once and handed to all twenty animators; c is moved from here and must not be used
    // again.
    auto controller = Finish(std::move(c));

    std::vector<Animator*> animators;
    for (int i = 0; i < 20; ++i) {
        auto& body = world.CreateObject("Figure" + std::to_string(i));
        BuildSkeleton(body);
        body.Add<Aim>();
        body.Add<Steps>();
        auto& animator = body.Add<Animator>();
        animator.SetController(controller);
        animator.ApplyRootMotion = true;
        animators.push_back(&animator);
    }
    // Spreads the figures over the blend, from 0 for the first to 0.95 for the last, so that
    // standing, mixed and full-speed poses are all in the measurement. The last three lie beyond
    // Run's threshold of 0.8.
    for (int i = 0; i < 20; ++i) animators[i]->SetFloat("Forward", 0.05f * i);
    // Warm up: every clip, event and transition seen once.
    for (int i = 0; i < 200; ++i) system.Update();

    // Allocations from the setup and the warm-up fall before the counter's first reading, so they
    // do not fail the run.
    bench::TimeWithoutAllocations(state, [&] { system.Update(); });
}
BENCHMARK(TwentyFigures)->Unit(benchmark::kMicrosecond);

}  // namespace
