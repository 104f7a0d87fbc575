#include "content/missions/missions.h"

#include "content/missions/achievements/achievement_set.h"
#include "content/missions/dialogs/dialog_panel.h"
#include "content/missions/hints/training_hints.h"

namespace content::missions {

void InstallMissions(engine::SceneObject& services, engine::SceneObject& canvas) {
    InstallTrainingHints(services, canvas);
    InstallAchievements(services, canvas);
    // Last, so the dialog box lies over the hints and the pop-up.
    InstallDialogs(services, canvas);
}

}  // namespace content::missions
