#pragma once
// BaseTask: one step of a quest. A task is current from its TaskStart to its Finished and hears
// the game's events only while it is current. Tasks move their quest along with MoveToTask, to
// NextTask when they are done or back to PrevTask when the player lost the thread; a link that is
// none completes the quest.

#include <string>

#include "engine/base/ref.h"
#include "engine/scene/scene_object.h"
#include "game/missions/quests/quest_event.h"

namespace game::missions::quests {

class Qwest;

class BaseTask : public IEvent {
public:
    std::string TaskText;
    BaseTask* NextTask = nullptr;
    BaseTask* PrevTask = nullptr;
    float AdditionalTimer = 0;  ///< Seconds added to a running countdown when this task starts.
    std::string DialogData;     ///< Played at the start (dialog JSON).
    std::string EndDialogData;  ///< Played at the end, also on a failure or a step back.

    /// The class name in the quest list ("ReachPointTask"...).
    virtual const char* KindName() const { return "BaseTask"; }

    virtual void TaskStart();
    virtual void Init(Qwest& qwest);
    virtual void Finished();
    virtual std::string TaskStatus() const { return TaskText; }
    /// What the guidance points at, or none.
    engine::SceneObject* TaskTarget() const { return Target.Get(); }
    Qwest* CurrentQwest() const { return currentQwest; }

    /// Plays a dialog text (texts of 2 characters or fewer are ignored).
    static void StartDialog(const std::string& dialog);

protected:
    /// Moves the quest on (or back); none completes it.
    void MoveTo(BaseTask* task);

    engine::Ref<engine::SceneObject> Target;
    Qwest* currentQwest = nullptr;
};

}  // namespace game::missions::quests
