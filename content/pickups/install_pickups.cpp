/*
 * Sets up the pickups in two stages. Installing adds the drop manager, the stash and a sleeping
 * holder for the collections' manager, and points the drop ports of the body and people code at
 * the drop manager. The hiding component does the rest in its OnCreate: it probes the city with
 * rays for flat roofs, picks well-spaced ones for each collection, and makes the respawners for
 * collectibles, supplies and the garage. The collectibles go to the collections' manager, which is
 * then woken, and after that the whole set goes to the stash.
 */
#include "content/pickups/install_pickups.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "content/pickups/garage_respawner.h"
#include "content/pickups/pickup_templates.h"
#include "content/pickups/pickups_tuning.h"
#include "content/sound/sound_objects.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/character/body/body_ports.h"
#include "game/city/people/people_ports.h"
#include "game/city/stash/controlable_object_respawner.h"
#include "game/city/stash/object_respawner.h"
#include "game/city/stash/stash_manager.h"
#include "game/core/objects/sector_manager.h"
#include "game/progression/pickups/collection_pick_ups_manager.h"
#include "game/progression/pickups/pick_up_manager.h"

namespace content::pickups {
namespace {
using engine::Vec3;
using game::city::stash::ObjectRespawner;
using game::city::stash::RespawnedObjectType;
using game::progression::pickups::CollectionPickUpsManager;
using game::progression::pickups::CollectionTypes;
using game::progression::pickups::PickUpManager;

/// A roof's top under (x, z): the highest solid, when it is flat for 1.5 m round about.
bool FlatRoof(engine::PhysicsWorld& physics, float x, float z, float& height) {
    // Shared by all five rays; the lambda copies the height out at once, before the next ray
    // overwrites it.
    engine::RaycastHit hit;
    const auto down = [&](float px, float pz, float& y) {
        // The ray starts at y = 400 and ends at y = -20, so a roof above 400 m would be missed.
        if (!physics.Raycast({px, 400, pz}, {0, -1, 0}, hit, 420, engine::Layers::Scenery(),
                             engine::QueryTriggers::Ignore))
            return false;
        y = hit.Point.y;
        // A normal's y of 0.95 is a slope of about 18 degrees. The height is already written by
        // then, so it means something to the caller only when the result is true.
        return hit.Normal.y > 0.95f;
    };
    if (!down(x, z, height)) return false;
    for (const auto& [dx, dz] : {std::pair{1.5f, 0.0f}, {-1.5f, 0.0f}, {0.0f, 1.5f}, {0.0f, -1.5f}}) {
        float y = 0;
        // The sides are compared with the centre and not with each other: around a centre at 20 m,
        // samples at 19.8 and 20.2 pass, while a parapet at 20.5 or an edge with the street below
        // fails.
        if (!down(x + dx, z + dz, y) || std::abs(y - height) > 0.3f) return false;
    }
    return true;
}

/// `count` of the candidates, each as far as can be from those already chosen; the first the
/// nearest to `near`.
std::vector<Vec3> Spread(const std::vector<Vec3>& candidates, Vec3 near, int count) {
    std::vector<Vec3> chosen;
    // The minimum of an empty range can't be dereferenced below, so a band without roofs ends
    // here.
    if (candidates.empty()) return chosen;
    const auto flat = [](Vec3 a, Vec3 b) { return glm::length(engine::Vec2(a.x - b.x, a.z - b.z)); };
    chosen.push_back(*std::ranges::min_element(candidates, {}, [&](Vec3 c) { return flat(c, near); }));
    // Each round scores a candidate by the distance to its closest chosen neighbour and takes the
    // highest score. With candidates at x = 0, 30 and 100 and `near` at 0, it chooses 0, then 100,
    // then 30. A fourth round would score them all 0, since a chosen point is its own neighbour,
    // and stop; that is also why no point is picked twice. Height is left out of the distance.
    while (static_cast<int>(chosen.size()) < count) {
        float best = -1;
        Vec3 pick{0};
        for (const Vec3 c : candidates) {
            float nearest = std::numeric_limits<float>::max();
            for (const Vec3 d : chosen) nearest = std::min(nearest, flat(c, d));
            if (nearest > best) {
                best = nearest;
                pick = c;
            }
        }
        if (best < 20) break;  // the band has no more roofs far enough apart
        chosen.push_back(pick);
    }
    return chosen;
}

ObjectRespawner& AddRespawner(engine::SceneObject& parent, const std::string& name, Vec3 at,
                              const engine::Template& prefab, RespawnedObjectType type, float respawnTime) {
    auto& spot = parent.AddChild(name);
    spot.SetPosition(at);
    // Switched on by the stash once its sector is known.
    spot.SetActive(false);
    auto& respawner = spot.Add<ObjectRespawner>();
    // Kept as a pointer, so the template has to outlive the respawner.
    respawner.ObjectPrefab = &prefab;
    respawner.ObjectType = type;
    respawner.RespawnTime = respawnTime;
    return respawner;
}

// The drop manager is looked up at each call and not captured, so the ports hold no pointer to it.
// Sizes and ammo types cross the ports as plain ints and become enums again here.
void FillDropPorts() {
    auto& body = game::character::body::Ports();
    body.GenerateMoneyOnPoint = [](Vec3 at) { PickUpManager::Instance().GenerateMoneyOnPoint(at); };
    body.GenerateHealthPackOnPoint = [](Vec3 at, int size) {
        PickUpManager::Instance().GenerateHealthPackOnPoint(
            at, static_cast<game::progression::pickups::HealthPackType>(size));
    };
    body.GenerateBulletsOnPoint = [](Vec3 at, int ammoType) {
        PickUpManager::Instance().GenerateBulletsOnPoint(at, static_cast<game::weapons::AmmoTypes>(ammoType));
    };
    game::city::people::Ports().GenerateEnergyOnPoint = [](Vec3 at) {
        PickUpManager::Instance().GenerateEnergyOnPoint(at);
    };
}

/// Supplies that come back a while after they were taken, by the doors of the hospital and the
/// police station.
void PlaceSupplies(engine::SceneObject& parent, engine::SceneObject& city, std::vector<ObjectRespawner*>& all) {
    struct Supply {
        const char* Place;
        const engine::Template* Prefab;
        Vec3 Offset;
    };
    const Supply supplies[] = {
        {"Places/Hospital", &HealthPickupTemplate(game::progression::pickups::HealthPackType::Large), {0, 0, 3}},
        {"Places/Hospital", &EnergyPickupTemplate(), {2.5f, 0, 3}},
        {"Places/PoliceStation", &BulletsPickupTemplate(game::weapons::AmmoTypes::mm9), {0, 0, 3}},
        {"Places/PoliceStation", &BulletsPickupTemplate(game::weapons::AmmoTypes::NATO556mm), {2.5f, 0, 3}},
    };
    for (const auto& supply : supplies) {
        engine::SceneObject* place = city.Find(supply.Place);
        if (!place) continue;
        // The offset turns with the place. For a place turned by 180 degrees about y, {2.5, 0, 3}
        // becomes {-2.5, 0, -3}, so supplies keep to the same side of the building.
        const Vec3 at = place->Position() + place->Rotation() * supply.Offset;
        all.push_back(&AddRespawner(parent, "Supply_" + supply.Prefab->Name(), at, *supply.Prefab,
                                    RespawnedObjectType::Pickup, LoadPickupsTuning().SupplyRespawnTime));
    }
}
}  // namespace

std::vector<HiddenItem> FindHidingPlaces(engine::World& world, const game::core::SectorManager& sectors, Vec3 near) {
    std::vector<HiddenItem> items;
    auto* physics = world.Service<engine::PhysicsWorld>();
    if (!physics) return items;
    // Brings the colliders up to date with their objects before the rays are cast; otherwise these
    // could meet the city's solids at old positions.
    physics->SyncTransforms();
    const Vec3 low = sectors.StartPoint();
    const Vec3 high = sectors.EndPoint();
    constexpr float Step = 9;
    std::vector<Vec3> roofs;
    // Samples the middles of 9 m cells: a grid from 0 to 100 gives 4.5, 13.5 and so on to 94.5.
    // The fixed order makes the same city yield the same places, as ties in the spreading go to
    // the earlier candidate. Heights are world heights, and roofs under 10 m are dropped whatever
    // the bands say.
    for (float x = low.x + Step / 2; x < high.x; x += Step)
        for (float z = low.z + Step / 2; z < high.z; z += Step)
            if (float y = 0; FlatRoof(*physics, x, z, y) && y >= 10) roofs.emplace_back(x, y, z);
    const PickupsTuning& tuning = LoadPickupsTuning();
    for (const CollectionTypes type : engine::EnumValues<CollectionTypes>()) {
        // The enum's value is the index, so the bands must stand in the enum's order.
        const HidingBand& band = tuning.Bands[static_cast<std::size_t>(type)];
        std::vector<Vec3> candidates;
        for (const Vec3 roof : roofs)
            if (roof.y >= band.Low && roof.y < band.High) candidates.push_back(roof + Vec3(0, band.Lift, 0));
        // Collections are spread independently of each other. By the default bands a roof at 20 m
        // can serve both a painting and a balloon, the balloon floating at 26 m.
        for (const Vec3 at : Spread(candidates, near, tuning.ItemsPerCollection)) items.push_back({type, at});
    }
    return items;
}

namespace {
/// Hides the collections once the scene is live (the city's solids are in the physics world only
/// then), and hands the respawners to the collections and the stash before either starts.
class HiddenCollections final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> City;
    engine::Ref<engine::SceneObject> Holder;  ///< The sleeping object of the collections' manager.

private:
    void OnCreate() override {
        auto* sectors = Owner().Get<game::core::SectorManager>();
        auto* stash = Owner().Get<game::city::stash::StashManager>();
        auto* collections = Holder ? Holder->Get<CollectionPickUpsManager>() : nullptr;
        // All four are needed; without one of them no collectible, supply or garage respawner is
        // made, and the holder stays asleep.
        if (!sectors || !stash || !collections || !City) return;
        auto& stashRoot = Owner().AddChild("Pickups");
        std::vector<ObjectRespawner*> collectibles;
        engine::SceneObject* door = City->Find("Places/HeroFlatDoor");
        const Vec3 near = door ? door->Position() : Vec3(0);
        // Runs on across the collections, which keeps the names unique.
        int index = 0;
        for (const HiddenItem& item : FindHidingPlaces(TheWorld(), *sectors, near)) {
            const std::string name =
                "Collectible_" + std::string(engine::EnumName(item.Type)) + std::to_string(index++);
            collectibles.push_back(&AddRespawner(stashRoot, name, item.At, CollectionPickupTemplate(item.Type),
                                                 RespawnedObjectType::CollectionItem, 60));
        }
        for (const CollectionTypes type : engine::EnumValues<CollectionTypes>())
            if (std::ranges::none_of(collectibles, [&](ObjectRespawner* r) {
                    // Finds the collection by the type's name inside the object's name, so this
                    // check depends on how the names are put together above.
                    return r->Owner().Name().find(engine::EnumName(type)) != std::string::npos;
                }))
                engine::log::Error("The city has no roof to hide the collection " +
                                   std::string(engine::EnumName(type)));
        // A copy, because the supplies and the garage's respawner belong to the stash but must not
        // reach the collections' manager.
        std::vector<ObjectRespawner*> managed = collectibles;
        PlaceSupplies(stashRoot, *City, managed);
        if (auto* garage = InstallGarageRespawner(stashRoot, *City))
            managed.push_back(garage->Get<game::city::stash::ControlableObjectRespawner>());

        // The collections learn their stored state before any respawner places an item.
        for (auto* respawner : collectibles) collections->collectionRespauners.emplace_back(*respawner);
        Holder->SetActive(true);
        for (auto* respawner : managed) stash->ObjectsToManage.emplace_back(respawner->Owner());
    }
};
}  // namespace

void InstallPickups(engine::SceneObject& services, engine::SceneObject& city) {
    auto& drops = services.Add<PickUpManager>();
    drops.Pickups = DropTemplates();
    // Works on the list assigned just above, so it has to come after it.
    drops.SortPickups();
    drops.MoneyPickupSound = Effect("Sounds/PickupMoney_1");
    drops.BulletsPickupSound = Effect("Sounds/PickupBullets_1");
    drops.HealthPackPickupSound = Effect("Sounds/PickupHealth_1");
    FillDropPorts();

    auto& holder = services.AddChild("Collections");
    // Put to sleep before the manager is added, so that the manager doesn't start with an empty
    // list of respawners.
    holder.SetActive(false);
    holder.Add<CollectionPickUpsManager>();
    auto& stash = services.Add<game::city::stash::StashManager>();
    stash.RootCity = engine::Ref<engine::SceneObject>(city);
    // Must sit on the same object as the stash and the sector manager, since it looks both up on
    // its owner. Its two references have to be set before its OnCreate runs, which gives up if
    // either is empty.
    auto& hidden = services.Add<HiddenCollections>();
    hidden.City = engine::Ref<engine::SceneObject>(city);
    hidden.Holder = engine::Ref<engine::SceneObject>(holder);
}

}  // namespace content::pickups
