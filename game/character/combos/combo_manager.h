#pragma once
// ComboManager: the scene's count of the player's kills in quick succession. Every kill by the
// player (the entity registry's PlayerKillEvent) within the window of the last one raises two
// combos: the overall one (any kill) and the weapon one (kills in a row with the same weapon or
// ability; it restarts at 1 on another). A kill after the window has passed is not counted and
// leaves no running combo; both events are raised either way, the weapon one only on foot. Vehicle
// kills never count. The meter (panel, text, draining slider) shows what the combo controllers
// ask it to, and turns off when the window runs out.
//
// The window is authored, or 90 / the pedestrians of the quality settings (integer division)
// times AutoCalculateMult. The field's name is spelled with a Cyrillic capital Es, as it always
// has been; its Latin spelling is the one used here.
//
// The player's death (the death manager's PlayerDiedEvent) resets both combos.

#include <functional>

#include "engine/base/ref.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "game/character/combos/combo_info.h"

namespace engine {
class SceneObject;
class Slider;
class Text;
}  // namespace engine

namespace game::character::damage {
class HitEntity;
}

namespace game::character::player {
class Player;
}

namespace game::character::combos {

class ComboManager final : public engine::Component {
public:
    using ComboDelegate = engine::Signal<const ComboInfo&>;

    bool DebugLog = false;
    float MaxTimeBetweenKills = 3;
    bool AutoCalculateMaxTime = true;
    float AutoCalculateMult = 1;
    engine::Ref<engine::SceneObject> ComboPanel;
    engine::Ref<engine::Text> ComboMeterText;
    engine::Ref<engine::Slider> ComboMeterSlider;
    float ComboMeterUpdateCooldown = 0.01f;
    ComboDelegate OverallComboEvent;
    ComboDelegate WeaponComboEvent;

    /// The registered manager, else the first one in the current world, else nullptr.
    static ComboManager* Instance();
    /// The window for a count of pedestrians: 90 / count in integer division (0 without any).
    static int WindowForPedestrians(int pedestrians);

    const ComboInfo& WeaponComboInfo() const { return weaponComboInfo; }
    const ComboInfo& OverallComboInfo() const { return overallComboInfo; }
    float MaxTimeInUse() const { return maxTimeBetweenKills; }
    player::Player* ThePlayer() const { return player.Get(); }

    void ComboCount(damage::HitEntity* enemy);
    void OnPlayerDie(float deathTime) { ResetAllCombos(); }
    void ResetAllCombos();
    void ResetWeaponCombo();
    void ResetOverallCombo();
    void UpdateComboMeter(int comboMult, const std::string& weaponName, bool turnOff);
    void ManageComboMeter();
    /// The window left, not below 0.
    float TimeLeft() const;
    /// Seconds since the last kill.
    float KillingDellay() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnFrame() override;
    void FindPlayer();
    bool MeterComplete() const;
    void ShowMeter(bool on);
    static float Now();

    engine::Ref<player::Player> player;
    damage::WeaponNameList previousWeapon = damage::WeaponNameList::None;
    float maxTimeBetweenKills = 3;
    float previousKillTime = 0;
    float previousComboMeterUpdateTime = 0;
    int overallComboMultiplier = 0;
    ComboInfo weaponComboInfo;
    ComboInfo overallComboInfo;
};

}  // namespace game::character::combos
