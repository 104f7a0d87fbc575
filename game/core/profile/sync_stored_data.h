#pragma once
// SyncStoredData: a one-off conversion of an older save's money and experience. Placed in the menu
// with `work` off for new players; a build that ships to players of the old format turns it on and
// sets its version text and exchange rates in the scene.

#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Text;
class SceneObject;
}  // namespace engine

namespace game::core {

class SyncStoredData final : public engine::Component {
public:
    /// The plain entry that marks a converted save.
    static constexpr const char* VersionKeyHesh = "VersionKey";
    /// Money refunded for each weapon owned in the old format.
    static constexpr int OldWeaponRefund = 3000;

    bool work = false;
    std::string VersionKey;
    float MoneyExchangeRate = 1;
    float ExpExchangeRate = 1;
    engine::Ref<engine::Text> debug;  ///< The report label.
    engine::Ref<engine::SceneObject> Panel;

    /// The progress reset (bound to a button of the report panel).
    void ClearAllPrefs();
    void DisablePanel();

    // What the conversion saw and made, shown in the report.
    int currentMoney = 0;
    int currentSP = 0;
    int currentExp = 0;
    int newMoney = 0;
    int newExp = 0;
    std::vector<std::string> WeaponsNames;

private:
    void OnCreate() override;
    void OnStart() override;
    void Show(const std::string& text);
};

}  // namespace game::core
