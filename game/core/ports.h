#pragma once
// The few calls that the core makes upward: to the publisher's plugin, to the camera, to the traffic
// and to the owners of progress that the progress reset wipes. The core includes nothing above it,
// so the folder that owns each service fills its port when the game starts; an empty port does
// nothing (a unit test of the core, or a scene without that service).
//
// Everything here is process state: a fresh game in the same process starts with empty ports.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/signal.h"

namespace engine {
class SceneObject;
}

namespace game::core {

/// What the core asks of the publisher's plugin bridge (filled by game/publisher).
struct PublisherPort {
    /// A command without an answer ("905", "1008"...).
    std::function<void(std::string_view code, const std::vector<std::string>& args)> Call;
    /// A query: the answer split on commas; a failed query answers {"0"}.
    std::function<std::vector<std::string>(std::string_view code, const std::vector<std::string>& args)>
        CallReturnString;
    /// The loading advertisement before a scene load; the follow-up (may be empty) runs when it closes.
    std::function<void(std::function<void()> followUp)> Loading;
};

/// The game's main camera, as the quality settings see it (filled by game/camera).
struct CameraPort {
    std::function<void(float metres)> SetFarClip;
};

/// The traffic's population limits (filled by game/city). Each may throw when the scene has no
/// traffic; the caller catches.
struct TrafficPort {
    std::function<void(int count)> SetMaxCountPedestrians;
    std::function<void(int count)> SetMaxCountVehicles;
    /// Moves the density slider, if one is shown, to the stored pedestrian count.
    std::function<void()> UpdateSlider;
};

/// The radio, as the background music sees it (filled by the folder that owns vehicle entry).
struct VehicleRadioPort {
    /// True when the player sits in a vehicle that has a radio.
    std::function<bool()> PlayerInVehicleWithRadio;
};

/// The game's interface and player, as the core's services see them (filled by game/interface and
/// game/character).
struct InterfacePort {
    /// Raised by the in-game interface when its pause panel opens (the counters store themselves).
    engine::Signal<> PausePanelOpen;
    /// A line of the in-game message log; `type` is the log's message kind (the radio's station
    /// name is one).
    std::function<void(int type, const std::string& text)> RegisterNewMessage;
    /// Runs before the counters are stored at quit (the player's weapons put their ammunition back).
    std::function<void()> BeforeQuitSave;
    /// The object of the active player body, or nullptr while there is none (the ambience areas
    /// measure their distance to it).
    std::function<engine::SceneObject*()> PlayerBody;
};

struct Ports {
    PublisherPort Publisher;
    CameraPort Camera;
    TrafficPort Traffic;
    VehicleRadioPort VehicleRadio;
    InterfacePort Interface;
    /// Names whose prefixed entries the progress reset deletes first (the upgradeable stats, the
    /// weapons, the quests), one list per owning folder.
    std::vector<std::function<std::vector<std::string>()>> ProgressKeys;
    /// Every weapon's name (the shop's weapon list), for the save-format migration's refunds.
    std::function<std::vector<std::string>()> WeaponNames;
    /// The parts of the progress reset that live above the core, run in this order; the player
    /// counters are reset after them.
    struct ProgressResetPort {
        std::function<void()> ClearCompletedTrainingsInfo;
        std::function<void()> ClearBI;  ///< The shop's bought items.
        std::function<void()> ClearLoadout;
        std::function<void()> ClearPlayerRelations;
    } ProgressReset;
};

/// The ports of this game; cleared with the process state.
Ports& GamePorts();

}  // namespace game::core
