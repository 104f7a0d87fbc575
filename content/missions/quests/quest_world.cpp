/*
 * Sets up the quest side of the game scene: the templates for quest places and dropped items, the
 * minimap marks, the timer, reward panel and pause screen list, and the director that runs the
 * quests. Control passes both ways through port structs: the quests call out through the functions
 * set in FillPorts, and kills, deaths and vehicle events come in through RouteEvents to the
 * director's dispatcher. InstallQuests ties it together and activates the director's object last.
 * OfferStory has to be called before it to have an effect on that scene, and the canvas needs its
 * pause screen by then for the quest list to appear.
 */
#include "content/missions/quests/quest_world.h"

#include "content/kit/colour.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/shapes.h"
#include "content/screens/screen_kit.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/store/resources.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "game/character/body/body_ports.h"
#include "game/character/interactions/player_interactions_manager.h"
#include "game/character/owner/owner_ports.h"
#include "game/city/entities/entity_manager.h"
#include "game/city/factions/factions_manager.h"
#include "game/core/objects/pool_manager.h"
#include "game/core/objects/registered_instance.h"
#include "game/core/ports.h"
#include "game/core/profile/player_info_manager.h"
#include "game/interface/map/mark_for_mini_map.h"
#include "game/interface/marks/ui_mark_manager.h"
#include "game/missions/dialogs/dialog_manager.h"
#include "game/missions/director/game_event_manager.h"
#include "game/missions/missions_ports.h"
#include "game/missions/panels/quest_panels.h"
#include "game/missions/panels/qwest_complete_panel.h"
#include "game/missions/points/qwest_points.h"
#include "game/missions/points/qwest_timer_manager.h"
#include "game/progression/catalogue/game_item.h"
#include "game/progression/catalogue/game_item_kinds.h"
#include "game/progression/catalogue/items_manager.h"
#include "game/progression/shop/shop_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_ports.h"
#include "game/weapons/ammo/ammo_manager.h"
#include "game/weapons/core/weapon_table.h"

namespace content::missions {
namespace {
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
namespace gm = game::missions;
namespace screens = content::screens;

/// A glowing ring on the ground with a faint column: where a quest starts or goes on.
void Beacon(engine::SceneObject& root, Vec4 colour, float radius, float height) {
    kit::MeshBuilder b;
    // The profile runs up the outer wall, across the top and down the inner wall, so the ring has
    // no underside. With radius 2 it spans 1.6 to 2 and stands 0.05 high. Both shapes start 0.95
    // below the root, so the root belongs about that far above the ground.
    kit::Lathe(b, {0, -0.95f, 0}, {{radius, 0}, {radius, 0.05f}, {radius * 0.8f, 0.05f}, {radius * 0.8f, 0}}, 24,
               colour, 0);
    // A thin column open at the top; with height 6 it ends 5.05 above the root.
    kit::Lathe(b, {0, -0.95f, 0}, {{0.12f, 0}, {0.12f, height}}, 8, colour, 0);
    auto material = engine::Material::Create("Diffuse");
    material->SetFloat("_Emission", 0.8f);
    auto& renderer = root.Add<engine::MeshRenderer>(engine::Mesh::Create(b.Take()), material);
    renderer.CastShadows = false;
}

// Makes the object a trigger on the Interaction layer, so bodies pass through it and are reported
// instead of being stopped. The layer is set on the object itself, which is why the templates call
// this on their root.
engine::SphereCollider& Sphere(engine::SceneObject& root, float radius) {
    root.SetLayer(engine::Layers::NameToLayer("Interaction"));
    auto& sphere = root.Add<engine::SphereCollider>(radius);
    sphere.SetTrigger(true);
    return sphere;
}

// The template is built at the first call and kept in a static, because the director stores its
// address; a local one would leave that pointer dangling. The trigger's radius and the ring's are
// both 1, so what the player sees matches what reacts. Change the two together.
const engine::Template& StartTemplate() {
    static const engine::Template start("QwestStart", [](engine::SceneObject& root) {
        Sphere(root, 1);
        root.Add<gm::points::QwestStart>();
        Beacon(root, kit::Rgb(0xF6CC54), 1, 3);
    });
    return start;
}

// Same size on the ground as a quest's start, told apart by its blue colour and a column of 4
// instead of 3.
const engine::Template& PointTemplate() {
    static const engine::Template point("QwestPoint", [](engine::SceneObject& root) {
        Sphere(root, 1);
        root.Add<gm::points::QwestPoint>();
        Beacon(root, kit::Rgb(0x4FC3E8), 1, 4);
    });
    return point;
}

// Radius 2 for both trigger and ring, twice that of the points above, with a taller column.
const engine::Template& VehiclePointTemplate() {
    static const engine::Template point("QwestVehiclePoint", [](engine::SceneObject& root) {
        Sphere(root, 2);
        root.Add<gm::points::QwestVehiclePoint>();
        Beacon(root, kit::Rgb(0x6FDC6A), 2, 6);
    });
    return point;
}

// The trigger, at 0.8, reaches well beyond the small box that is drawn, and the box hangs below
// the root as the beacons do. DropQuestItem takes its instances from the pool with this template.
const engine::Template& QuestItemTemplate() {
    static const engine::Template item("QuestItem", [](engine::SceneObject& root) {
        Sphere(root, 0.8f);
        root.Add<gm::points::QuestItemPickup>();
        kit::MeshBuilder b;
        kit::Box(b, {0, -0.6f, 0}, {0.35f, 0.25f, 0.5f}, kit::Rgb(0xF29A2E));
        auto material = engine::Material::Create("Diffuse");
        material->SetFloat("_Emission", 0.6f);
        root.Add<engine::MeshRenderer>(engine::Mesh::Create(b.Take()), material);
    });
    return item;
}

// Makes a fixed set of flag marks, QuestMark0 up to QuestStartMarks - 1, and returns their parent.
// The director is given that parent, not the single marks, so anything else placed under it would
// stand among them.
engine::SceneObject& BuildMarks(engine::SceneObject& director) {
    auto& world = director.TheWorld();
    auto& marks = world.CreateObject("QuestMarks");
    marks.SetParent(&director, false);
    for (int i = 0; i < QuestStartMarks; ++i) {
        auto& mark = world.CreateObject("QuestMark" + std::to_string(i));
        mark.SetParent(&marks, false);
        mark.SetLayer(engine::Layers::NameToLayer("MiniMap"));
        auto& icon = mark.Add<game::interface::MarkForMiniMap>();
        icon.IconImage = screens::IconSprite(world, "flag-fill");
        icon.Color = kit::Rgb(0xF29A2E);
        icon.IconScale = 26;
    }
    return marks;
}

/// The minimap's mark of the marked quest's current target.
game::interface::MarkForMiniMap& BuildTargetMark(engine::SceneObject& director) {
    auto& world = director.TheWorld();
    auto& mark = world.CreateObject("QuestTargetMark");
    mark.SetParent(&director, false);
    mark.SetLayer(engine::Layers::NameToLayer("MiniMap"));
    auto& icon = mark.Add<game::interface::MarkForMiniMap>();
    icon.IconImage = screens::IconSprite(world, "geo-alt-fill");
    icon.Color = kit::Rgb(0x4FC3E8);
    icon.IconScale = 28;
    return icon;
}

// Both labels hang from the top centre of the screen. The timer, 56 high at -70, ends at -98, and
// the remaining-count line, 40 high at -120, starts at -100, so they clear each other by 2. The
// timer's node starts hidden; the other stays active with an empty text.
void BuildLabels(engine::SceneObject& hud, gm::points::QwestTimerManager& timer) {
    auto& timerNode = screens::Node(hud, "QuestTimer", {0.5f, 1}, {0.5f, 1}, {0, -70}, {220, 56});
    timer.TimerText = engine::Ref<engine::Text>(
        screens::Words(timerNode, "Text", "", "title", 40, screens::colour::Cream(), {0, 0}, {220, 56}));
    timerNode.SetActive(false);
    auto& remainNode = screens::Node(hud, "QuestRemain", {0.5f, 1}, {0.5f, 1}, {0, -120}, {420, 40});
    auto& remain = remainNode.Add<gm::panels::QwestRemainCtl>();
    remain.m_QwestRemainTxt = engine::Ref<engine::Text>(
        screens::Words(remainNode, "Text", "", "body", 24, screens::colour::Cream(), {0, 0}, {420, 40}));
}

void BuildRewardPanel(engine::SceneObject& hud) {
    auto& panelObject = screens::Centred(hud, "QuestComplete", {0, 0}, {560, 420});
    // The component goes on the HUD and not on the panel it shows, so it remains active while
    // panelObject is hidden.
    auto& panel = hud.Add<gm::panels::QwestCompletePanel>();
    screens::PanelBox(panelObject);
    panel.MissionCompletePanel = engine::Ref<engine::SceneObject>(panelObject);
    panel.HeaderText = engine::Ref<engine::Text>(
        screens::Words(panelObject, "Header", "任务完成", "title", 44, screens::colour::Accent(), {0, 150}, {500, 60}));
    panel.ContentText = engine::Ref<engine::Text>(
        screens::Words(panelObject, "Lines", "", "body", 28, screens::colour::Cream(), {0, 30}, {500, 170}));
    auto& crash = screens::MakeButton(panelObject, "DoubleMoney", "双倍金币", screens::ButtonStyle::Reward,
                                      {-140, -100}, {230, 64}, "film");
    auto& exp = screens::MakeButton(panelObject, "DoubleExp", "双倍经验", screens::ButtonStyle::Reward, {140, -100},
                                    {230, 64}, "film");
    auto& next = screens::MakeButton(panelObject, "Continue", "继续", screens::ButtonStyle::Primary, {0, -175},
                                     {260, 64}, "check-circle-fill");
    panel.m_DoubleCrash = engine::Ref<engine::SceneObject>(crash.Owner());
    panel.m_DoubleExp = engine::Ref<engine::SceneObject>(exp.Owner());
    panel.m_btnConinue = engine::Ref<engine::SceneObject>(next.Owner());
    // The buttons are bound to the panel component, which also outlives each hiding of the window,
    // so the handlers are added just once, here.
    crash.OnClick.Add(panel, [&panel] { panel.DoubleCrash(); });
    exp.OnClick.Add(panel, [&panel] { panel.DoubleExp(); });
    next.OnClick.Add(panel, [&panel] { panel.HideQwestInfo(); });
    panelObject.SetActive(false);
}

/// The pause screen's quest page, or nullptr when the interface has none.
engine::SceneObject* FindQuestPage(engine::SceneObject& root) {
    // Both the name and the parent's name must match, so another object called "Quests" elsewhere
    // under the canvas is not taken for the page. The search is depth first and tests the root
    // itself before its children.
    if (root.Name() == "Quests" && root.Parent() && root.Parent()->Name() == "Pages") return &root;
    for (engine::SceneObject* child : root.Children())
        if (auto* found = FindQuestPage(*child)) return found;
    return nullptr;
}

/// Rows of the running quests on the pause screen's quest page: the page's empty note is row 0.
void BuildQuestList(engine::SceneObject& canvas) {
    engine::SceneObject* page = FindQuestPage(canvas);
    engine::SceneObject* content = page ? page->Find("Card/Viewport/Content") : nullptr;
    engine::SceneObject* empty = content ? content->Find("Empty") : nullptr;
    // One test covers all three lookups, as each yields null when the one before it did. Without
    // the page or its note the list is left out and the rest of the quests still work.
    if (!empty) return;
    auto& world = canvas.TheWorld();
    auto& list = page->Add<gm::panels::QwestPanelManager>();
    list.markSprite = screens::IconSprite(world, "flag-fill");
    list.defaultSprite = screens::IconSprite(world, "record-circle-fill");
    // Must go in before the loop: the order of Records is the row number, so the note has to be
    // first and the quest rows follow as 1 to 6.
    list.Records.emplace_back(empty->Add<gm::panels::QwestUIRecord>());
    constexpr int Rows = 6;
    for (int i = 0; i < Rows; ++i) {
        // Rows are 100 high and 116 apart, which leaves 16 between them: the first is centred at
        // 290, the second at 174 and the sixth at -290, so the six lie evenly about the content's
        // centre.
        auto& row = screens::Centred(*content, "Quest" + std::to_string(i + 1), {0, 290 - i * 116.0f}, {900, 100});
        screens::CardBox(row, screens::colour::Card());
        auto& record = row.Add<gm::panels::QwestUIRecord>();
        record.Picture = engine::Ref<engine::Image>(
            screens::IconImage(row, "Marked", "record-circle-fill", {-400, 0}, 48, screens::colour::AccentText()));
        record.Label = engine::Ref<engine::Text>(
            screens::Words(row, "Status", "", "body", 26, screens::colour::Cream(), {-60, 0}, {560, 92}, true));
        auto& mark = screens::MakeButton(row, "Mark", "追踪", screens::ButtonStyle::Secondary, {300, 0}, {130, 72},
                                         "geo-alt-fill");
        auto& cancel =
            screens::MakeButton(row, "Cancel", "放弃", screens::ButtonStyle::Secondary, {420, 0}, {100, 72}, "x-lg");
        // Each handler captures its own row's record, so a click acts on the quest that row shows
        // at the time.
        mark.OnClick.Add(record, [&record] { record.RecordClick(); });
        cancel.OnClick.Add(record, [&record] { record.CancelQwest(); });
        list.Records.emplace_back(record);
        row.SetActive(false);
    }
}

// Null both for an unknown id and when there is no items manager, so callers need a single check.
game::progression::catalogue::GameItem* Item(int id) {
    auto* items = game::progression::catalogue::ItemsManager::Instance();
    return items ? items->GetItem(id) : nullptr;
}

/// The marked quest's target: the screen mark with its distance label follows it.
void ShowGuidance(const gm::Guidance& guidance) {
    auto* marks = game::interface::UIMarkManager::Instance();
    if (!marks) return;
    // Following needs both the wish for a mark and a target. If either is missing, the target is
    // cleared as well as the mark switched off, so no pointer to an earlier target is left behind.
    const bool follow = guidance.ScreenMark && guidance.Target;
    marks->SetTargetStaticMark(follow ? guidance.Target : nullptr);
    marks->ActivateStaticMark(follow);
}

/// A reward's item: a weapon the player owns already gives a stack of its ammunition instead.
void GiveItem(int id) {
    auto* item = Item(id);
    if (!item) return;
    // The cast is null for anything that is not a weapon, and such items go straight to Give
    // below, as does a weapon not yet bought.
    if (auto* weapon = dynamic_cast<game::progression::catalogue::GameItemWeapon*>(item);
        weapon && game::progression::shop::ShopManager::BoughtAlredy(*item)) {
        const auto* entry = game::weapons::WeaponTable::Game().Find(weapon->Weapon);
        auto* ammo = game::weapons::ammo::AmmoManager::Instance();
        // The ammunition type comes from the weapon's table entry. An owned weapon with no entry,
        // or a scene with no ammo manager, gives nothing, and the return still keeps the weapon
        // from being given twice.
        if (entry && ammo) ammo->AddAmmo(entry->Ammo);
        return;
    }
    game::progression::shop::ShopManager::Give(*item, false);
}

// Fills the functions through which the quests reach the rest of the game. They look up their
// managers at each call and not here, so a manager may be created after this or be absent; a call
// then does nothing or gives a neutral answer such as false, null or 0.
void FillPorts() {
    auto& ports = gm::GameMissionsPorts();
    ports.ShowGuidance = &ShowGuidance;
    ports.PlayDialog = [](const std::string& dialogJson) {
        if (game::missions::dialogs::DialogManager::Exists())
            game::missions::dialogs::DialogManager::Instance().StartDialog(dialogJson);
    };
    ports.GiveItem = &GiveItem;
    using game::character::interactions::PlayerInteractionsManager;
    ports.PlayerIsDriving = [] {
        auto* interactions = PlayerInteractionsManager::Instance();
        return interactions && interactions->IsDrivingAVehicle();
    };
    ports.LastVehicle = []() -> game::vehicles::DrivableVehicle* {
        auto* interactions = PlayerInteractionsManager::Instance();
        return interactions ? interactions->LastDrivableVehicle.Get() : nullptr;
    };
    ports.PlayerIsTransformer = [] {
        // Taken by reference when asked, so a function set on the vehicle ports after installation
        // is still found. While it is unset, the answer is false.
        auto& ask = game::vehicles::GameVehiclePorts().PlayerIsTransformer;
        return ask && ask();
    };
    ports.PlayerPosition = [] {
        auto& body = game::core::GamePorts().Interface.PlayerBody;
        engine::SceneObject* player = body ? body() : nullptr;
        // With no player the answer is the world's origin, which looks like any other position to
        // the caller.
        return player ? player->Position() : Vec3(0);
    };
    // Through the levels when they are there, else straight onto the player's counter.
    ports.AddExperience = [](int experience, bool vip) {
        // Only one of the two routes runs: the return here keeps the same experience from being
        // counted a second time on the player's counter.
        if (auto& add = game::city::entities::EntityManager::Ports().AddExperience) return add(experience, vip);
        if (auto* info = game::core::PlayerInfoManager::Instance())
            info->ChangeInfoValue(game::core::PlayerInfoType::Experience, experience, vip);
    };
    ports.ItemName = [](int id) -> std::optional<std::string> {
        if (auto* item = Item(id)) return item->ShopVariables.Name;
        return std::nullopt;
    };
    // True only for an item limited to one copy that the player already has. With a MaxAmount of 3
    // the answer is false even when some are owned. An unknown id is false too.
    ports.OwnsSingleItem = [](int id) {
        auto* item = Item(id);
        return item && item->ShopVariables.MaxAmount == 1 &&
               game::progression::shop::ShopManager::HasBIValue(id, item->ShopVariables.gemPrice);
    };
    ports.ChangeRelation = [](game::character::damage::Faction faction, float change) {
        if (auto* factions = game::city::factions::FactionsManager::InstanceOrNull()) {
            factions->ChangePlayerRelations(faction, change);
            // Saved straight after each change, so a relation altered by a quest is not lost if
            // the game ends before another save.
            factions->SavePlayerRelations();
        }
    };
    ports.Relation = [](game::character::damage::Faction faction) {
        auto* factions = game::city::factions::FactionsManager::InstanceOrNull();
        return factions ? factions->GetPlayerRelationsValue(faction) : 0.0f;
    };
    ports.DropQuestItem = [](gm::quests::QwestPickupType type, Vec3 at, gm::quests::BaseTask& task) {
        auto* pool = game::core::PoolManager::InstanceOrNull();
        auto* director = gm::director::GameEventManager::InstanceOrNull();
        // Both are needed before anything is taken: the pool supplies the item and the director's
        // object becomes its parent. Checking first avoids drawing an item from the pool that has
        // nowhere to go.
        if (!pool || !director) return;
        engine::SceneObject& item = pool->GetFromPool(QuestItemTemplate());
        item.SetParent(&director->Owner(), false);
        item.SetPosition(at);
        if (auto* pickup = item.Get<gm::points::QuestItemPickup>()) {
            // A pooled item may still hold the type and task of an earlier drop, so both are
            // written at every drop.
            pickup->Type = type;
            pickup->RelatedTask = &task;
        }
    };
}

/// The game's events reach the quests through the director's dispatcher.
void RouteEvents() {
    using gm::director::GameEventManager;
    // These hooks are assigned, not added to a list, so installing again replaces them and an
    // event is not delivered twice. The director is looked up when the event comes, so one raised
    // while no director exists is dropped. The victim is a reference and thus present, while the
    // killer may be null.
    game::character::body::Ports().NpcKilledEvent = [](Vec3 at, game::character::damage::Faction faction,
                                                       game::character::damage::HitEntity& victim,
                                                       game::character::damage::HitEntity* killer) {
        if (auto* director = GameEventManager::InstanceOrNull())
            director->Event().NpcKilledEvent(at, faction, &victim, killer);
    };
    game::character::owner::Ports().PlayerDeadEvent = [](game::character::owner::DethType type) {
        if (auto* director = GameEventManager::InstanceOrNull()) director->Event().PlayerDeadEvent(type);
    };
    game::vehicles::GameVehiclePorts().RaiseEvent = [](game::vehicles::VehicleEvent event,
                                                       game::vehicles::DrivableVehicle& vehicle) {
        auto* director = GameEventManager::InstanceOrNull();
        if (!director) return;
        using game::vehicles::VehicleEvent;
        // Only these three kinds are passed on; any other vehicle event ends here, and a quest
        // that needs one has to get its own line.
        if (event == VehicleEvent::GetIntoVehicle) director->Event().GetIntoVehicleEvent(&vehicle);
        if (event == VehicleEvent::GetOutVehicle) director->Event().GetOutVehicleEvent(&vehicle);
        if (event == VehicleEvent::VehicleDrawing) director->Event().VehicleDrawingEvent(&vehicle);
    };
}
}  // namespace

// Adds the quests' saved key to the list of progress keys. That list only grows by push_back, so a
// second call would enter the key twice; the flag, held once for the process, makes repeated calls
// harmless.
void RegisterQuestProgress() {
    struct Registered {
        bool Done = false;
    };
    auto& registered = game::core::ProcessInstance<Registered>();
    if (registered.Done) return;
    registered.Done = true;
    game::core::GamePorts().ProgressKeys.push_back([] { return std::vector<std::string>{"QwestStatus"}; });
}

namespace {
// Read once, during InstallQuests, so a change made later waits for the next installation. Story
// quests are offered unless OfferStory says otherwise.
bool storyOffered = true;
}  // namespace

void OfferStory(bool offered) { storyOffered = offered; }

void InstallQuests(engine::SceneObject& services, engine::SceneObject& canvas) {
    auto& world = services.TheWorld();
    auto& object = world.CreateObject("QuestDirector");
    object.SetParent(&services, false);
    // Inactive while it is being filled, so the director does not start before its quest list,
    // templates, marks and ports are set.
    object.SetActive(false);
    auto& director = object.Add<gm::director::GameEventManager>();
    // Turning the story off gives an empty JSON list and is no error. A missing file is logged
    // instead and leaves SerializedQwests at its default, and the installation goes on either way.
    if (!storyOffered)
        director.SerializedQwests = "[]";
    else if (const std::string* list = engine::resources::Text(StoryListPath))
        director.SerializedQwests = *list;
    else
        engine::log::Error("{0} is missing: no quests are offered", StoryListPath);
    director.QwestStartPrefab = &StartTemplate();
    director.QwestPointPrefab = &PointTemplate();
    director.QwestVehiclePointPrefab = &VehiclePointTemplate();
    director.MapMarksListTransform = engine::Ref<engine::SceneObject>(BuildMarks(object));
    director.MMMark = engine::Ref<game::interface::MarkForMiniMap>(BuildTargetMark(object));

    // The HUD is a full-screen layer on the canvas, so the labels and the reward panel are placed
    // against the screen's edges and centre, while the timer component itself lives on the
    // director's object.
    auto& hud = screens::Fill(canvas, "QuestHud");
    auto& timer = object.Add<gm::points::QwestTimerManager>();
    BuildLabels(hud, timer);
    BuildRewardPanel(hud);
    BuildQuestList(canvas);
    FillPorts();
    RouteEvents();
    // Has to stay last: anything added to the director below this line would come after it has
    // been activated.
    object.SetActive(true);
}

}  // namespace content::missions
