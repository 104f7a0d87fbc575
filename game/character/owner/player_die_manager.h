#pragma once
// PlayerDieManager: the death sequence, once per death. It opens the death panel, fades the screen
// to black, clears the enemies around the body, respawns the player (at the nearest port after
// drowning, at the police station when the police killed it, else at the hospital), types the
// death message letter by letter and erases it, fades back, offers to watch a video instead of
// paying the respawn fee, and tells the quests how the player died.
//
// One sequence runs at a time; a death while one runs starts nothing. A death after the respawn
// that the running sequence could not take (the player died again while the message still showed)
// is taken up once the sequence has reopened the panel it found.
//
// Kept as they were: the fee is waived as soon as a video starts, m_BCostMoney reads the other way
// round (true: the video started, no fee), and a transforming robot pays nothing and gets no offer.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/character/damage/damage_type.h"
#include "game/character/owner/deth_type.h"

namespace engine {
class Animator;
class Image;
class SceneObject;
class Template;
class Text;
}  // namespace engine

namespace game::core {
class MenuPanelManager;
}
namespace game::character::player {
class Player;
}

namespace game::character::owner {

class PlayerDieManager final : public engine::Component {
public:
    struct UILinks {
        engine::Ref<core::MenuPanelManager> MenuManager;
        engine::Ref<engine::Animator> DeadPanel;
        engine::Ref<engine::Image> BlackScreen;
        engine::Ref<engine::Text> DeadMessageText;
    };
    /// The death ragdoll for a kind of last hit.
    struct RagdolChanger {
        damage::DamageType LastHitDamageType = damage::DamageType::Instant;
        const engine::Template* ChangedRagdoll = nullptr;
    };
    using PlayerDied = engine::Signal<float>;
    /// Assigned, not added to: the player's surface sensor is its one listener.
    using PlayerResurrect = std::function<void(float resurrectionTime)>;

    static constexpr float DeadEventDelay = 2;       ///< s before the cause is reported.
    static constexpr float ClearAroundRadius = 160;  ///< m cleared of enemies at the respawn.
    /// The offer's text: a video instead of the fee.
    static constexpr const char* VideoOfferText = "你可以通过观看视频来避免扣除";

    bool m_BCostMoney = true;
    UILinks Links;
    float BlackScreenLevel = 1;
    float FadeSpeed = 0.1f;  ///< alpha per frame.
    std::string DeadMessage;
    float TextTypingDelay = 0.2f;  ///< s per letter.
    float WaitingTime = 1;         ///< s the whole message stays.
    bool LostWeaponAfterDead = true;
    int HospitalRessurectCost = 500;
    engine::Ref<engine::SceneObject> HospitalRessurectPoint;
    int PoliceRessurectCost = 1000;
    engine::Ref<engine::SceneObject> PoliceRessurectPoint;
    /// Where the drowned come back; at least one.
    std::vector<engine::Ref<engine::SceneObject>> Ports;
    bool dieInCar = false;
    std::vector<RagdolChanger> RagdolChangers;
    PlayerDied PlayerDiedEvent;
    PlayerResurrect PlayerResurrectEvent;

    /// The registered manager, else the scene's first (then registered); may be none.
    static PlayerDieManager* Instance();

    void OnPlayerDie();
    /// The first changer's ragdoll for the kind, or none.
    const engine::Template* GetSpecificRagdoll(damage::DamageType lastDamageType) const;
    void ResetPanel();
    void RessurectPlayer();

    bool DeadEventTriggered() const { return deadEventTriggered; }
    /// The fee of the last respawn (0 after drowning and for the robot).
    int LastFee() const { return lastFee; }
    /// The cause that the last sequence reported, or will report.
    static DethType CauseOf(damage::DamageType lastDamageType, bool inCar);

private:
    void OnCreate() override;
    void OnDestroy() override;
    /// One sequence; `cause` is how the player died, taken at the death.
    engine::Routine DeathRoutine(DethType cause);
    player::Player* ThePlayer() const;
    void TakeFee(int fee);
    void OfferVideo(int fee);

    bool deadEventTriggered = false;
    int lastFee = 0;
    /// The panel that was open before the last sequence opened the death panel: a sequence that
    /// starts while the death panel still shows reopens that one.
    engine::Ref<engine::Animator> panelBeforeDeath;
    /// Counts the sequences; only the newest one fades back and reopens its panel.
    int sequences = 0;
};

}  // namespace game::character::owner
