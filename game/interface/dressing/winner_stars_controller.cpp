/*
 * Sets every star anew at each call, so a lower count also hides stars shown before; a count
 * beyond the list shows them all.
 */
#include "game/interface/dressing/winner_stars_controller.h"

#include "engine/scene/scene_object.h"

namespace game::interface {

void WinnerStarsController::OnCreate() { SetStarts(0); }

void WinnerStarsController::SetStarts(int count) {
    for (int i = 0; i < static_cast<int>(Stars.size()); ++i)
        if (Stars[i]) Stars[i]->SetActive(i < count);
}

}  // namespace game::interface
