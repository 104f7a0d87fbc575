/*
 * Builds a seated skeleton in three steps that depend on their order. The rest skeleton is made
 * first, then the first keys of the seated clip overwrite its local poses, and a dead rider is
 * bent further from there. Last, the whole root is shifted so that the posed hips land on the seat
 * point.
 */
#include "content/people/rider_skeleton.h"

#include <string>

#include "content/people/clip_library.h"
#include "content/people/skeleton.h"
#include "engine/math/rotation.h"
#include "engine/scene/scene_object.h"

namespace content::people {

namespace {

/// Each track's first key written into the objects under `root`.
void PoseLikeClipStart(engine::SceneObject& root, const engine::AnimationClip& clip) {
    for (const auto& track : clip.Tracks) {
        engine::SceneObject* bone = root.Find(track.Path);
        if (!bone) continue;
        // A track without position keys leaves the bone at its rest offset.
        if (!track.Positions.empty()) bone->SetLocalPosition(track.Positions.front().Value);
        if (!track.Rotations.empty()) bone->SetLocalRotation(track.Rotations.front().Value);
    }
}

// Multiplying on the right turns the bone about its own axes, on top of the rotation it already
// has.
void Bend(engine::SceneObject& root, std::string_view path, engine::Vec3 degrees) {
    if (engine::SceneObject* bone = root.Find(path))
        bone->SetLocalRotation(bone->LocalRotation() * engine::Euler(degrees));
}

}  // namespace

engine::SceneObject& BuildRiderSkeleton(engine::SceneObject& part, std::string_view name, std::string_view kind,
                                        engine::Vec3 hips, bool dead) {
    auto& root = part.AddChild(std::string(name));
    BuildSkeleton(root);
    // The clip is used unchecked, so the kind must have a ".Seated" clip.
    PoseLikeClipStart(root, *PeopleClip(std::string(kind) + ".Seated"));
    if (dead) {
        // Slumped: the back over the wheel, the head fallen to the side, the arms hanging.
        Bend(root, SpinePath, {25, 0, 0});
        Bend(root, ChestPath, {20, 0, 8});
        Bend(root, HeadPath, {30, 0, 25});
        Bend(root, "metarig/hips/spine/chest/shoulder.R/upper_arm.R", {-35, 0, 0});
        Bend(root, "metarig/hips/spine/chest/shoulder.L/upper_arm.L", {-35, 0, 0});
    }
    engine::SceneObject* pelvis = root.Find(HipsPath);
    const engine::Vec3 seated = pelvis ? pelvis->LocalPosition() : engine::Vec3(0);
    // Hips wanted at height 0.8 and posed at 0.6 put the root at 0.2.
    root.SetLocalPosition(hips - seated);
    return root;
}

}  // namespace content::people
