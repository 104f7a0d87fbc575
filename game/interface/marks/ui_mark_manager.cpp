/*
 * Keeps screen marks over world targets: one static mark and a list of dynamic ones, each a
 * MarkContainer joining a UI view, a target and sometimes a world arrow. Every frame OnFrame hides
 * or places each view by dialog state, target and distance, then drops the entries flagged as
 * removed. AddDinamicMark owns what it creates and returns a plain pointer, which the caller gives
 * back to RemoveDinamicMarks.
 */
#include "game/interface/marks/ui_mark_manager.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "game/core/objects/registered_instance.h"
#include "game/interface/interface_hooks.h"
#include "game/interface/marks/mark_list.h"
#include "game/interface/marks/target_arrow.h"
#include "game/interface/marks/ui_mark_view.h"

namespace game::interface {

void MarkContainer::SetTarget(engine::SceneObject* newTarget) {
    target = newTarget ? engine::Ref<engine::SceneObject>(*newTarget) : engine::Ref<engine::SceneObject>();
    if (!m_TargetArrow) return;
    m_TargetArrow->SetTarget(newTarget);
    // Where the arrow has a separate visible part, only that is switched, and the object carrying
    // the TargetArrow component stays active.
    if (m_TargetArrow->m_Arrow)
        m_TargetArrow->m_Arrow->SetActive(newTarget != nullptr);
    else
        m_TargetArrow->Owner().SetActive(newTarget != nullptr);
}

void MarkContainer::FreeResources() {
    // The target is cleared while the arrow can still be reached; the references are emptied last.
    SetTarget(nullptr);
    if (mark) mark->Owner().Destroy();
    if (m_TargetArrow) m_TargetArrow->RemoveThis();
    mark.Reset();
    m_TargetArrow.Reset();
}

UIMarkManager* UIMarkManager::Instance() { return core::RegisteredInstance<UIMarkManager>().Get(); }

void UIMarkManager::OnCreate() { core::RegisteredInstance<UIMarkManager>() = engine::Ref<UIMarkManager>(*this); }

// Arrows are spawned into the world without a parent, so they would outlive the manager if not
// removed here.
void UIMarkManager::OnDestroy() {
    for (auto& mark : m_DinamicMarks)
        if (mark && mark->m_TargetArrow) mark->m_TargetArrow->RemoveThis();
    if (Instance() == this) core::RegisteredInstance<UIMarkManager>().Reset();
}

void UIMarkManager::ActivateStaticMark(bool value) {
    if (!m_StaticMark.mark) return;
    auto& view = m_StaticMark.mark->Owner();
    if (view.ActiveSelf() != value) view.SetActive(value);
}

MarkContainer* UIMarkManager::AddDinamicMark(engine::SceneObject* target, const std::string& typeMark) {
    const int index = m_MarksData ? m_MarksData->GetIndexByType(typeMark) : -1;
    auto container = std::make_unique<MarkContainer>();
    // Without a template, or without a UIMarkViewBase on it, the container has no view and
    // UpdateDinamic skips it, but it is still listed and returned.
    if (m_UIMarkSimplePrefab) {
        auto& view = TheWorld().Instantiate(*m_UIMarkSimplePrefab, m_MarkParent.Get());
        if (auto* base = view.Get<UIMarkViewBase>()) container->mark = engine::Ref<UIMarkViewBase>(*base);
    }
    container->SetTarget(target);
    container->MinDistanceView = 3;
    if (index < 0) {
        // A kind missing from the list keeps the template's look rather than failing the caller.
        engine::log::Error("UIMarkManager: no mark kind \"" + typeMark + "\" in the mark list");
    } else {
        const MarkDetails& details = (*m_MarksData)[index];
        if (auto* view = container->mark.Get()) {
            view->SetIconSprite(details.icon);
            view->SetIconColor(details.color);
            view->Owner().SetLocalScale(details.scale);
        }
        container->MinDistanceView = details.hideDistance;
        container->offset = engine::Vec3(details.offset, 0);
        // This kind also gets an arrow in the world. SetTarget ran above before the arrow existed,
        // so it is called again to pass the target on and show the arrow.
        if (details.iconName == CrosshairIcon) {
            if (auto* spawner = ArrowSpawner::Instance())
                if (auto* arrow = spawner->SpawnTarget()) {
                    container->m_TargetArrow = engine::Ref<TargetArrow>(*arrow);
                    container->SetTarget(target);
                }
        } else if (container->m_TargetArrow) {
            container->m_TargetArrow->RemoveThis();
            container->m_TargetArrow.Reset();
        }
    }
    // The list holds unique_ptrs, so the returned address stays the same when the vector grows.
    m_DinamicMarks.push_back(std::move(container));
    return m_DinamicMarks.back().get();
}

void UIMarkManager::RemoveDinamicMarks(MarkContainer* mark) {
    // Nothing is erased in this loop, so iterators over m_DinamicMarks stay valid. A pointer that
    // is not in the list is ignored.
    for (auto& entry : m_DinamicMarks)
        if (entry.get() == mark) {
            entry->FreeResources();
            // Blanked now, swept at the end of the next frame step; the caller's pointer stays valid
            // until then.
            entry->mark.Reset();
            entry->SetTarget(nullptr);
            entry->Removed = true;
        }
}

// Entries waiting for the sweep are left out, so the count drops as soon as a mark is removed.
int UIMarkManager::DinamicMarkCount() const {
    return static_cast<int>(std::count_if(m_DinamicMarks.begin(), m_DinamicMarks.end(),
                                          [](const auto& mark) { return mark && !mark->Removed; }));
}

bool UIMarkManager::IsCanViewMark() const { return !m_DialogWindow || !m_DialogWindow->ActiveInHierarchy(); }

engine::Camera* UIMarkManager::TheCamera() const { return m_Camera ? m_Camera.Get() : engine::Camera::Main(); }

// Measures from the first source that answers: the position hook, the object tagged as the player,
// then the centre of the camera's view. No target or no source gives 0, which hides any mark with
// a positive MinDistanceView.
float UIMarkManager::GetDistance(const MarkContainer& mark) const {
    auto* target = mark.Target();
    if (!target) return 0;
    if (const auto& position = Hooks().PlayerPosition)
        if (auto player = position()) return glm::length(*player - target->Position());
    if (const auto* player = TheWorld().FindWithTag("Player"))
        return glm::length(player->Position() - target->Position());
    auto* camera = TheCamera();
    if (!camera) return 0;
    return glm::length(camera->ViewportToWorldPoint({0.5f, 0.5f, 0.5f}) - target->Position());
}

void UIMarkManager::Place(MarkContainer& mark) {
    auto* target = mark.Target();
    auto* camera = TheCamera();
    if (!target || !camera || !mark.mark) return;
    engine::Vec3 point = camera->WorldToViewportPoint(target->Position() + mark.offset);
    if (point.z < 0) {
        // Behind the camera the projection is mirrored: send the mark far out toward the target's side.
        const engine::Vec3 raw = camera->WorldToViewportPoint(target->Position());
        // A raw point 0.2 to the right of the centre gives (-0.2, 0), which becomes 20 viewport
        // widths to the left, well off screen.
        engine::Vec3 toCentre = CenterViewPort - engine::Vec3(raw.x, raw.y, 0);
        const float length = glm::length(toCentre);
        // A target straight behind projects onto the centre and has no direction to normalise, so
        // the mark is sent downward.
        toCentre = length > 1e-6f ? toCentre / length * 20.0f : engine::Vec3(0, -20, 0);
        point = CenterViewPort + toCentre;
    }
    point.z = 0;
    viewportPos = point;
    const engine::Vec3 screen = camera->ViewportToScreenPoint(point);
    mark.mark->Owner().SetPosition({screen.x, screen.y, 0});
}

// Does not test for a target itself: GetDistance then returns 0, and Place leaves the view where
// it was.
void UIMarkManager::UpdateStatic() {
    auto* view = m_StaticMark.mark.Get();
    if (!view) return;
    if (!IsCanViewMark()) {
        view->Hide(true);
        return;
    }
    const float distance = GetDistance(m_StaticMark);
    if (m_StaticMark.MinDistanceView > 0 && distance < m_StaticMark.MinDistanceView) {
        view->Hide(true);
        return;
    }
    view->Hide(false);
    Place(m_StaticMark);
    view->SetDistance(distance);
}

// Unlike the static mark, a dynamic one also hides when its target is missing or inactive, and its
// distance is not passed to the view.
void UIMarkManager::UpdateDinamic(MarkContainer& mark) {
    auto* view = mark.mark.Get();
    if (!view) return;
    auto* target = mark.Target();
    if (!IsCanViewMark() || !target || !target->ActiveInHierarchy()) {
        view->Hide(true);
        return;
    }
    const float distance = GetDistance(mark);
    if (mark.MinDistanceView > 0 && distance < mark.MinDistanceView) {
        view->Hide(true);
        return;
    }
    view->Hide(false);
    Place(mark);
}

void UIMarkManager::OnFrame() {
    UpdateStatic();
    for (auto& mark : m_DinamicMarks)
        if (mark && !mark->Removed) UpdateDinamic(*mark);
    // The containers are destroyed here, and from this point the pointer returned by
    // AddDinamicMark for a removed mark is dangling.
    std::erase_if(m_DinamicMarks, [](const auto& mark) { return !mark || mark->Removed; });
}

}  // namespace game::interface
