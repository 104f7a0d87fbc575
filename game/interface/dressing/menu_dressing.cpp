/*
 * Small independent behaviours for the menu scene: a camera that follows the player, a character
 * walking a loop of points, the choice of the first panel, hiding models, a random tip and a ring
 * of copies. They share only the two helpers for aiming and for measuring angles. The walker is
 * the one with real state: pointCounter names its target and `turn` tells whether it is still
 * swinging round to it.
 */
#include "game/interface/dressing/menu_dressing.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/scene/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/core/flow/m_application.h"
#include "game/core/flow/menu_panel_manager.h"
#include "game/interface/interface_hooks.h"

namespace game::interface {
namespace {
void LookAt(engine::SceneObject& object, engine::Vec3 point) {
    engine::Vec3 direction = point - object.Position();
    // A point on top of the object has no direction, and normalizing it would give invalid
    // numbers.
    if (glm::length(direction) < 1e-5f) return;
    object.SetForward(glm::normalize(direction));
}

float AngleBetween(engine::Quat a, engine::Quat b) {
    // q and -q are the same rotation, hence the absolute value. The upper bound keeps a dot
    // product rounded above 1 out of acos.
    const float dot = std::min(1.0f, std::abs(glm::dot(a, b)));
    return glm::degrees(2 * std::acos(dot));
}
}  // namespace

void MenuCameraBehavior::OnAfterFrame() {
    if (Player) LookAt(Owner(), Player->Position());
}

void MenuNPCLerDirrection::OnStart() {
    if (!NPC || points.empty() || !points[0]) return;
    LookAt(*NPC, points[0]->Position());
    // A helper whose rotation serves as the target of the turn. As a child it turns with NPC, so
    // OnFrame aims it anew before each use.
    auto& compas = NPC->AddChild("Compas");
    compas.SetLocalPosition(engine::Vec3(0));
    Compas = engine::Ref<engine::SceneObject>(compas);
}

void MenuNPCLerDirrection::OnFrame() {
    if (!NPC || points.empty() || !Compas) return;
    auto* point = points[static_cast<std::size_t>(pointCounter) % points.size()].Get();
    if (!point) return;
    // Within 1 unit the next point becomes the target, wrapping from the last to the first. While
    // `turn` is set this test is skipped, so no point is passed over during a turn.
    if (!turn && glm::length(NPC->Position() - point->Position()) < 1) {
        pointCounter = (pointCounter + 1) % static_cast<int>(points.size());
        turn = true;
        point = points[static_cast<std::size_t>(pointCounter)].Get();
        if (!point) return;
    }
    if (turn) {
        LookAt(*Compas, point->Position());
        // Covers a tenth of the remaining angle per frame: 90 degrees leave 81, then 72.9. Such
        // steps never quite arrive, so the turn ends below 0.1 degrees.
        NPC->SetRotation(glm::slerp(NPC->Rotation(), Compas->Rotation(), 0.1f));
        if (AngleBetween(NPC->Rotation(), Compas->Rotation()) < 0.1f) turn = false;
    } else {
        LookAt(*NPC, point->Position());
    }
    if (WalkSpeed > 0) {
        engine::Vec3 forward = NPC->Forward();
        // Walking uses the level part of the heading, so a target at another height does not lift
        // NPC.
        forward.y = 0;
        if (glm::length(forward) > 1e-4f)
            NPC->SetPosition(NPC->Position() + glm::normalize(forward) * WalkSpeed * engine::Time::DeltaTime());
    }
}

void MenuPreSetter::OnCreate() {
    // Comes before the early return, so time runs again whichever state the menu is entered in.
    engine::Time::SetTimeScale(1);
    if (core::MApplication::MenuState() != core::Constants::MenuState::Levels) return;
    if (MenuPanelManager && LevelsPanel) MenuPanelManager->FirstOpen = LevelsPanel;
    // The request is used up here; otherwise the next visit would open the levels again.
    core::MApplication::SetMenuState(core::Constants::MenuState::None);
}

void HideMe::OnFrame() {
    const auto& seated = Hooks().PlayerSitInVehicle;
    const bool hide = seated && seated();
    // Models are touched only when the seated state changes. An unset hook counts as not seated.
    if (hide == isHiden) return;
    isHiden = hide;
    for (auto& model : Models)
        if (model) model->SetActive(!hide);
}

void HintsHalper::OnEnable() {
    // Hides the tip left from the previous enabling before a new one is drawn.
    for (auto& tip : TipList)
        if (tip) tip->SetActive(false);
    if (TipList.empty()) return;
    const int chosen = engine::Random::Range(0, static_cast<int>(TipList.size()));
    if (auto& tip = TipList[static_cast<std::size_t>(chosen)]) tip->SetActive(true);
}

void GenerateAwar::OnEnable() {
    if (!AwarGameObject || Count <= 0) return;
    // Whole degrees between copies: 7 copies stand 51 degrees apart, not 51.4.
    const int step = 360 / Count;
    for (int i = 0; i < Count; ++i) {
        auto& copy = TheWorld().Instantiate(*AwarGameObject, &Owner());
        // The first copy stands one step round, not at 0: four copies get 90, 180, 270 and 360
        // degrees.
        const auto angle = static_cast<float>((i + 1) * step);
        if (auto* rect = copy.Get<engine::RectTransform>())
            rect->SetZRotation(angle);
        else
            copy.SetLocalEulerAngles({0, 0, angle});
        copy.SetActive(true);
    }
}

}  // namespace game::interface
