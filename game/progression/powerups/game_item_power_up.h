#pragma once
// Timed power-ups. Owned units give running time (Duration seconds each); while a power-up runs
// and the shop is closed its time is spent in 3 s steps of the physics clock; once used up it
// deactivates and a cooldown starts, after which the shop refills the time. The remaining time
// ("duration" + id) and the start of the cooldown ("cdStart" + id, a file time) are stored; the
// running state is not, so after a restart the leftover time waits to be switched on again.
//
// A player changer is a power-up that swaps the hero's body while it runs.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "game/progression/catalogue/game_item.h"

namespace game::progression::powerups {

class GameItemPowerUp : public catalogue::GameItem {
public:
    static constexpr float updateCD = 3;
    static constexpr float StepSeconds = 0.02f;
    static constexpr const char* durationStorePrefix = "duration";
    static constexpr const char* cdStartStorePrefix = "cdStart";

    GameItemPowerUp() { Type = catalogue::ItemsTypes::PowerUp; }

    int Duration = 60;             ///< Seconds per owned unit.
    std::int64_t Cooldawn = 600;   ///< Seconds.
    std::int64_t cdStartTime = 0;  ///< File time.
    float remainingUpdateCD = updateCD;
    int RemainingDuration = 0;
    int RemainingCooldawn = 0;
    bool isActive = false;
    bool Paused = false;

    /// Time left, or the cooldown over.
    bool CanBeEquiped() const override;
    /// Reads the stored timers (a missing one reads 0) and refills a power-up whose cooldown is over.
    void UpdateItem() override;
    /// After a purchase: the cooldown counts as started at once and the time is the owned count's.
    void OnBuy() override;
    virtual void Activate();
    virtual void Deactivate();
    void Pause() { Paused = true; }
    void Continue() { Paused = false; }
    /// RemainingDuration = owned count × Duration, stored.
    void ResetDuration();
    /// One physics step of `seconds`.
    void Step(float seconds);

    /// The running power-ups, in the order they were switched on.
    static std::vector<engine::Ref<GameItemPowerUp>>& ActivePowerUps();

protected:
    void StoreTimers() const;
    std::string DurationKey() const;
    std::string CdStartKey() const;

private:
    void OnCreate() override;
    void OnStep() override;
};

class GameItemPlayerChanger final : public GameItemPowerUp {
public:
    /// The template name of the body worn while it runs.
    std::string NewPlayerPrefab;
    /// Width, height and depth of that body (m): it needs this much room around the hero.
    engine::Vec3 ModelSizeVector{1, 2, 1};

    bool CanBeEquiped() const override;
    void Activate() override;
    void Deactivate() override;
};

}  // namespace game::progression::powerups
