/*
 * Moves arrows and the floating player marker by copying a target's position every frame.
 * ArrowSpawner and FollowPlayer register themselves when created, and other code reaches them
 * through Instance. A later one of the same type replaces the earlier in the registry.
 */
#include "game/interface/marks/target_arrow.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "game/core/objects/registered_instance.h"

namespace game::interface {

void TargetArrow::SetTarget(engine::SceneObject* newTarget) {
    target = newTarget ? engine::Ref<engine::SceneObject>(*newTarget) : engine::Ref<engine::SceneObject>();
}

void TargetArrow::RemoveThis() { Owner().Destroy(); }

void TargetArrow::OnFrame() {
    // Without a target the arrow stays where it last stood; hiding it is left to
    // MarkContainer::SetTarget.
    if (target) Owner().SetPosition(target->Position());
}

ArrowSpawner* ArrowSpawner::Instance() { return core::RegisteredInstance<ArrowSpawner>().Get(); }

void ArrowSpawner::OnCreate() { core::RegisteredInstance<ArrowSpawner>() = engine::Ref<ArrowSpawner>(*this); }

// The new arrow has no target yet, so the caller must follow with SetTarget.
TargetArrow* ArrowSpawner::SpawnTarget() {
    if (!m_Prefab) return nullptr;
    return TheWorld().Instantiate(*m_Prefab).Get<TargetArrow>();
}

FollowPlayer* FollowPlayer::Instance() { return core::RegisteredInstance<FollowPlayer>().Get(); }

void FollowPlayer::OnCreate() { core::RegisteredInstance<FollowPlayer>() = engine::Ref<FollowPlayer>(*this); }

void FollowPlayer::SetTarget(engine::SceneObject* target, float y) {
    if (m_TargetPos && target && m_TargetPos.Get() != target) m_TargetPos = engine::Ref<engine::SceneObject>(*target);
    Y = y;
}

void FollowPlayer::ShowArrow() {
    for (auto& arrow : m_Arrows)
        if (arrow) arrow->SetActive(true);
}

void FollowPlayer::HideArrow() {
    for (auto& arrow : m_Arrows)
        if (arrow) arrow->SetActive(false);
}

void FollowPlayer::OnAfterFrame() {
    // The height is added along the world's vertical, so a tilted vehicle does not swing the
    // marker sideways.
    if (m_TargetPos) Owner().SetPosition(m_TargetPos->Position() + engine::Vec3(0, Y, 0));
}

}  // namespace game::interface
