#pragma once
// What the dialog player asks of the tutorial, the gift pages, the quests and the publisher. Each
// owner fills its entries when it lands; an empty entry does nothing (or answers "no quest").
//
// Process state: a fresh game in the same process starts with empty ports.

#include <functional>
#include <string>

namespace game::missions::dialogs {

struct DialogPorts {
    /// The tutorial's tip is dismissed (the rope lesson's first dialogs start).
    std::function<void()> ClickKnow;
    /// The tutorial moves to a step (2 work start, 3 rope use, 4 enter the store, 5 equip the weapon).
    std::function<void(int step)> TutorialStep;
    /// The gift pages offer one of their buttons (-1: any).
    std::function<void(int button)> RandomOneButton;
    /// The title of the quest being played; empty without one.
    std::function<std::string()> CurrentQwestTitle;
    /// The publisher's interstitials of the first quest and of the dialogs.
    std::function<void()> InsertAdFirstQwest;
    std::function<void()> InsertAdDialog;
};

DialogPorts& GameDialogPorts();

}  // namespace game::missions::dialogs
