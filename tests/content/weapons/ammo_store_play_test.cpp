// The ammunition store in the real Game scene: the catalogue's ten ammunition stacks make ten
// reserves, and what is left of a reserve is there again at the next start of the game.

#include <string>

#include "engine/scene/world.h"
#include "game/progression/catalogue/items_manager.h"
#include "game/weapons/ammo/ammo_manager.h"
#include "play/playtest.h"

namespace {

using game::weapons::AmmoTypes;
using game::weapons::ammo::AmmoManager;

class AmmoStorePlay : public play::Playtest {};

TEST_F(AmmoStorePlay, TenReservesAndTheCountLeftComesBackAtTheNextStart) {
    Boot("Game");
    Seconds(2);
    auto* store = AmmoManager::Instance();
    ASSERT_NE(store, nullptr);
    ASSERT_NE(game::progression::catalogue::ItemsManager::Instance(), nullptr);
    EXPECT_EQ(store->Containers().size(), 10u);
    auto* rockets = store->GetContainer(AmmoTypes::Rocket);
    ASSERT_NE(rockets, nullptr);
    EXPECT_EQ(rockets->AmmoCount(), rockets->GameItemAmmo.PerStackAmount) << "a first game starts with one stack";
    rockets->SetAmmoCount(1);  // two fired
    rockets->SaveAmmo();
    Shutdown();

    Boot("Game");
    Seconds(2);
    store = AmmoManager::Instance();
    ASSERT_NE(store, nullptr);
    ASSERT_NE(store->GetContainer(AmmoTypes::Rocket), nullptr);
    EXPECT_EQ(store->GetContainer(AmmoTypes::Rocket)->AmmoCount(), 1);
    EXPECT_EQ(store->GetContainer(AmmoTypes::mm9)->AmmoCount(), 30);
}

}  // namespace
