// Getting into, sitting in and getting out of cars, motorbikes and helicopters. These clips carry
// no root motion: the body is walked to the door and blended onto the vehicle's rider skeleton by
// code, from the entry's StartTweak event on.
#include <string>

#include "content/people/clip_sets.h"
#include "content/people/pose.h"

namespace content::people {

using engine::Vec3;

namespace {

struct Kind {
    const char* Name;
    float EnterLength, ExitLength, JumpOutLength;
};

// Seated relative to the standing body: car and helicopter in a seat, the motorbike astride.
KeyPose Seated(const std::string& kind) {
    KeyPose p;
    if (kind == "Motorbike") {
        p.Hips = {0, -0.2f, -0.05f};
        p.Pelvis = {25, 0, 0};
        p.Chest = {10, 0, 0};
        p.Head = {-28, 0, 0};
        p.Ankle = {Vec3(-0.27f, 0.38f, 0.12f), Vec3(0.27f, 0.38f, 0.12f)};
        p.Foot = {Vec3(0, -10, 0), Vec3(0, 10, 0)};
        p.Knee = {Vec3(-0.6f, 0, 1), Vec3(0.6f, 0, 1)};
        p.Reach = {1, 1};
        p.Wrist = {Vec3(-0.32f, 1.05f, 0.5f), Vec3(0.32f, 1.05f, 0.5f)};
        p.ElbowPole = {Vec3(-1, -0.5f, -0.5f), Vec3(1, -0.5f, -0.5f)};
        return p;
    }
    p.Hips = {0, -0.48f, -0.1f};
    p.Pelvis = {-12, 0, 0};
    p.Chest = {6, 0, 0};
    p.Head = {-4, 0, 0};
    p.Ankle = {Vec3(-0.14f, 0.1f, 0.48f), Vec3(0.14f, 0.1f, 0.5f)};
    p.Foot = {Vec3(-15, -6, 0), Vec3(-20, 6, 0)};
    p.Reach = {1, 1};
    if (kind == "Copter")
        p.Wrist = {Vec3(-0.25f, 0.62f, 0.2f), Vec3(0.05f, 0.72f, 0.38f)};
    else
        p.Wrist = {Vec3(-0.19f, 0.98f, 0.42f), Vec3(0.19f, 0.98f, 0.42f)};
    p.ElbowPole = {Vec3(-1, -1, 0), Vec3(1, -1, 0)};
    return p;
}

// From the left door: step toward the seat (to the right), duck the head, sit, swing the legs in.
Timeline EnterLeft(const std::string& kind, float length) {
    const KeyPose seat = Seated(kind);
    KeyPose step = Stand();
    step.Plant(Left, -0.08f, 0.05f, 30).Plant(Right, 0.3f, 0.05f, 40);
    step.Hips = {0.12f, -0.06f, 0};
    step.Pelvis = {5, 35, 0};
    step.Arm(Right, 60, 40, 0, 40).Arm(Left, 30, 20, 0, 50);
    KeyPose duck = step;
    duck.Hips = {0.3f, -0.35f, 0};
    duck.Pelvis = {25, 60, 0};
    duck.Chest = {20, 0, 0};
    duck.Head = {15, 0, 0};
    duck.Plant(Left, 0.05f, 0.1f, 45);
    KeyPose sit = seat;
    sit.Ankle = {Vec3(0.05f, 0.1f, 0.15f), Vec3(0.3f, 0.1f, 0.25f)};
    if (kind == "Motorbike") {
        // Astride: a leg swings over the saddle.
        duck = step;
        duck.Ankle[Left] = {0.1f, 0.75f, -0.1f};
        duck.Foot[Left] = {50, 0, 0};
        duck.Pelvis = {15, 20, 20};
        duck.Hips = {0.2f, -0.05f, 0};
        sit = seat;
    }
    Timeline t(length, false);
    t.Key(0, Stand()).Key(length * 0.3f, step).Key(length * 0.55f, duck).Key(length * 0.8f, sit).Key(length, seat);
    return t;
}

KeyPose Mirrored(const KeyPose& p) { return Mirror(p); }

engine::AnimationClip Mirror(const std::string& name, const Timeline& source) {
    return Bake(name, source.Length(), source.Loops(), [&](float t) { return Mirrored(source.At(t)); });
}

// Out of the seat to the left: legs out, a hand on the frame, stand up, a step away.
Timeline ExitLeft(const std::string& kind, float length) {
    const KeyPose seat = Seated(kind);
    KeyPose legs = seat;
    legs.Pelvis.y = -40;
    legs.Ankle = {Vec3(-0.45f, 0.1f, 0.2f), Vec3(-0.35f, 0.1f, 0.35f)};
    legs.Reach = {0, 1};
    legs.Wrist[Right] = {-0.1f, 1.1f, 0.4f};
    KeyPose rise = Stand();
    rise.Hips = {-0.2f, -0.2f, 0};
    rise.Pelvis = {20, -30, 0};
    rise.Chest = {15, 0, 0};
    rise.Head = {10, 0, 0};
    rise.Plant(Left, -0.4f, 0.05f, -40).Plant(Right, -0.15f, 0.2f, -30);
    KeyPose away = Stand();
    away.Plant(Left, -0.12f, 0.12f, -10).Plant(Right, 0.12f, -0.05f, 5);
    Timeline t(length, false);
    t.Key(0, seat).Key(length * 0.3f, legs).Key(length * 0.65f, rise).Key(length, away);
    return t;
}

// Pulled or pushed out in a hurry (a carjack or a crash): thrown upright.
Timeline ExitForced(const std::string& kind, float length) {
    KeyPose stumble = Stand();
    stumble.Hips = {-0.1f, -0.1f, -0.05f};
    stumble.Pelvis = {-8, -20, 10};
    stumble.Chest = {-10, 0, 10};
    stumble.Arm(Right, 40, 60, 0, 30).Arm(Left, 20, 70, 0, 30);
    Timeline t(length, false);
    t.Key(0, Blend(Seated(kind), stumble, 0.5f)).Key(length, stumble);
    return t;
}

// Jumping out of a moving vehicle: a dive to the side, a roll over the shoulder, up to a crouch.
Timeline JumpOut(const std::string& kind, float length) {
    KeyPose dive;
    dive.Hips = {-0.3f, 0.0f, 0};
    dive.Pelvis = {0, -60, -50};
    dive.Chest = {10, 0, -10};
    dive.Head = {0, -20, 0};
    dive.Arm(Right, 120, 20, 0, 30).Arm(Left, 120, 20, 0, 30);
    dive.Ankle = {Vec3(-0.1f, 0.35f, -0.2f), Vec3(0.15f, 0.3f, -0.3f)};
    dive.Foot = {Vec3(60, 0, 0), Vec3(60, 0, 0)};
    KeyPose tuck;
    tuck.Hips = {-0.6f, -0.55f, 0};
    tuck.Pelvis = {60, -80, 0};
    tuck.Chest = {30, 0, 0};
    tuck.Head = {30, 0, 0};
    tuck.Arm(Right, 60, 20, 0, 100).Arm(Left, 60, 20, 0, 100);
    tuck.Ankle = {Vec3(-0.5f, 0.45f, 0.1f), Vec3(-0.4f, 0.5f, 0.05f)};
    tuck.Foot = {Vec3(20, -80, 0), Vec3(20, -80, 0)};
    KeyPose crouch = Stand();
    crouch.Hips = {-0.8f, -0.35f, 0};
    crouch.Pelvis = {25, 0, 0};
    crouch.Chest = {10, 0, 0};
    crouch.Plant(Left, -0.95f, 0.1f, -15).Plant(Right, -0.65f, -0.1f, 15);
    crouch.Arm(Right, 40, 20, 0, 60).Arm(Left, 40, 20, 0, 60);
    KeyPose up = Stand();
    up.Hips.x = -0.8f;
    up.Plant(Left, -0.92f, 0.05f, -8).Plant(Right, -0.68f, -0.02f, 8);
    Timeline t(length, false);
    if (length < 0.5f) {  // off a motorbike there is only time to let go
        t.Key(0, Seated(kind)).Key(length, dive);
        return t;
    }
    t.Key(0, Seated(kind)).Key(length * 0.2f, dive).Key(length * 0.45f, tuck).Key(length * 0.7f, crouch);
    t.Key(length, up);
    return t;
}

}  // namespace

void AddVehicleClips(std::vector<engine::AnimationClip>& out) {
    const Kind kinds[] = {{"Car", 1.4f, 1.2f, 1.05f}, {"Motorbike", 2.0f, 1.0f, 0.2f}, {"Copter", 1.6f, 1.4f, 2.7f}};
    for (const Kind& k : kinds) {
        const std::string name = k.Name;
        const Timeline enter = EnterLeft(name, k.EnterLength);
        auto withTweak = [&](engine::AnimationClip clip, float at) {
            clip.Event(at, "StartTweak");
            return clip;
        };
        out.push_back(withTweak(Bake(name + ".EnterLeft", enter), k.EnterLength * 0.8f));
        out.push_back(withTweak(Mirror(name + ".EnterRight", enter), k.EnterLength * 0.8f));
        {
            // A carjack: the door yanked, the driver hauled out, then in.
            KeyPose yank = Stand();
            yank.Plant(Left, -0.15f, 0.15f, -10).Plant(Right, 0.2f, -0.1f, 30);
            yank.Hips = {0, -0.12f, -0.05f};
            yank.Pelvis = {-5, 30, 0};
            yank.Chest = {-10, 20, 0};
            yank.Arm(Right, 80, 30, 0, 70).Arm(Left, 70, 0, 0, 80);
            KeyPose haul = yank;
            haul.Pelvis = {0, -20, 0};
            haul.Chest = {-5, -30, 0};
            haul.Arm(Right, 30, 60, 0, 30).Arm(Left, 20, 50, 0, 40);
            const float l = k.EnterLength + 0.4f;
            Timeline t(l, false);
            t.Key(0, Stand()).Key(0.25f, yank).Key(0.6f, haul);
            for (float u : {0.55f, 0.8f, 1.0f}) t.Key(0.6f + (l - 0.6f) * u, enter.At(k.EnterLength * u));
            out.push_back(withTweak(Bake(name + ".EnterForced", t), l * 0.85f));
        }
        {
            const KeyPose seat = Seated(name);
            KeyPose shift = seat;
            shift.Head.y = 12;
            shift.Chest.y = 3;
            // The body is let go 0.7 of the current clip's length after the exit starts, so a
            // seated loop lasts the exit's length over 0.7.
            const float l = k.ExitLength / 0.7f;
            Timeline t(l, true);
            t.Key(0, seat).Key(l * 0.5f, shift);
            out.push_back(Bake(name + ".Seated", t));
        }
        const Timeline exit = ExitLeft(name, k.ExitLength);
        out.push_back(Bake(name + ".ExitLeft", exit));
        out.push_back(Mirror(name + ".ExitRight", exit));
        out.push_back(Bake(name + ".ExitForced", ExitForced(name, 0.2f)));
        out.push_back(Bake(name + ".JumpOut", JumpOut(name, k.JumpOutLength)));
    }
}

}  // namespace content::people
