#include "content/people/gait.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace content::people {

using engine::Vec3;

namespace {

constexpr float Tau = 6.2831853f;
// Foot points in the foot's space: the heel's ground point and the ball's (toe joint) point.
constexpr Vec3 HeelPoint{0, -0.08f, -0.05f};
constexpr Vec3 BallPoint{0, -0.06f, 0.135f};

float Smooth(float u) { return u * u * (3 - 2 * u); }

struct FootState {
    Vec3 Ankle;
    float Pitch;  // degrees, positive: heel up
    float Toe;
};

// `flat` is where the ankle sits when the foot is flat at that moment. A negative pitch rolls on
// the heel, a positive one on the ball, so the touching point stays put.
Vec3 Rolled(Vec3 flat, float pitch, float yaw) {
    const engine::Quat turn = engine::Euler({pitch, yaw, 0}), flatTurn = engine::Euler({0, yaw, 0});
    const Vec3 pivot = pitch < 0 ? HeelPoint : BallPoint;
    return flat + flatTurn * pivot - turn * pivot;
}

FootState FootAt(const Gait& g, float phase, Vec3 base, float yaw) {
    const Vec3 dir(g.Direction.x, 0, g.Direction.y);
    const float travel = g.Speed * g.Stance * g.Cycle;
    const Vec3 touch = base + dir * (travel * g.Land), leave = base - dir * (travel * (1 - g.Land));
    auto pitchIn = [&](float u) {
        if (u < 0.2f) return -g.Strike * (1 - Smooth(u / 0.2f));
        if (u < 0.55f) return 0.0f;
        const float k = (u - 0.55f) / 0.45f;
        return g.ToeOff * k * k;
    };
    if (phase < g.Stance) {
        const float u = phase / g.Stance;
        const Vec3 flat = touch + (leave - touch) * u;
        const float pitch = pitchIn(u);
        return {Rolled(flat, pitch, yaw), pitch, pitch > 0 ? -pitch : 0};
    }
    const float v = (phase - g.Stance) / (1 - g.Stance);
    const Vec3 from = Rolled(leave, g.ToeOff, yaw), to = Rolled(touch, -g.Strike, yaw);
    // The foot lifts before it swings through (the knee folds first) and slows into the reach.
    // Eased over the ground, not under the body: the foot leaves and lands at rest in the world,
    // which is moving back at the root's speed under the body.
    const Vec3 carried = dir * (g.Speed * (1 - g.Stance) * g.Cycle);
    Vec3 ankle = from + (to + carried - from) * Smooth(v) - carried * v;
    ankle.y += g.Lift * std::sin(3.1415927f * std::pow(v, 0.6f));
    const float pitch = g.ToeOff + (-g.Strike - g.ToeOff) * Smooth(std::min(v * 1.3f, 1.0f));
    return {ankle, pitch, -g.ToeOff * std::max(0.0f, 1 - v * 3)};
}

}  // namespace

KeyPose GaitPose(const Gait& g, float phase) {
    phase -= std::floor(phase);
    KeyPose p;
    const float side = std::abs(g.Direction.x);
    for (int s = 0; s < 2; ++s) {
        const float sign = s == Right ? 1.0f : -1.0f;
        // Side steps pass one foot in front of the other instead of through it.
        const Vec3 base(sign * (g.Width + 0.04f * side), 0.08f, 0);
        const float yaw = sign * 7 * (1 - side);
        float footPhase = phase + (s == Right ? g.Offset : 0);
        footPhase -= std::floor(footPhase);
        const FootState foot = FootAt(g, footPhase, base, yaw);
        p.Ankle[s] = foot.Ankle;
        p.Foot[s] = {foot.Pitch, yaw, 0};
        p.Toe[s] = foot.Toe;
        // A knee that swings through points where the foot goes, lifted a little.
        p.Knee[s] = Vec3(sign * 0.12f + g.Direction.x * 0.5f, 0, 1);
    }
    const float lowWave = 0.5f * (1 + std::cos(2 * Tau * (phase - g.LowAt)));
    const float stanceMid = g.Stance * 0.5f;
    const float shift = std::cos(Tau * (phase - stanceMid));  // 1 over the left foot
    p.Hips = {-g.Sway * shift, -g.Low - g.Bob * lowWave, 0};
    const float stride = std::cos(Tau * phase);  // 1 when the left leg is ahead
    p.Pelvis = {g.Lean * 0.3f, g.Twist * stride * (1 - side), -g.Roll * shift};
    p.Spine = {g.Lean * 0.4f, -g.Twist * 0.5f * stride, g.Roll * 0.5f * shift};
    p.Chest = {g.Lean * 0.4f + g.Bob * 40 * lowWave, -g.Twist * 0.9f * stride * (1 - side), g.Roll * 0.4f * shift};
    p.Neck = {-g.Lean * 0.4f, g.Twist * 0.5f * stride, 0};
    p.Head = {-g.Lean * 0.5f - g.Bob * 30 * lowWave, g.Twist * 0.4f * stride, 0};
    // Arms swing against the legs, a little behind them.
    const float arm = std::cos(Tau * (phase - 0.04f)) * (1 - 0.6f * side);
    p.Arm(Right, g.ArmSwing * arm, g.ArmSpread, -4, g.Elbow + g.ElbowSwing * std::max(arm, 0.0f), {0, 0, -4});
    p.Arm(Left, -g.ArmSwing * arm, g.ArmSpread, -4, g.Elbow + g.ElbowSwing * std::max(-arm, 0.0f), {0, 0, -4});
    p.Shoulder[Right] = {0, 0, 2 * arm};
    p.Shoulder[Left] = {0, 0, 2 * arm};
    return p;
}

engine::AnimationClip GaitClip(std::string name, const Gait& gait) {
    engine::AnimationClip clip =
        Bake(std::move(name), gait.Cycle, true, [&](float t) { return GaitPose(gait, t / gait.Cycle); });
    RootLine(clip, Vec3(gait.Direction.x, 0, gait.Direction.y) * gait.Speed);
    return clip;
}

Gait WalkGait() {
    Gait g;
    g.Speed = 2;
    g.Cycle = 0.76f;
    g.Stance = 0.63f;
    g.Land = 0.45f;
    g.Lift = 0.1f;
    g.Low = 0.065f;
    g.Bob = 0.025f;
    g.Lean = 4;
    g.ArmSwing = 22;
    return g;
}

Gait RunGait() {
    Gait g;
    g.Speed = 5;
    g.Cycle = 0.67f;
    g.Stance = 0.3f;
    g.Land = 0.4f;
    g.Lift = 0.26f;
    g.Width = 0.075f;
    g.Low = 0.09f;
    g.Bob = 0.05f;
    g.LowAt = 0.15f;
    g.Sway = 0.012f;
    g.Lean = 12;
    g.Twist = 8;
    g.Roll = 3;
    g.ArmSwing = 38;
    g.ArmSpread = 10;
    g.Elbow = 80;
    g.ElbowSwing = 15;
    g.Strike = 4;
    g.ToeOff = 45;
    return g;
}

Gait SprintGait() {
    Gait g = RunGait();
    g.Speed = 8;
    g.Cycle = 0.61f;
    g.Stance = 0.225f;
    g.Land = 0.4f;
    g.Lift = 0.34f;
    g.Low = 0.1f;
    g.Bob = 0.05f;
    g.LowAt = 0.1f;
    g.Lean = 20;
    g.Twist = 10;
    g.ArmSwing = 55;
    g.Elbow = 88;
    g.Strike = 0;
    g.ToeOff = 55;
    return g;
}

Gait CrouchWalkGait() {
    Gait g;
    g.Speed = 1.5f;
    g.Cycle = 1.0f;
    g.Stance = 0.62f;
    g.Land = 0.45f;
    g.Lift = 0.09f;
    g.Width = 0.13f;
    g.Low = 0.3f;
    g.Bob = 0.02f;
    g.Lean = 28;
    g.Twist = 4;
    g.ArmSwing = 12;
    g.ArmSpread = 14;
    g.Elbow = 55;
    g.Strike = 8;
    g.ToeOff = 30;
    return g;
}

Gait StrafeGait(engine::Vec2 direction) {
    Gait g;
    g.Direction = glm::normalize(direction);
    g.Speed = 1.8f;
    g.Cycle = 0.8f;
    g.Stance = 0.6f;
    g.Land = 0.42f;
    g.Lift = 0.09f;
    g.Width = 0.13f;
    g.Low = 0.06f;
    g.Bob = 0.02f;
    g.Lean = 5;
    g.Twist = 3;
    g.ArmSwing = 0;
    g.Strike = direction.y > 0.5f ? 10.0f : 0.0f;
    g.ToeOff = 25;
    if (std::abs(g.Direction.x) > 0.5f) {
        g.Speed = 1.6f;
        g.Cycle = 0.56f;
        g.Stance = 0.72f;
        g.Land = 0.5f;
        g.Lift = 0.07f;
        g.Offset = g.Direction.x > 0 ? 0.25f : 0.75f;
    }
    return g;
}

}  // namespace content::people
