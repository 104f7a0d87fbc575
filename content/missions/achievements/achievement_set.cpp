/*
 * Builds the achievement book, its pop-up and its scrolling lists, and connects the book to what
 * happens in the game. InstallAchievements creates the book under the services object, gives it
 * the pop-up, hooks it to the event ports and leaves the counter listeners to a component that
 * waits for the scene to start. The pause page then gets a list if it exists.
 * BuildMenuAchievementList makes the same list for a menu, but passes the book's template and
 * wires no events.
 */
#include "content/missions/achievements/achievement_set.h"

#include <string>
#include <vector>

#include "content/screens/screen_kit.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/layout/canvas_group.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "engine/ui/widgets/slider.h"
#include "game/character/damage/hit_entity.h"
#include "game/character/owner/owner_ports.h"
#include "game/city/entities/entity_manager.h"
#include "game/core/ports.h"
#include "game/core/profile/player_info_manager.h"
#include "game/core/sound/point_sound_manager.h"
#include "game/missions/achievements/achievement_book.h"
#include "game/missions/achievements/achievement_kinds.h"
#include "game/missions/achievements/achievement_lists.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_ports.h"
#include "game/vehicles/vehicle_specific.h"

namespace content::missions {
namespace screens = content::screens;
namespace colour = content::screens::colour;
namespace ga = game::missions::achievements;
using engine::Vec2;
using game::vehicles::VehicleList;

namespace {

template <class Kind>
Kind& Add(engine::SceneObject& book, const char* name, const char* description, const char* badge,
          ga::AchievementReward reward) {
    // The name serves both as the child's object name and as the title. The reference returned
    // lets the caller fill in what only some kinds have, such as collectionType.
    auto& achievement = book.AddChild(name).Add<Kind>();
    achievement.achievementName = name;
    achievement.achievementDiscription = description;
    achievement.achievementPicture = screens::IconSprite(book.TheWorld(), badge);
    achievement.Rewards = reward;
    return achievement;
}

void BuildBook(engine::SceneObject& root) {
    // The book goes on the root and every achievement on a child of its own. Goals quoted in the
    // descriptions, such as 50 enemies, are plain text, so editing them changes no target.
    root.Add<ga::AchievementBook>();
    Add<ga::KillAchievement>(root, "街头克星", "击倒 50 个敌人", "badge-kill", {5000, 0, 200});
    Add<ga::DieAchievment>(root, "打不死的红隼", "倒下 20 次，每次都站起来", "badge-die", {0, 20, 0});
    Add<ga::GetLevellAchievement>(root, "湾区老手", "升到 20 级", "badge-level", {0, 50, 0});
    Add<ga::GetStoreAchievement>(root, "购物达人", "在商店购买 10 次", "badge-store", {3000, 0, 0});
    Add<ga::DrownTankAchievement>(root, "坦克潜水员", "把坦克开进水里", "badge-tank", {0, 30, 0});
    const struct {
        const char* Name;
        const char* Description;
        const char* Badge;
        ga::CollectionTypes Type;
    } collections[] = {{"画廊馆长", "集齐全城的画作", "badge-pictures", ga::CollectionTypes::Pictures},
                       {"面具收藏家", "集齐全城的面具", "badge-mask", ga::CollectionTypes::Mask},
                       {"气球猎人", "集齐全城的气球", "badge-balloon", ga::CollectionTypes::Balloon}};
    for (const auto& c : collections)
        Add<ga::CollectionAchievement>(root, c.Name, c.Description, c.Badge, {2000, 10, 0}).collectionType = c.Type;
    // The description names the same five vehicles in the same order as the list, so the two must
    // be changed together.
    Add<ga::CarThiefAchievement>(root, "飞车大盗", "出租、警车、救护车、吉普、货车", "badge-thief", {4000, 0, 0})
        .carsYouNeed = {VehicleList::Taxi, VehicleList::Police, VehicleList::Ambulance, VehicleList::Jeep,
                        VehicleList::Van};
    using game::character::owner::DethType;
    Add<ga::SuicideAchievment>(root, "花式倒下", "溺水、摔落、爆炸、车祸、中弹", "badge-causes", {0, 25, 0})
        .deathYouNeed = {DethType::Drowing, DethType::Falling, DethType::Explosion, DethType::CarAccident,
                         DethType::Shooting};
    Add<ga::TaxiDriverAchievement>(root, "出租车司机", "驾驶出租车累计 10 分钟", "badge-taxi", {3000, 0, 100});
}

/// One row: badge, name, description, a progress bar with its count, and a done mark.
void BuildRow(engine::SceneObject& root) {
    // The size matches the cell size in ScrollingGrid; change both together, or the row's parts,
    // placed for 460 by 112, no longer fit the cell.
    root.Add<engine::RectTransform>().Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {460, 112});
    screens::CardBox(root, colour::Card()).RaycastTarget = false;
    auto& item = root.Add<ga::AchievementPanelItem>();
    // This badge and the empty texts are starting values; the item gets refs to them below so that
    // they can be set for each achievement.
    auto& icon = screens::IconImage(root, "Icon", "badge-kill", {-172, 0}, 92, engine::Vec4(1));
    auto& name = screens::Words(root, "Name", "", "title", 30, colour::Cream(), {40, 30}, {330, 40}, true);
    auto& description = screens::Words(root, "Description", "", "body", 20, colour::Muted(), {40, -2}, {330, 30}, true);
    auto& slider = screens::MakeSlider(root, "Status", {0, -34}, 230);
    slider.Owner().Get<engine::RectTransform>()->SetAnchoredPosition({-15, -34});
    auto& count = screens::Words(root, "StatusText", "", "body", 20, colour::AccentText(), {160, -34}, {110, 30});
    auto& done = screens::Centred(root, "Done", {190, 30}, {44, 44});
    screens::IconImage(done, "Mark", "check-circle-fill", {0, 0}, 40, colour::Stamina());
    // Sits on the same spot as Done, so only one of the two should be active at a time.
    auto& notDone = screens::Centred(root, "NotDone", {190, 30}, {44, 44});
    screens::IconImage(notDone, "Mark", "trophy-fill", {0, 0}, 34, colour::Track());
    item.AchievName = engine::Ref<engine::Text>(name);
    item.AchievDescription = engine::Ref<engine::Text>(description);
    item.AchievIcon = engine::Ref<engine::Image>(icon);
    item.StatusSlider = engine::Ref<engine::Slider>(slider);
    item.StatusText = engine::Ref<engine::Text>(count);
    item.DoneContrainer = engine::Ref<engine::SceneObject>(done);
    item.NotDoneContainer = engine::Ref<engine::SceneObject>(notDone);
}

const engine::Template& RowTemplate() {
    // Built on the first call and kept for the life of the program, so the pointers stored in the
    // panels stay valid.
    static const engine::Template row("AchievementRow", BuildRow);
    return row;
}

/// A scrolling grid of two columns over `area`; returns the holder of the rows.
engine::SceneObject& ScrollingGrid(engine::SceneObject& area) {
    auto& scroll = screens::Fill(area, "Scroll");
    auto& hit = scroll.Add<engine::Image>();
    hit.SetColor(engine::Vec4(0));
    auto& viewport = screens::Fill(scroll, "Viewport");
    viewport.Add<engine::RectMask>();
    auto& content = viewport.AddChild("Content");
    // The height of 600 is only a start, as the grid is told to fit its content.
    content.Add<engine::RectTransform>().Place({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 600});
    auto& grid = content.Add<engine::GridLayoutGroup>();
    grid.SetCellSize({460, 112});
    grid.SetGridSpacing({16, 12});
    grid.SetColumns(2);
    grid.SetChildAlignment(engine::TextAlign::UpperCenter);
    grid.SetFitContent(true);
    scroll.Add<engine::ScrollRect>();
    return content;
}

/// The pop-up hides itself 3.5 s (real time) after it shows.
class HideAfterShowing final : public engine::Component {
public:
    float Seconds = 3.5f;

private:
    void OnEnable() override {
        // A timer left from an earlier showing would hide the pop-up too soon, so it is stopped
        // before a new one starts.
        StopAllRoutines();
        StartRoutine(Hide());
    }
    engine::Routine Hide() {
        co_await engine::RealSeconds{Seconds};
        Owner().SetActive(false);
    }
};

engine::SceneObject& BuildPopUp(engine::SceneObject& canvas) {
    auto& popUp = screens::Node(canvas, "AchievementPopUp", {0.5f, 1}, {0.5f, 1}, {0, -32 - 210}, {620, 140});
    screens::PanelBox(popUp, 0.94f).RaycastTarget = false;
    auto& picture = screens::Centred(popUp, "Picture", {-230, 0}, {112, 112});
    auto& image = picture.Add<engine::Image>();
    image.SetPreserveAspect(true);
    image.RaycastTarget = false;
    screens::Words(popUp, "Title", "解锁成就", "body", 24, colour::AccentText(), {60, 30}, {420, 36}, true);
    screens::Words(popUp, "AchevmentNameText", "", "title", 44, colour::Cream(), {60, -18}, {420, 60}, true);
    popUp.Add<HideAfterShowing>();
    // Starts hidden; activating it later runs OnEnable of HideAfterShowing and so starts the
    // timer. The book gets only this root, so the picture and the name text have to be reached
    // through it.
    popUp.SetActive(false);
    return popUp;
}

/// The counters' listeners and the pause panel's save, taken once the scene runs: the scene that
/// went before drops every counter listener when it unloads.
class CounterFeed final : public engine::Component {
public:
    engine::Ref<ga::AchievementBook> Book;

private:
    void OnStart() override {
        // InstallAchievements sets Book right after adding this component. If the book has gone by
        // the time the scene starts, nothing is hooked up.
        ga::AchievementBook* book = Book.Get();
        if (!book) return;
        if (auto* counters = game::core::PlayerInfoManager::Instance()) {
            using game::core::PlayerInfoType;
            // The lambda holds a raw pointer and names the book as owner, so it relies on being
            // dropped when the book goes.
            counters->AddOnValueChangedEvent(PlayerInfoType::LvL, *book, [book](int level) { book->GetLevel(level); });
            // The shop adds every purchase's price to the money spent: one change, one purchase.
            counters->AddOnValueChangedEvent(PlayerInfoType::TotalSpentMoney, *book, [book](int) { book->GetShop(); });
        }
        // Outside the check above, so the save on pause is hooked up even without the counters.
        game::core::GamePorts().Interface.PausePanelOpen.Add(*book, [book] { book->SaveAchievements(); });
    }
};

ga::VehicleSeen Seen(game::vehicles::DrivableVehicle& vehicle) {
    ga::VehicleSeen seen;
    // Without a prototype the model keeps its default; the type is set either way.
    if (const auto* specific = vehicle.SpecificPrototype()) seen.Model = specific->Name;
    seen.Type = vehicle.GetVehicleType();
    return seen;
}

/// The game's events into the book. The ports may have owners already (the quests): those are
/// kept and called first.
void FeedBook(ga::AchievementBook& book) {
    // The ports are shared and may outlive this book, so their handlers hold a ref that they check
    // on each call.
    engine::Ref<ga::AchievementBook> weak(book);
    auto& owner = game::character::owner::Ports();
    // The old handler is copied into the capture before the assignment replaces it. Each call of
    // FeedBook adds one more link, so a book fed twice would hear each death twice.
    owner.PlayerDeadEvent = [before = owner.PlayerDeadEvent, weak](game::character::owner::DethType type) {
        if (before) before(type);
        if (auto* b = weak.Get()) b->PlayerDead(type);
    };
    auto& vehicles = game::vehicles::GameVehiclePorts();
    vehicles.RaiseEvent = [before = vehicles.RaiseEvent, weak](game::vehicles::VehicleEvent event,
                                                               game::vehicles::DrivableVehicle& vehicle) {
        // Earlier handlers get every event, even after the book has gone; the book hears only the
        // three kinds below.
        if (before) before(event, vehicle);
        auto* b = weak.Get();
        if (!b) return;
        using game::vehicles::VehicleEvent;
        if (event == VehicleEvent::GetIntoVehicle) b->GetIntoVehicle(Seen(vehicle));
        if (event == VehicleEvent::GetOutVehicle) b->GetOutVehicle(Seen(vehicle));
        if (event == VehicleEvent::VehicleDrawing) b->VehicleDrawing(Seen(vehicle));
    };
    using game::city::entities::EntityManager;
    EntityManager::Instance().PlayerKillEvent.Add(book, [&book](game::character::damage::HitEntity* victim) {
        auto& vehicleOf = EntityManager::Ports().VehicleOf;
        // Checked from left to right: a null victim or an unset port counts as no vehicle, and the
        // port is not called.
        const bool isVehicle = victim && vehicleOf && vehicleOf(*victim) != nullptr;
        book.NpcKilled(isVehicle, true);
    });
    book.PlaySound = [] {
        // Looked up on each call, since the manager or the player may be absent: without a manager
        // there is no sound, without a player it plays at the world origin.
        auto* sounds = game::core::PointSoundManager::Instance();
        auto& body = game::core::GamePorts().Interface.PlayerBody;
        engine::SceneObject* player = body ? body() : nullptr;
        if (sounds)
            sounds->PlaySoundAtPoint(player ? player->Position() : engine::Vec3(0),
                                     game::core::TypeOfSound::GetAchievment);
    };
}

}  // namespace

const engine::Template& AchievementBookTemplate() {
    static const engine::Template book("AchievementBook", BuildBook);
    return book;
}

void InstallAchievements(engine::SceneObject& services, engine::SceneObject& canvas) {
    // BuildBook adds the book component to the root, so the Get below can be dereferenced
    // unchecked.
    auto& bookObject = services.TheWorld().Instantiate(AchievementBookTemplate(), &services);
    auto& book = *bookObject.Get<ga::AchievementBook>();
    book.achievmentUI = engine::Ref<engine::SceneObject>(BuildPopUp(canvas));
    FeedBook(book);
    bookObject.Add<CounterFeed>().Book = engine::Ref<ga::AchievementBook>(book);

    // The path must match the object names of the pause screen. If it is not found, only the list
    // is left out; the events and the pop-up are already set up.
    if (auto* page = canvas.Find("Pause/Pages/Achievements/Card/Viewport")) {
        if (auto* empty = page->Find("Content")) empty->SetActive(false);
        auto& holder = ScrollingGrid(screens::Fill(*page, "List"));
        auto& panel = page->Add<ga::AchievmentPanel>();
        panel.achievHolder = engine::Ref<engine::SceneObject>(holder);
        panel.AchievPanelItem = &RowTemplate();
    }
}

void BuildMenuAchievementList(engine::SceneObject& viewport) {
    if (auto* empty = viewport.Find("Content")) empty->SetActive(false);
    auto& holder = ScrollingGrid(screens::Fill(viewport, "List"));
    auto& controller = viewport.Add<ga::AchievmentsViewController>();
    controller.achievHolder = engine::Ref<engine::SceneObject>(holder);
    controller.AchievPanelItem = &RowTemplate();
    // No book is instantiated here; the controller gets the address of the template that
    // InstallAchievements also uses, so the menu and the game draw on one set of achievements.
    controller.GameEventManagerPrefab = &AchievementBookTemplate();
}

}  // namespace content::missions
