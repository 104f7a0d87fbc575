// The sector stash and the respawners: objects follow their sectors, a respawner places at once and
// again only after its time once its object was taken, the random and the controllable kinds.

#include <gtest/gtest.h>

#include "content/pickups/garage_respawner.h"
#include "content/pickups/pickup_templates.h"
#include "engine/scene/random.h"
#include "game/character/damage/hit_entity.h"
#include "game/city/entities/entity_manager.h"
#include "game/city/stash/controlable_object_respawner.h"
#include "game/city/stash/object_respawner.h"
#include "game/city/stash/random_object_respawner.h"
#include "game/city/stash/stash_manager.h"
#include "game/core/objects/initable.h"
#include "game/progression/pickups/pick_up.h"
#include "game/progression/pickups/pickup_kinds.h"
#include "game/vehicles/garage/garage_ports.h"
#include "tests/game/progression/pickup_fixture.h"

namespace {
using game::city::stash::ControlableObjectRespawner;
using game::city::stash::ObjectRespawner;
using game::city::stash::RandomObjectRespawner;
using game::city::stash::RespawnedObjectType;
using game::progression::pickups::PickUp;
using pickup_test::PickupGame;
using pickup_test::PickupTest;

// Drives respawners and the sector stash inside the simulated game of the pickup fixture, moving
// time on with game->Seconds. A respawner is built on a switched-off object, gets its fields, and
// places its object when it is switched on; Toggle repeats that switch so that it decides again.
// Between switches the tests remove the object by a take, a kill or a plain return to the pool,
// because the way it went decides whether the respawn time applies. The stash tests call it with
// sector numbers and look at which objects are on.
class StashTest : public PickupTest {
protected:
    // Returns the respawner on an object that is still off, set up for a money pickup. The caller
    // changes what it needs and then calls SetActive(true); until then nothing is placed. R can be
    // any respawner that has these three fields, and respawnTime is in seconds.
    template <class R = ObjectRespawner>
    R& Respawner(engine::Vec3 at, float respawnTime = 10) {
        auto& spot = game->world.CreateObject("Respawner");
        spot.SetPosition(at);
        // Off before the component is added, so that the prefab, kind and time below are all in
        // place at the first switch on.
        spot.SetActive(false);
        auto& respawner = spot.Add<R>();
        respawner.ObjectPrefab = &content::pickups::MoneyPickupTemplate();
        respawner.ObjectType = RespawnedObjectType::Pickup;
        respawner.RespawnTime = respawnTime;
        return respawner;
    }
    // Off and then on, since the object is usually on already and a lone SetActive(true) would
    // change nothing. Taking the base type lets the derived respawners use it too.
    static void Toggle(ObjectRespawner& respawner) {
        respawner.Owner().SetActive(false);
        respawner.Owner().SetActive(true);
    }
};

TEST_F(StashTest, ATakenPickupComesBackOnlyAfterItsTimeAPlainReturnAtTheNextSwitchOn) {
    auto& respawner = Respawner({4, 0, 4}, 10);
    // Has to be there before the switch on, which is the moment that clears the respawner's
    // children.
    respawner.Owner().AddChild("Preview");
    respawner.Owner().SetActive(true);
    EXPECT_EQ(respawner.Owner().ChildCount(), 0) << "the preview is gone";
    ASSERT_TRUE(respawner.IsObjectSpawned()) << "placed at once";
    auto* placed = respawner.ControlledObject();
    // The placed object stands at the root of the world, so switching the respawner off in Toggle
    // does not switch the object off with it.
    EXPECT_EQ(placed->Parent(), nullptr);
    EXPECT_FLOAT_EQ(placed->Position().x, 4.0f);

    // Taking the pickup is what starts the 10 s wait, unlike the bare return to the pool further
    // down.
    placed->Get<PickUp>()->TakePickUp();
    EXPECT_FALSE(respawner.IsObjectSpawned());
    game->Seconds(6);
    Toggle(respawner);
    EXPECT_FALSE(respawner.IsObjectSpawned()) << "6 s after the take";
    // 6 + 4.1 = 10.1 s since the take, just over the 10 s, where the toggle before it came at 6 s
    // and had to place nothing.
    game->Seconds(4.1);
    Toggle(respawner);
    ASSERT_TRUE(respawner.IsObjectSpawned()) << "10 s after the take";

    // Gone back unseen (its sector slept): no wait.
    game->pool->ReturnToPool(respawner.ControlledObject());
    EXPECT_FALSE(respawner.IsObjectSpawned());
    // No time passes between the return and this switch, so a wait of any length would show as a
    // failure on the next line.
    Toggle(respawner);
    EXPECT_TRUE(respawner.IsObjectSpawned());
}

TEST_F(StashTest, TheStashSwitchesItsObjectsWithTheirSectors) {
    auto& near = game->world.CreateObject("Near");
    auto& far = game->world.CreateObject("Far");
    // Far enough from Near, which keeps its starting position, for the two to fall into different
    // sectors.
    far.SetPosition({450, 0, 450});
    auto& stash = game->services->Add<game::city::stash::StashManager>();
    // The empty reference in the middle must be passed over without losing the object listed after
    // it.
    stash.ObjectsToManage = {engine::Ref<engine::SceneObject>(near), {}, engine::Ref<engine::SceneObject>(far)};
    // One short step is enough for the stash to take over the list, which it leaves empty, and to
    // switch off what lies in a far sector.
    game->Seconds(0.02);
    EXPECT_TRUE(near.ActiveSelf());
    EXPECT_FALSE(far.ActiveSelf()) << "switched off before the first frame";
    EXPECT_TRUE(stash.ObjectsToManage.empty());

    const int farSector = game->sectors->GetSector(far.Position());
    // 999 did not come from the sector service; having it in the list must not keep the far object
    // from coming on.
    stash.SectorsToUnstash({farSector, 999});
    EXPECT_TRUE(far.ActiveSelf());
    // The sector is asked for while Near is still at its first place, so it is the one the stash
    // filed it under.
    stash.SectorsToStash({game->sectors->GetSector(near.Position())});
    EXPECT_FALSE(near.ActiveSelf());
    // Moving does not change the sector an object is switched with.
    near.SetPosition(far.Position());
    // Near now stands in farSector but is filed under its old sector. If the stash looked at
    // positions again here, Near would come on.
    stash.SectorsToUnstash({farSector});
    EXPECT_FALSE(near.ActiveSelf());
}

TEST_F(StashTest, TheAuthoringStepKeepsListedObjectsAndAddsTheRespawners) {
    auto& respawner = Respawner({1, 0, 1});
    respawner.Owner().SetActive(true);
    auto& listed = game->world.CreateObject("Listed");
    auto& stash = game->services->Add<game::city::stash::StashManager>();
    // Two real entries around an empty one. The respawner is listed already, so nothing is added,
    // and the total of 2 leaves the empty entry out.
    stash.ObjectsToManage = {
        engine::Ref<engine::SceneObject>(listed), {}, engine::Ref<engine::SceneObject>(respawner.Owner())};
    EXPECT_EQ(stash.UpdateObjects(), "Added 0/0 Managing objects found. \nManaging objects: 2");
    // With the respawner left out, the step has to find it by itself: 1 listed + 1 added = 2.
    stash.ObjectsToManage = {engine::Ref<engine::SceneObject>(listed)};
    EXPECT_EQ(stash.UpdateObjects(), "Added 1/0 Managing objects found. \nManaging objects: 2");
    // Found respawners go to the end, behind the entries that were listed by hand.
    EXPECT_EQ(stash.ObjectsToManage.back().Get(), &respawner.Owner());
}

TEST_F(StashTest, ARandomRespawnerNormalisesItsChancesAndMayPlaceNothing) {
    auto& respawner = Respawner<RandomObjectRespawner>({2, 0, 2});
    const auto* money = &content::pickups::MoneyPickupTemplate();
    const auto* energy = &content::pickups::EnergyPickupTemplate();
    // The shares are weights out of their sum, here 1 + 1 + 2 = 4, which gives 25, 25 and 50
    // percent. Money is listed twice and keeps two separate entries.
    respawner.Chances = {{money, 1}, {energy, 1}, {money, 2}};
    // Called directly while the respawner is off, so the chances are worked out without an object
    // being placed.
    respawner.DrawPrefab();
    EXPECT_FLOAT_EQ(respawner.Chances[0].Percent, 25);
    EXPECT_FLOAT_EQ(respawner.Chances[1].Percent, 25);
    EXPECT_FLOAT_EQ(respawner.Chances[2].Percent, 50);
    // The sum is 0 and cannot be divided by, so each of the two entries gets 100 / 2 = 50.
    respawner.Chances = {{money, 0}, {energy, 0}};
    respawner.DrawPrefab();
    EXPECT_FLOAT_EQ(respawner.Chances[1].Percent, 50) << "all zero: even shares";

    respawner.Owner().SetActive(true);
    EXPECT_TRUE(respawner.IsObjectSpawned()) << "100 % generation always places";
    // With a chance of 0 the draw at the next switch on leaves no prefab, although the object
    // placed before was never taken.
    respawner.ChanesOfGeneration = 0;
    Toggle(respawner);
    EXPECT_EQ(respawner.ObjectPrefab, nullptr);
}

TEST_F(StashTest, AControllableRespawnerSwapsItsObjectAtOnceOrOnceTheOldOneIsGone) {
    // The 30 s respawn time never passes in this test, so a change of object can only come from
    // SetNewObject itself.
    auto& respawner = Respawner<ControlableObjectRespawner>({3, 0, 3}, 30);
    respawner.Owner().SetActive(true);
    engine::SceneObject* first = respawner.GetControlledObject();
    ASSERT_NE(first, nullptr);

    // With false the object in place is left alone. A kind of None means no new kind, so Pickup
    // stays.
    respawner.SetNewObject(&content::pickups::EnergyPickupTemplate(), RespawnedObjectType::None, false);
    EXPECT_EQ(respawner.GetControlledObject(), first) << "the old one stays";
    EXPECT_EQ(respawner.ObjectType, RespawnedObjectType::Pickup);

    // With true the old object goes back to the pool and the new one is placed within the call,
    // without a switch or a wait.
    respawner.SetNewObject(&content::pickups::EnergyPickupTemplate(), RespawnedObjectType::None, true);
    ASSERT_NE(respawner.GetControlledObject(), nullptr);
    EXPECT_NE(respawner.GetControlledObject()->Get<game::progression::pickups::EnergyPickup>(), nullptr);
    EXPECT_TRUE(PickupGame::Returned(*first));
    // Without a prefab the whole call is dropped: the kind stays Pickup even though Entity is
    // passed.
    respawner.SetNewObject(nullptr, RespawnedObjectType::Entity, true);
    EXPECT_EQ(respawner.ObjectType, RespawnedObjectType::Pickup) << "none changes nothing";
}

}  // namespace

namespace {
TEST_F(StashTest, TheGaragePlacesItsChoiceThroughItsRespawner) {
    auto& city = game->world.CreateObject("City");
    auto& garage = city.AddChild("Places").AddChild("Garage");
    garage.SetPosition({12, 0, 8});
    // The garage must already hang below the city, since the call gets only the city's root. The
    // spot takes the garage's position, as the x of 12 further down shows.
    auto* spot = content::pickups::InstallGarageRespawner(*game->services, city);
    ASSERT_NE(spot, nullptr);
    auto& respawner = *spot->Get<ControlableObjectRespawner>();
    auto& ports = game::vehicles::GameGaragePorts();
    const auto& choice = content::pickups::EnergyPickupTemplate();
    // The ports take the kind as a plain number; after -1 the respawner's kind reads None. The
    // last argument asks for the swap at once.
    ports.SetNewObject(respawner, choice, -1, true);
    EXPECT_EQ(ports.ObjectPrefab(respawner), &choice);
    engine::SceneObject* placed = ports.CurrentObject(respawner);
    ASSERT_NE(placed, nullptr) << "placed at once";
    EXPECT_FLOAT_EQ(placed->Position().x, 12.0f);
    EXPECT_EQ(respawner.ObjectType, RespawnedObjectType::None);

    // The next choice replaces it at once.
    ports.SetNewObject(respawner, content::pickups::MoneyPickupTemplate(), -1, true);
    EXPECT_TRUE(PickupGame::Returned(*placed));
    ASSERT_NE(ports.CurrentObject(respawner), nullptr);
    EXPECT_NE(ports.CurrentObject(respawner)->Get<game::progression::pickups::MoneyPickup>(), nullptr);
}
}  // namespace

namespace {
TEST_F(StashTest, AKilledPersonIsBackOnlyAfterItsTimeOneThatWalkedOffAtTheNextSwitchOn) {
    // Static because the respawner keeps the template's address, and the fixture's world outlives
    // the body of the test.
    static const engine::Template guard{
        "Guard", [](engine::SceneObject& root) { root.AddChild("Body").Add<game::character::damage::HitEntity>(); }};
    auto& respawner = Respawner({5, 0, 5}, 20);
    respawner.ObjectPrefab = &guard;
    respawner.ObjectType = RespawnedObjectType::Entity;
    respawner.Owner().SetActive(true);
    ASSERT_TRUE(respawner.IsObjectSpawned());

    // The hit entity sits on the child "Body" and not on the root, hence the search through the
    // children.
    auto* body = respawner.ControlledObject()->GetInChildren<game::character::damage::HitEntity>();
    // The death is reported before the body goes to the pool. Without it the return would count as
    // walking off, and the next switch on would place a new person at once.
    game::city::entities::EntityManager::Instance().OnDeath(*body);
    game->pool->ReturnToPool(respawner.ControlledObject());
    game->Seconds(19);
    Toggle(respawner);
    EXPECT_FALSE(respawner.IsObjectSpawned()) << "19 s after the kill";
    // 19 + 1.1 = 20.1 s since the kill, just past the 20 s.
    game->Seconds(1.1);
    Toggle(respawner);
    ASSERT_TRUE(respawner.IsObjectSpawned()) << "20 s after the kill";

    // Alive again, as a person's status registers itself when lent; then it walks off unseen.
    game::city::entities::EntityManager::Instance().Register(
        *respawner.ControlledObject()->GetInChildren<game::character::damage::HitEntity>());
    game->pool->ReturnToPool(respawner.ControlledObject());
    // Again no time has passed, so this person is replaced only because no death stands against
    // it.
    Toggle(respawner);
    EXPECT_TRUE(respawner.IsObjectSpawned());
}
}  // namespace
