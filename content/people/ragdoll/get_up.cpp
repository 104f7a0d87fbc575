#include "content/people/ragdoll/get_up.h"

#include "content/people/pose.h"
#include "engine/animation/clip.h"

namespace content::people::ragdoll {
namespace {

using engine::Vec3;

/// Both ankles at (±x, y, z) with the feet turned `pitch` degrees (toes up for negative).
void Ankles(KeyPose& p, float x, float y, float z, float pitch) {
    p.Ankle[Left] = Vec3(-x, y, z);
    p.Ankle[Right] = Vec3(x, y, z);
    p.Foot[Left] = Vec3(pitch, -6, 0);
    p.Foot[Right] = Vec3(pitch, 6, 0);
}

void Knees(KeyPose& p, Vec3 toward) {
    p.Knee[Left] = Vec3(-toward.x, toward.y, toward.z);
    p.Knee[Right] = toward;
}

/// Both hands on the ground at (±x, 0.05, z), elbows out.
void HandsDown(KeyPose& p, float x, float z) {
    p.Reach = {1, 1};
    p.Wrist[Left] = Vec3(-x, 0.05f, z);
    p.Wrist[Right] = Vec3(x, 0.05f, z);
    p.ElbowPole[Left] = Vec3(-1, 0.2f, 0);
    p.ElbowPole[Right] = Vec3(1, 0.2f, 0);
}

KeyPose Pose(Vec3 hips, float pelvis, float spine, float chest, float head) {
    KeyPose p;
    p.Hips = hips - Vec3(0, 0.97f, 0);  // from the hips' rest height
    p.Pelvis = Vec3(pelvis, 0, 0);
    p.Spine = Vec3(spine, 0, 0);
    p.Chest = Vec3(chest, 0, 0);
    p.Head = Vec3(head, 0, 0);
    return p;
}

/// Squatting on both feet at the origin, the hips `height` up and `back` behind them, the torso
/// leaning `lean` degrees forward and the arms out front for balance.
KeyPose Crouch(float height, float back, float lean) {
    KeyPose p = Pose({0, height, back}, lean, 15, 7, -16);
    p.Arm(Left, 42, 10, 0, 30).Arm(Right, 42, 10, 0, 30);
    Ankles(p, 0.13f, 0.08f, 0, 0);
    Knees(p, {0.2f, 0, 1});
    return p;
}

/// Halfway up from the crouch, still leaning `lean` degrees.
KeyPose Rising(float height, float lean) {
    KeyPose p = Pose({0, height, -0.07f}, lean, 8, 2, -6);
    p.Arm(Left, 20, 8, 0, 22).Arm(Right, 20, 8, 0, 22);
    Ankles(p, 0.12f, 0.08f, 0, 0);
    return p;
}

// On the back (belly up, head toward -z): roll up to sit with the hands behind, tuck the feet in,
// rock forward over them into a crouch and stand where the feet are.
engine::ClipHandle FromBack() {
    KeyPose lying = Pose({0, 0.13f, -0.54f}, -90, 0, 0, 0);
    lying.Arm(Left, 0, 12, 0, 6).Arm(Right, 0, 12, 0, 6);
    Ankles(lying, 0.1f, 0.1f, 0.34f, -60);
    Knees(lying, {0.1f, 1, 0});

    KeyPose sitting = Pose({0, 0.16f, -0.5f}, -18, 22, 10, 12);
    Ankles(sitting, 0.14f, 0.08f, 0.02f, 0);
    Knees(sitting, {0.15f, 1, 1});
    HandsDown(sitting, 0.3f, -0.78f);

    const KeyPose crouch = Crouch(0.44f, -0.17f, 40);
    const KeyPose rising = Rising(0.8f, 18);

    Timeline t(GetUpFromBackLength, false);
    t.Key(0, lying)
        .Hold(0.15f)
        .Key(0.75f, sitting)
        .Key(1.3f, crouch)
        .Key(1.85f, rising)
        .Key(GetUpFromBackLength, Stand());
    return engine::Share(Bake("GetUpFromBack", t));
}

// Face down (head toward +z): push up on the hands, come onto hands and knees, rock back onto the
// feet into a crouch and stand where the feet are.
engine::ClipHandle FromChest() {
    KeyPose lying = Pose({0, 0.13f, 0.85f}, 90, 0, 0, -20);
    lying.Arm(Left, 0, 16, 0, 10).Arm(Right, 0, 16, 0, 10);
    Ankles(lying, 0.1f, 0.1f, -0.02f, 80);
    Knees(lying, {0.1f, -1, 0});

    KeyPose pushUp = Pose({0, 0.3f, 0.75f}, 75, -10, -10, -22);
    HandsDown(pushUp, 0.28f, 1.2f);
    Ankles(pushUp, 0.1f, 0.1f, -0.02f, 80);
    Knees(pushUp, {0.1f, -1, 0});

    KeyPose kneeling = Pose({0, 0.55f, 0.42f}, 70, 10, 5, -30);
    HandsDown(kneeling, 0.25f, 0.95f);
    Ankles(kneeling, 0.12f, 0.1f, -0.02f, 70);
    Knees(kneeling, {0.1f, -1, 0.2f});

    const KeyPose crouch = Crouch(0.42f, -0.15f, 45);
    const KeyPose rising = Rising(0.78f, 20);

    Timeline t(GetUpFromChestLength, false);
    t.Key(0, lying)
        .Hold(0.15f)
        .Key(0.7f, pushUp)
        .Key(1.2f, kneeling)
        .Key(1.75f, crouch)
        .Key(2.05f, rising)
        .Key(GetUpFromChestLength, Stand());
    return engine::Share(Bake("GetUpFromChest", t));
}

}  // namespace

engine::ControllerHandle GetUpController() {
    static const engine::ControllerHandle controller = [] {
        engine::AnimatorController c;
        c.Name = "GetUp";
        c.AddBool("GetUpFromBack");
        c.AddBool("GetUpFromChest");
        auto& base = c.AddLayer("Base");
        base.AddState("Lying");
        base.AddState("GetUpFromBack", engine::Motion::Single(FromBack()));
        base.AddState("GetUpFromChest", engine::Motion::Single(FromChest()));
        // No fade: the clip's first frame is the lying pose that the bones blend away from.
        base.AddTransition("Lying", "GetUpFromBack").When("GetUpFromBack");
        base.AddTransition("Lying", "GetUpFromChest").When("GetUpFromChest");
        return engine::Finish(std::move(c));
    }();
    return controller;
}

}  // namespace content::people::ragdoll
