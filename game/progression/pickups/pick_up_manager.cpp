/*
 * Drops pickups at world points and keeps track of which are placed and which were taken.
 * SortPickups splits the templates into tables by kind; the Generate methods choose from those
 * tables and pass through PlacePickupPrefab to RegisterPickup, which enforces the limit. A take
 * arrives through OnTakedPickup and moves the pickup from the dropped list to the taken set, and
 * ForgetTake removes it from the set when it is enabled again. After a change to Pickups,
 * SortPickups has to run again, since drops read only the tables.
 */
#include "game/progression/pickups/pick_up_manager.h"

#include <algorithm>
#include <string>

#include "engine/base/error.h"
#include "engine/scene/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "game/core/objects/pool_manager.h"
#include "game/core/objects/registered_instance.h"
#include "game/core/sound/point_sound_manager.h"
#include "game/progression/pickups/pickup_kinds.h"
#include "game/weapons/ammo/ammo_names.h"

namespace game::progression::pickups {
namespace {
auto& Registered() { return core::RegisteredInstance<PickUpManager>(); }

// Asks the template's prototype for a component, so the kind is known without placing an object;
// null when it is of another kind.
template <class T>
T* KindOf(const engine::Template& prefab) {
    return prefab.Prototype().Get<T>();
}
}  // namespace

PickUpManager* PickUpManager::InstanceOrNull() { return Registered().Get(); }

PickUpManager& PickUpManager::Instance() {
    if (auto* manager = InstanceOrNull()) return *manager;
    // An empty manager: every drop then names the template it lacks.
    auto& made = engine::World::Current().CreateObject("PickUpManager").Add<PickUpManager>();
    return made;
}

void PickUpManager::OnCreate() {
    if (!Registered()) Registered() = engine::Ref<PickUpManager>(*this);
    SortPickups();
}

void PickUpManager::OnDestroy() {
    if (Registered().Get() == this) Registered().Reset();
}

void PickUpManager::SortPickups() {
    // Emptied first, so sorting again does not list a template twice.
    for (auto* table : {&moneyPickupPrefabs, &bulletsPickupPrefabs, &healthPackPrefabs, &energyPackPrefabs,
                        &weaponPackPrefabs, &CollectionPackPrefabs})
        table->clear();
    for (const auto* prefab : Pickups) {
        if (!prefab) continue;
        // A template with bullets or health goes into that one table; the remaining kinds are
        // tested independently of each other. Each table keeps the order of Pickups.
        if (KindOf<BulletsPickup>(*prefab)) {
            bulletsPickupPrefabs.push_back(prefab);
        } else if (KindOf<HealthPickup>(*prefab)) {
            healthPackPrefabs.push_back(prefab);
        } else {
            if (KindOf<MoneyPickup>(*prefab)) moneyPickupPrefabs.push_back(prefab);
            if (KindOf<EnergyPickup>(*prefab)) energyPackPrefabs.push_back(prefab);
            if (KindOf<CollectionPickup>(*prefab)) CollectionPackPrefabs.push_back(prefab);
        }
    }
}

PickUp& PickUpManager::GenerateMoneyOnPoint(engine::Vec3 position) {
    if (moneyPickupPrefabs.empty()) throw engine::Error("Pickup Money not assigned!");
    return PlacePickupPrefab(*moneyPickupPrefabs.front(), position);
}

PickUp& PickUpManager::GenerateBulletsOnPoint(engine::Vec3 position, weapons::AmmoTypes bulletsType) {
    // Entries of this table passed the same KindOf test in SortPickups, so the result is not null
    // here.
    for (const auto* prefab : bulletsPickupPrefabs)
        if (KindOf<BulletsPickup>(*prefab)->BulletType == bulletsType) return PlacePickupPrefab(*prefab, position);
    throw engine::Error("Pickup bullets for weapon " + std::string(weapons::ammo::AmmoTypeName(bulletsType)) +
                        " not assigned!");
}

PickUp& PickUpManager::GenerateHealthPackOnPoint(engine::Vec3 position, HealthPackType healthPackType) {
    HealthPackType size = healthPackType;
    // Random is replaced by a drawn size first, because templates are matched by exact size. The
    // error below still names the type that was asked for.
    if (size == HealthPackType::Random) size = static_cast<HealthPackType>(engine::Random::Range(0, 3));
    for (const auto* prefab : healthPackPrefabs)
        if (KindOf<HealthPickup>(*prefab)->HealthPackType == size) return PlacePickupPrefab(*prefab, position);
    throw engine::Error("Pickup for Helathpack type of " + std::string(engine::EnumName(healthPackType)) +
                        " not assigned!");
}

PickUp& PickUpManager::GenerateEnergyOnPoint(engine::Vec3 position) {
    if (energyPackPrefabs.empty()) throw engine::Error("Energy prefab not assigned!");
    // The last energy template is used, whereas money takes the first: with A before B in Pickups,
    // B drops.
    return PlacePickupPrefab(*energyPackPrefabs.back(), position);
}

PickUp& PickUpManager::PlacePickupPrefab(const engine::Template& prefab, engine::Vec3 position) {
    auto* pool = core::PoolManager::InstanceOrNull();
    // Without a pool the object is created directly in the world.
    engine::SceneObject& object = pool ? pool->GetFromPool(prefab, position, engine::IdentityQuat())
                                       : TheWorld().Instantiate(prefab, position, engine::IdentityQuat());
    auto* pickUp = object.Get<PickUp>();
    if (!pickUp) throw engine::Error("Pickup template " + prefab.Name() + " has no pickup");
    RegisterPickup(*pickUp);
    return *pickUp;
}

void PickUpManager::RegisterPickup(PickUp& pickUp) {
    // With 20 pickups on the list, the next drop evicts the one at the front and the list stays at
    // 20. The evicted one joins the taken set, so PickupWasTaked reports it just like a real take.
    if (static_cast<int>(dropedPickup.size()) >= MaxPlacedPickups) {
        engine::Ref<PickUp> oldest = dropedPickup.front();
        dropedPickup.pop_front();
        takedPickup.insert(oldest);
        // The reference may be empty if the object was destroyed meanwhile; its place on the list
        // is freed either way.
        if (oldest) oldest->ReturnPickup();
    }
    dropedPickup.emplace_back(pickUp);
    // A pooled object may still be in the set from an earlier take, and the new drop must not look
    // taken.
    takedPickup.erase(engine::Ref<PickUp>(pickUp));
}

bool PickUpManager::PickupWasTaked(const PickUp& pickUp) const {
    // The cast is needed only to build the lookup key; the pickup is not changed.
    return takedPickup.contains(engine::Ref<PickUp>(const_cast<PickUp&>(pickUp)));
}

void PickUpManager::ForgetTake(const PickUp& pickUp) {
    takedPickup.erase(engine::Ref<PickUp>(const_cast<PickUp&>(pickUp)));
}

void PickUpManager::OnTakedPickup(PickUp& pickUp) {
    std::shared_ptr<engine::AudioClip> clip;
    // The dynamic_cast also matches derived kinds, so a custom money pickup plays the money sound.
    // Kinds not tested here leave the clip empty and make no sound in this method.
    if (dynamic_cast<MoneyPickup*>(&pickUp))
        clip = MoneyPickupSound;
    else if (dynamic_cast<BulletsPickup*>(&pickUp))
        clip = BulletsPickupSound;
    else if (dynamic_cast<HealthPickup*>(&pickUp))
        clip = HealthPackPickupSound;
    if (clip)
        if (auto* sounds = core::PointSoundManager::Instance())
            sounds->PlaySoundAtPoint(pickUp.Owner().Position(), clip, 1);
    engine::Ref<PickUp> ref(pickUp);
    // Pickups that were not dropped by this manager are recorded too; for them the erase below
    // finds nothing.
    takedPickup.insert(ref);
    std::erase(dropedPickup, ref);
}

}  // namespace game::progression::pickups
