/*
 * Keeps one pressed finger and one current look for a widget. Pointer events, enabling and
 * SetInteractable change the state, then ApplyLook derives the wanted look and repaints only when
 * it differs. The normal colours are captured on leaving the normal look and put back on return.
 */
#include "engine/ui/widgets/selectable.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/draw/graphic.h"
#include "engine/ui/layout/canvas_group.h"
#include "engine/ui/text/text.h"

namespace engine {

void Selectable::SetInteractable(bool value) {
    if (value == interactable) return;
    interactable = value;
    // Lets go of the holding finger, so its later release no longer matches and is ignored.
    if (!interactable) pressedBy = -1;
    ApplyLook();
}

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(Owner()); }

void Selectable::OnEnable() { ApplyLook(); }

void Selectable::OnDisable() {
    pressedBy = -1;
    ApplyLook();
}

void Selectable::Remember() {
    // Taken when leaving the normal look, so colours set from code until then are the normal ones.
    if (!TargetGraphic) TargetGraphic = Owner().Get<Graphic>();
    if (TargetGraphic) normalColor = TargetGraphic->Color();
    textColors.clear();
    // The target may itself be a text; it is left out because normalColor already covers it.
    for (Text* text : Owner().GetAllInChildren<Text>(true))
        if (text != TargetGraphic.Get()) textColors.emplace_back(Ref<Graphic>(*text), text->Color());
}

void Selectable::ApplyLook() {
    bool dead = !IsInteractable();
    Look want = dead ? Look::Disabled : IsPressed() ? Look::Pressed : Look::Normal;
    if (want == look) return;
    // Going from pressed to disabled must not capture again, or the tinted colour would become the
    // normal one: white at 0.78 would be tinted to about 0.61 on the next press.
    if (look == Look::Normal) Remember();
    Graphic* target = TargetGraphic.Get();
    if (target)
        target->SetColor(want == Look::Disabled  ? DisabledColor
                         : want == Look::Pressed ? normalColor * PressedTint
                                                 : normalColor);
    for (auto& [graphic, color] : textColors)
        if (Graphic* text = graphic.Get()) text->SetColor(want == Look::Disabled ? DisabledTextColor : color);
    bool sink = want == Look::Pressed;
    // The face moves relative to where it is now, and sunk makes sure each sink is undone exactly
    // once.
    if (SceneObject* face = Face.Get(); face && sink != sunk) {
        Vec3 p = face->LocalPosition();
        face->SetLocalPosition(p + Vec3(0, sink ? -PressedSink : PressedSink, 0));
        sunk = sink;
    }
    look = want;
}

void Selectable::OnPointerDown(PointerEventData& event) {
    // The first finger keeps the widget; others are ignored until it lets go.
    if (!IsInteractable() || IsPressed()) return;
    pressedBy = event.PointerId;
    ApplyLook();
}

void Selectable::OnPointerUp(PointerEventData& event) {
    if (event.PointerId != pressedBy) return;
    pressedBy = -1;
    ApplyLook();
}

void Selectable::OnPointerExit(PointerEventData& event) {
    // A finger that slides off stays the owner (it may come back and click), but the face rises.
    (void)event;
}

}  // namespace engine
