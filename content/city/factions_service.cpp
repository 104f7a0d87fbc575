#include "content/city/factions_service.h"

#include "content/screens/wanted_stars.h"
#include "engine/input/input_system.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/widgets/slider.h"
#include "game/character/body/body_ports.h"
#include "game/character/driver/driver_ports.h"
#include "game/character/owner/owner_ports.h"
#include "game/city/entities/entity_manager.h"
#include "game/city/factions/faction_table.h"
#include "game/city/factions/factions_manager.h"

namespace content::city {
namespace {
using game::city::factions::FactionsManager;

/// Hands the HUD's stars to the manager once the whole scene stands (the interface is built in
/// another step of the load).
class WantedStarsLink final : public engine::Component {
    void OnStart() override {
        auto* factions = Get<FactionsManager>();
        engine::SceneObject* canvas = TheWorld().Find("UI/Canvas");
        if (!factions || !canvas) return;
        const screens::WantedStars stars = screens::FindWantedStars(*canvas);
        if (stars.Stars) factions->CopRelationSlider = engine::Ref<engine::Slider>(*stars.Stars);
        if (stars.Fine) factions->CopRelationSubSlider = engine::Ref<engine::Slider>(*stars.Fine);
        factions->UpdateCopRelationSlider();
    }
};

/// What the bodies and the drivers' seats report of a fight reaches the registry's alarm and the
/// police, while the scene lives.
class FactionPorts final : public engine::Component {
    void OnCreate() override {
        using game::character::damage::HitEntity;
        game::character::body::Ports().OverallAlarm = [](HitEntity& disturber, HitEntity& victim, engine::Vec3 point,
                                                         float range) {
            game::city::entities::EntityManager::Instance().OverallAlarm(&disturber, &victim, point, range);
        };
        game::character::driver::GameDriverPorts().PlayerAttackHuman = [](HitEntity& victim) {
            if (auto* factions = FactionsManager::InstanceOrNull()) factions->PlayerAttackHuman(victim);
        };
        // Who is whose friend, for the registry and for the weapons' friendly-fire test. Experience
        // for kills stays unwired until the game has levels.
        game::city::entities::EntityManager::Ports().GetRelations = [](game::character::damage::Faction a,
                                                                       game::character::damage::Faction b) {
            using game::city::factions::Relations;
            if (auto* factions = FactionsManager::InstanceOrNull()) return factions->GetRelations(a, b);
            return a == b ? Relations::Friendly : Relations::Neutral;
        };
        // A death forgives the player: the police and their friends stop hunting, and the enemies
        // near the respawn go back to the pool.
        auto& owner = game::character::owner::Ports();
        owner.ForgivePlayerByPolice = [] {
            using game::character::damage::Faction;
            using game::city::factions::Relations;
            if (auto* factions = FactionsManager::InstanceOrNull()) {
                factions->ChangePlayerRelations(Faction::Police, Relations::Neutral);
                factions->ChangeFriendlyFactionsRelation(Faction::Police, Relations::Neutral);
            }
        };
        owner.ReturnToPoolAllEnemiesAroundPoint = [](engine::Vec3 point, float radius) {
            game::city::entities::EntityManager::Instance().ReturnToPoolAllEnemiesAroundPoint(point, radius);
        };
    }
    void OnDestroy() override {
        game::character::body::Ports().OverallAlarm = nullptr;
        game::character::driver::GameDriverPorts().PlayerAttackHuman = nullptr;
        game::city::entities::EntityManager::Ports().GetRelations = nullptr;
        game::character::owner::Ports().ForgivePlayerByPolice = nullptr;
        game::character::owner::Ports().ReturnToPoolAllEnemiesAroundPoint = nullptr;
    }
};

/// M + U: a crime, as a hit on a passer-by would be.
class WantedKeys final : public engine::Component {
    void OnFrame() override {
        auto* input = TheWorld().Service<engine::InputSystem>();
        if (!input || !input->DeveloperKeyDown("M+U")) return;
        if (auto* factions = FactionsManager::InstanceOrNull()) factions->CommitedACrime();
    }
};

}  // namespace

void InstallFactions(engine::SceneObject& services, bool development) {
    auto& factions = services.Add<FactionsManager>();
    game::city::factions::FactionTable::Load().ApplyTo(factions);
    services.Add<WantedStarsLink>();
    services.Add<FactionPorts>();
    if (development) services.Add<WantedKeys>();
}

}  // namespace content::city
