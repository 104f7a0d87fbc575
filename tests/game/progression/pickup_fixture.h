#pragma once
// A small game world for the pickups: pool, sectors round a camera at the origin, the player's
// counters and ammunition store on a save file, a bare player body, the drop manager with the
// game's own templates, and the log lines the pickups write.

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/pickups/pickup_templates.h"
#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/store/key_value_store.h"
#include "game/character/owner/player_manager.h"
#include "game/character/player/player.h"
#include "game/core/objects/pool_manager.h"
#include "game/core/objects/sector_manager.h"
#include "game/core/ports.h"
#include "game/core/profile/player_info_manager.h"
#include "game/progression/pickups/pick_up_manager.h"
#include "game/weapons/ammo/ammo_manager.h"

namespace pickup_test {

using engine::Vec3;

struct LogLine {
    int Type;
    std::string Text;
    bool operator==(const LogLine&) const = default;
};

/// One run of the game on the save file; a second one on the same file is a restart.
class PickupGame {
public:
    static constexpr int Mm9ItemId = -3928708;

    explicit PickupGame(const std::filesystem::path& save) : store(save) {
        store.Attach(world);
        auto& camera = world.CreateObject("Camera");
        camera.SetTag("MainCamera");
        camera.Add<engine::Camera>();
        services = &world.CreateObject("Services");
        pool = &services->Add<game::core::PoolManager>();
        sectors = &services->Add<game::core::SectorManager>();
        counters = &services->Add<game::core::PlayerInfoManager>();
        auto& ammo = world.CreateObject("Ammo");
        ammo.Add<game::weapons::ammo::AmmoManager>();
        auto& reserve = ammo.AddChild("mm9").Add<game::weapons::ammo::JointAmmoContainer>();
        reserve.GameItemAmmo = {Mm9ItemId, game::weapons::AmmoTypes::mm9, 30};
        auto& hero = world.CreateObject("Player");
        player = &hero.Add<game::character::player::Player>();
        services->Add<game::character::owner::PlayerManager>().Player =
            engine::Ref<game::character::player::Player>(*player);
        drops = &services->Add<game::progression::pickups::PickUpManager>();
        drops->Pickups = content::pickups::DropTemplates();
        drops->SortPickups();
        game::core::GamePorts().Interface.RegisterNewMessage = [this](int type, const std::string& text) {
            log.push_back({type, text});
        };
        Seconds(0.1);  // the sectors wake round the camera
    }
    ~PickupGame() { world.Quit(); }

    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 50 + 0.5); ++i) {
            clock.Advance(0.02);
            world.RunFrame(0.02f);
        }
    }
    static bool Returned(const engine::SceneObject& object) {
        return !object.ActiveSelf() && object.Parent() && object.Parent()->Name().ends_with("_Pool");
    }

    engine::SimulatedClock clock{0};
    engine::World world{clock};
    engine::KeyValueStore store;
    engine::SceneObject* services = nullptr;
    game::core::PoolManager* pool = nullptr;
    game::core::SectorManager* sectors = nullptr;
    game::core::PlayerInfoManager* counters = nullptr;
    game::character::player::Player* player = nullptr;
    game::progression::pickups::PickUpManager* drops = nullptr;
    std::vector<LogLine> log;
};

class PickupTest : public ::testing::Test {
protected:
    PickupTest() {
        engine::ResetProcessState();
        engine::log::SetConsole(false);
        save = std::filesystem::temp_directory_path() / ("kestrel-pickups-" + std::to_string(getpid()) + ".db");
        std::filesystem::remove(save);
        game = std::make_unique<PickupGame>(save);
    }
    ~PickupTest() override {
        game.reset();
        engine::ResetProcessState();
        engine::log::SetConsole(true);
        std::filesystem::remove(save);
    }
    /// Ends this run and starts the next on the same save.
    void Restart() {
        game.reset();
        engine::ResetProcessState();
        game = std::make_unique<PickupGame>(save);
    }

    std::filesystem::path save;
    std::unique_ptr<PickupGame> game;
};

}  // namespace pickup_test
