/*
 * Keeps a process-wide list of button markers and answers by name whether one exists and whether
 * one is shown. The list holds plain pointers, so the destructor must take each marker out.
 */
#include "game/controls/panels/ability_button.h"

#include <algorithm>

#include "engine/base/process_state.h"
#include "engine/scene/scene_object.h"

namespace game::controls {
namespace {
std::vector<AbilityButton*>& Marked() {
    static std::vector<AbilityButton*> marked;
    static const bool registered = [] {
        // After this reset a marker's destructor finds nothing to erase, which std::erase accepts.
        engine::RegisterProcessState([] { marked.clear(); });
        return true;
    }();
    (void)registered;
    return marked;
}

bool Carries(const AbilityButton& button, std::string_view name) {
    return std::find(button.Names.begin(), button.Names.end(), name) != button.Names.end();
}
}  // namespace

AbilityButton::AbilityButton() { Marked().push_back(this); }

AbilityButton::~AbilityButton() { std::erase(Marked(), this); }

bool AbilityButton::AnyFor(std::string_view name) {
    return std::any_of(Marked().begin(), Marked().end(), [&](AbilityButton* b) { return Carries(*b, name); });
}

bool AbilityButton::ShownFor(std::string_view name) {
    // One shown carrier is enough: with two "Fly" buttons, one hidden and one visible, the answer
    // is true.
    return std::any_of(Marked().begin(), Marked().end(),
                       [&](AbilityButton* b) { return Carries(*b, name) && b->Owner().ActiveInHierarchy(); });
}

}  // namespace game::controls
