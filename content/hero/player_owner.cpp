/*
 * Puts the death handling and the player manager on the services object and connects them to the
 * city, the canvas and the body set-up. InstallPlayerOwner first fills a PlayerDieManager with
 * respawn points, one ragdoll per damage type and the death screen's widgets. It then adds a
 * component that fills the shared table of owner ports, and last the PlayerManager that calls
 * through it. The ports are emptied again when that component is destroyed, so the table holds
 * these callbacks just for the life of the scene.
 */
#include "content/hero/player_owner.h"

#include "content/people/ragdoll/ragdoll_templates.h"
#include "content/weapons/combat.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/text/text.h"
#include "game/character/owner/owner_ports.h"
#include "game/character/owner/player_die_manager.h"
#include "game/character/owner/player_manager.h"
#include "game/character/setup/player_setuper.h"
#include "game/character/setup/stuff_helper.h"
#include "game/core/flow/menu_panel_manager.h"

namespace content::hero {

using game::character::damage::DamageType;
using game::character::owner::PlayerDieManager;

namespace {

// A missing point is logged and yields an empty Ref, so the rest of the installation still runs.
engine::Ref<engine::SceneObject> Place(engine::SceneObject& city, const char* name) {
    engine::SceneObject* place = city.Find(std::string("Places/") + name);
    if (!place) engine::log::Error("The city has no respawn point {}", name);
    return engine::Ref<engine::SceneObject>(place);
}

using game::character::setup::PlayerSetuper;
using game::character::setup::PlayerSetuperHelper;

/// The owner's calls into the body set-up, while the scene lives: the outfit anchors of a body or
/// its ragdoll, and the re-wiring of the camera, the minimap and the on-screen controls when the
/// player's body changes. Added before the PlayerManager, which asks at its creation.
class OwnerSetUpPorts final : public engine::Component {
    void OnCreate() override {
        // This table is reached through a function and shared beyond this component. The callbacks
        // capture nothing and work on the body they are given.
        auto& ports = game::character::owner::Ports();
        ports.StuffHelperOf = [](engine::SceneObject& body) -> engine::Component* {
            return body.GetInChildren<game::character::setup::StuffHelper>(true);
        };
        // The weapons in the body's set-up order: the owner runs them between motor and player.
        ports.InitializeWeapons = [](engine::SceneObject& body) { weapons::InitializeWeapons(body); };
        ports.SetUpManagers = [](engine::SceneObject& body) {
            // A body without the helper is left as it is.
            if (auto* helper = body.Get<PlayerSetuperHelper>()) PlayerSetuper::SetUpManagers(*helper);
        };
        ports.SetUpUI = [](engine::SceneObject& body, engine::SceneObject& defaultBody) {
            auto* helper = body.Get<PlayerSetuperHelper>();
            auto* original = defaultBody.Get<PlayerSetuperHelper>();
            // Both bodies need a helper, as the set-up takes the new one and the default one
            // together.
            if (helper && original) PlayerSetuper::SetUpUI(*helper, *original);
        };
    }
    // Mirrors OnCreate slot by slot: a port added there must be cleared here too, or it stays set
    // after the scene is gone.
    void OnDestroy() override {
        auto& ports = game::character::owner::Ports();
        ports.StuffHelperOf = nullptr;
        ports.InitializeWeapons = nullptr;
        ports.SetUpManagers = nullptr;
        ports.SetUpUI = nullptr;
    }
};

}  // namespace

void InstallPlayerOwner(engine::SceneObject& services, engine::SceneObject& city, engine::SceneObject& canvas) {
    auto& deaths = services.Add<PlayerDieManager>();
    deaths.HospitalRessurectPoint = Place(city, "HospitalRespawn");
    deaths.PoliceRessurectPoint = Place(city, "PoliceRespawn");
    // This list holds respawn points and has nothing to do with the callback table returned by
    // owner::Ports().
    deaths.Ports.push_back(Place(city, "PortRespawn"));
    // Counts through the enum's numbers from 0 to Energy inclusive, so the values must be
    // contiguous; a type placed after Energy would get no ragdoll entry. The entries keep
    // addresses, so the templates must outlive the manager.
    for (int kind = 0; kind <= static_cast<int>(DamageType::Energy); ++kind)
        deaths.RagdolChangers.push_back(
            {static_cast<DamageType>(kind), &people::ragdoll::DeathRagdoll(static_cast<DamageType>(kind))});
    deaths.DeadMessage = DeadMessage;
    deaths.BlackScreenLevel = 1;
    deaths.Links.MenuManager = engine::Ref<game::core::MenuPanelManager>(canvas.Get<game::core::MenuPanelManager>());
    // The veil and the message are looked up separately, and one that is absent leaves just its
    // own link unset. Without the whole panel an error is logged and the managers below are still
    // added.
    if (auto* panel = canvas.FindChild("DeadPanel")) {
        deaths.Links.DeadPanel = engine::Ref<engine::Animator>(panel->Get<engine::Animator>());
        if (auto* veil = panel->FindChild("BlackScreen"))
            deaths.Links.BlackScreen = engine::Ref<engine::Image>(veil->Get<engine::Image>());
        if (auto* message = panel->FindChild("Message"))
            deaths.Links.DeadMessageText = engine::Ref<engine::Text>(message->Get<engine::Text>());
    } else {
        engine::log::Error("The game screen has no DeadPanel");
    }
    services.Add<OwnerSetUpPorts>();
    services.Add<game::character::owner::PlayerManager>();
}

}  // namespace content::hero
