/*
 * Derives a control's look from two facts: whether it may be used and which pointer holds it. A
 * press, a release or a change of either state is stored first, then ApplyLook works out the
 * colours and the height of the face from it. A pressedBy of -1 means that no pointer holds the
 * control.
 */
#include "engine/ui/selectable.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace engine {

void Selectable::SetInteractable(bool value) {
    if (value == interactable) return;
    interactable = value;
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
    // Colours are captured once, before the first tint goes on; a later capture could take a
    // pressed or disabled colour for the normal one.
    if (remembered) return;
    if (!TargetGraphic) TargetGraphic = Owner().Get<Graphic>();
    if (TargetGraphic) normalColor = TargetGraphic->Color();
    for (Text* text : Owner().GetAllInChildren<Text>(true)) textColors[text] = text->Color();
    remembered = true;
}

void Selectable::ApplyLook() {
    Remember();
    bool dead = !IsInteractable();
    if (Graphic* target = TargetGraphic.Get())
        target->SetColor(dead ? DisabledColor : IsPressed() ? normalColor * PressedTint : normalColor);
    if (dead != lookDisabled) {
        for (auto& [graphic, color] : textColors)
            if (graphic != TargetGraphic.Get()) graphic->SetColor(dead ? DisabledTextColor : color);
        lookDisabled = dead;
    }
    bool sink = IsPressed() && !dead;
    // The shift is relative to where the face stands, so sunk pairs each drop with one rise: with
    // a PressedSink of 4 the face goes down 4 and later up 4, however often ApplyLook runs in
    // between.
    if (SceneObject* face = Face.Get(); face && sink != sunk) {
        Vec3 p = face->LocalPosition();
        face->SetLocalPosition(p + Vec3(0, sink ? -PressedSink : PressedSink, 0));
        sunk = sink;
    }
}

void Selectable::OnPointerDown(PointerEventData& event) {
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
